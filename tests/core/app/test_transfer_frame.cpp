// The transfer frame's failure texts and the container rules of each path.
#include <gtest/gtest.h>

#include "core/app/transfer_thread.h"
#include "core/text/firmware_texts.h"
#include "core/text/general_texts.h"
#include "core/text/status_texts.h"

using namespace zt;
using device::UpdatePath;

// Pins down two lookups behind a firmware transfer, without any device. The first test fills in
// outcomes by hand, and the form, detail and code of each decide how the failure sentence is put
// together. The second asks for the container rules of an update path and product id and compares
// them with a table. The two share no state.
TEST(TransferFrame, AFailureIsComposedInEachOfItsForms) {
    app::TransferOutcome general = app::TransferFailed("[9][0]");
    app::TransferOutcome three = app::TransferFailed("[1][0]");
    three.form = app::FailureForm::kThreeParts;
    three.third = text::GetTextTryAgain;
    app::TransferOutcome detailOnly;
    detailOnly.detail = text::GetTextFirmwareNotSupportedWujarnUzamel;
    detailOnly.form = app::FailureForm::kDetailOnly;
    detailOnly.code = "[0]";
    // One composed result holds the text for each language, so the same outcome is indexed with 0
    // and with 2.
    for (const int language : {0, 2}) {
        const std::string failure = text::GetStatusFailure(4, 0, language);
        const std::string status = text::GetTextCannotGetStatus(language);
        // The default form joins the code straight onto the status sentence, while the three-part
        // form puts a space before it and closes with the third text.
        EXPECT_EQ(app::ComposeTransferFailure(4, 0, general)[language], failure + ". " + status + "[9][0]");
        EXPECT_EQ(app::ComposeTransferFailure(4, 0, three)[language],
                  failure + ". " + status + " [1][0]. " + text::GetTextTryAgain(language) + ".");
        // This form drops the status sentence altogether, so only the failure, the detail and the
        // code remain.
        EXPECT_EQ(app::ComposeTransferFailure(4, 0, detailOnly)[language],
                  text::GetTextFirmwareNotSupportedWujarnUzamel(language) + ".[0]");
    }
}

TEST(TransferFrame, EachPathChecksTheTableItWritesAndTheEntriesItUses) {
    struct Row {
        UpdatePath path;
        int productId;
        firmware::ContainerTable table;
        int required;
    } rows[] = {
        {UpdatePath::DownloadMode, 0x5410, firmware::ContainerTable::kBlocks, 0},
        {UpdatePath::Plain, 0x4310, firmware::ContainerTable::kBlocks, 0},
        {UpdatePath::Versioned, 0x4210, firmware::ContainerTable::kItems, 0},
        {UpdatePath::Airoha, 0x6800, firmware::ContainerTable::kBlocks, 0},
        {UpdatePath::Qcc, 0x6900, firmware::ContainerTable::kBlocks, 1},
        {UpdatePath::QccQuov, 0x6500, firmware::ContainerTable::kItems, 1},
        {UpdatePath::AirohaQcc, 0x5552, firmware::ContainerTable::kBlocks, 2},
        {UpdatePath::AirohaQuov, 0x3210, firmware::ContainerTable::kBlocks, 3},
        {UpdatePath::Quov, 0x3500, firmware::ContainerTable::kBlocks, 2},
        {UpdatePath::Quov, 0x3110, firmware::ContainerTable::kBlocks, 3},
        {UpdatePath::KuzmarlFamily, 0x3232, firmware::ContainerTable::kBlocks, 5},
        {UpdatePath::KuzmarlFamily, 0x3132, firmware::ContainerTable::kBlocks, 4},
        {UpdatePath::CameraGroup, 0x5510, firmware::ContainerTable::kBlocks, 3},
        {UpdatePath::CameraGroup, 0x5520, firmware::ContainerTable::kBlocks, 0},
        {UpdatePath::Qebrask, 0x5345, firmware::ContainerTable::kBlocks, 2},
    };
    // The entry count hangs on the product as well as the path: CameraGroup needs 3 entries for
    // 0x5510 and 0 for 0x5520.
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.productId);
        const auto rules = app::TransferContainerRules(row.path, row.productId);
        EXPECT_EQ(rules.table, row.table);
        EXPECT_EQ(rules.requiredEntries, row.required);
        EXPECT_EQ(rules.model, firmware::ModelCheck::kProduct);
        EXPECT_EQ(rules.productId, row.productId);
    }
    // Only this row's partner is checked: a container for 0x4210 also has 0x4220 as its partner
    // id.
    EXPECT_EQ(app::TransferContainerRules(UpdatePath::Versioned, 0x4210).partnerId, 0x4220);
}
