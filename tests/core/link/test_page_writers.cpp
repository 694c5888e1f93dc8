// The FM-radio and speed-dial writers' rows, run against recorded steps: what each row checks and sends, and that
// a failed exchange ends the write at once.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "core/device/product_table.h"
#include "core/device/setting_pages.h"
#include "core/link/hid_discovery.h"
#include "core/link/page_writers.h"
#include "core/link/recognition_tables.h"

using namespace zt;
using namespace zt::link;

namespace {

// Stands in for the device side of a writer. Each step stores what it was given and then asks
// next() whether to succeed, so a test can compare the stored rows or make one chosen exchange
// fail.
struct Recorder {
    std::vector<SaveCheck> checks;
    std::vector<std::pair<int, CommandReport>> hid;
    std::vector<AirohaReport> airoha;
    std::vector<std::pair<std::uint16_t, std::vector<std::uint8_t>>> keys;
    // Counted apart from the exchanges: entering the DFU library is not one, only the key writes
    // inside it are.
    int dfuRuns = 0;
    // The default -1 never equals a count that starts at 0, so nothing fails.
    int failAt = -1;  // the exchange (check, report or key write, counted from 0) that fails
    int exchanges = 0;

    // Compares first, then counts. With failAt 1 the first call succeeds, the second fails and
    // leaves exchanges at 2. Later calls would succeed again, so a writer that carried on would
    // show up as a higher count.
    bool next() { return exchanges++ != failAt; }
    // The steps capture this recorder by pointer, so it must outlive them and stay where it is.
    PageWriteSteps steps() {
        PageWriteSteps s;
        s.check = [this](SaveCheck c) {
            // Stored before next() decides, so a failing exchange is recorded too.
            checks.push_back(c);
            return next();
        };
        s.hidCommand = [this](int handle, const CommandReport& r) {
            hid.emplace_back(handle, r);
            return next();
        };
        s.airohaCommand = [this](AirohaReport& r) {
            // The report arrives as a mutable reference; a copy is kept, so later changes by the
            // writer do not alter the record.
            airoha.push_back(r);
            return next();
        };
        s.viaDfuLibrary = [this](const std::function<bool(const PageWriteSteps::KeyWrite&)>& writeKeys) {
            ++dfuRuns;
            // The writer's callback gets this key writer and its result becomes the result of the
            // whole step, which is how a failed key reaches the caller.
            return writeKeys([this](std::uint16_t key, std::span<const std::uint8_t> value) {
                // The span only views the writer's bytes, so they are copied into a vector of
                // their own.
                keys.emplace_back(key, std::vector<std::uint8_t>(value.begin(), value.end()));
                return next();
            });
        };
        return s;
    }
};

device::CDeviceData fmRecord() {
    device::CDeviceData d;
    d.m_nFMRadioMagicCode = 0x1234;  // never sent: the writer sends its own constant
    d.m_nFMRadioCurrentFrequency = 9850;
    d.m_nFMRadioCurrentPreset = 3;
    // Ten different values, so a swapped or dropped preset shows. The products with six presets
    // send only up to 7600.
    d.m_naFMRadioPreset = {8750, 8770, 9000, 9850, 10790, 7600, 7610, 7620, 7630, 7640};
    d.m_nFMRadioRDS = 1;
    d.m_nFMRadioRegion = 4;
    return d;
}

// The words of a report, read most significant byte first.
std::vector<std::uint16_t> bigEndianWords(const CommandReport& r, int count) {
    std::vector<std::uint16_t> words;
    // The payload starts at byte 4 with two bytes a word: word 0 is bytes 4 and 5, word 2 is bytes
    // 8 and 9. The caller must keep count small enough for the report.
    for (int k = 0; k < count; ++k)
        words.push_back(static_cast<std::uint16_t>(r[4 + 2 * k] << 8 | r[5 + 2 * k]));
    return words;
}

bool zeroFrom(const CommandReport& r, std::size_t from) {
    // The byte at the given index is included in the check.
    return std::all_of(r.begin() + static_cast<std::ptrdiff_t>(from), r.end(), [](std::uint8_t b) { return b == 0; });
}

}  // namespace

TEST(FmRadioWriter, Rows) {
    // A full record has 15 words: magic, frequency, current preset, ten presets, RDS and region.
    // The row with 11 words carries six presets instead of ten.
    struct Case {
        int product;
        SaveCheck check;
        int handle;
        std::uint8_t item;
        std::uint16_t magic;
        int words;
        bool commit;
    } cases[] = {
        {0x4210, SaveCheck::BothModules, 2, 0x15, 0x66E9, 15, false},
        {0x3110, SaveCheck::FirstModule, 1, 0x15, 0x66E9, 15, false},
        {0x3310, SaveCheck::Firmware, 1, 0x15, 0x66E9, 15, false},
        {0x5560, SaveCheck::Firmware, 1, 0x15, 0x66E9, 15, false},
        {0x5416, SaveCheck::Firmware, 1, 0x15, 0x56E9, 15, true},
        {0x6510, SaveCheck::HeadsetStatus, 1, 0x44, 0x66E9, 15, false},
        {0x4D16, SaveCheck::None, 1, 0x44, 0x66E9, 15, false},
        {0x6010, SaveCheck::Firmware, 1, 0x15, 0x56E9, 11, true},
    };
    const device::CDeviceData d = fmRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Recorder rec;
        ASSERT_TRUE(WriteFmRadio(rec.steps(), c.product, d));
        // Exactly one check is made for each product, and a row with None still passes through the
        // check step with that value.
        EXPECT_EQ(rec.checks, std::vector<SaveCheck>{c.check});
        // A committing product gets a second report after the record, the others get nothing more.
        ASSERT_EQ(rec.hid.size(), c.commit ? 2u : 1u);
        const auto& [handle, report] = rec.hid[0];
        EXPECT_EQ(handle, c.handle);
        EXPECT_EQ(report[0], 1);
        EXPECT_EQ(report[1], COMMAND_SET_ITEM);
        EXPECT_EQ(report[2], c.item);
        // The length byte counts words, not bytes: 15 stands for 30 bytes of payload.
        EXPECT_EQ(report[3], c.words);
        // The expected first word is the row's magic, not the 0x1234 held in the data.
        std::vector<std::uint16_t> expected{c.magic, 9850, 3};
        // Five words are not presets, so 15 words leave ten presets and 11 words leave six.
        for (int p = 0; p < c.words - 5; ++p) expected.push_back(static_cast<std::uint16_t>(d.m_naFMRadioPreset[p]));
        expected.push_back(1);
        expected.push_back(4);
        EXPECT_EQ(bigEndianWords(report, c.words), expected);
        // Nothing may trail the record: 15 words end at byte 33, so zeros start at 34; 11 words
        // end at 25, so zeros start at 26.
        EXPECT_TRUE(zeroFrom(report, 4 + 2 * static_cast<std::size_t>(c.words)));
        if (c.commit) {
            const auto& [commitHandle, commit] = rec.hid[1];
            EXPECT_EQ(commitHandle, c.handle);
            EXPECT_EQ(commit[1], COMMAND_COMMIT_ITEM);
            EXPECT_EQ(commit[2], 0x15);
            EXPECT_EQ(commit[3], c.words);
            // The byte order is the reverse of the record's: 0x56E9 is sent there as 56 E9 and
            // here as E9 56.
            EXPECT_EQ(commit[4], c.magic & 0xFF);  // least significant byte first
            EXPECT_EQ(commit[5], c.magic >> 8);
        }
        EXPECT_EQ(rec.dfuRuns, 0);
    }
}

TEST(FmRadioWriter, DfuUnitsOfTheFmProductsGetTheWholeKey) {
    const device::CDeviceData d = fmRecord();
    Recorder rec;
    ASSERT_TRUE(WriteFmRadio(rec.steps(), 0x5050, d));
    ASSERT_EQ(rec.keys.size(), 1u);
    EXPECT_EQ(rec.keys[0].first, 0x029F);
    // The same 15 words as the HID record, but least significant byte first: E9 66 is 0x66E9, 7A
    // 26 is 9850 and 2E 22 is 8750. All ten presets are present, which makes 30 bytes.
    const std::vector<std::uint8_t> expected{0xE9, 0x66, 0x7A, 0x26, 0x03, 0x00, 0x2E, 0x22, 0x42, 0x22, 0x28, 0x23,
                                             0x7A, 0x26, 0x26, 0x2A, 0xB0, 0x1D, 0xBA, 0x1D, 0xC4, 0x1D, 0xCE, 0x1D,
                                             0xD8, 0x1D, 0x01, 0x00, 0x04, 0x00};
    EXPECT_EQ(rec.keys[0].second, expected);
    // Units of other DFU products are accepted and given no key.
    Recorder other;
    // The library is still entered once, and the write counts as successful although no key is
    // sent.
    EXPECT_TRUE(WriteFmRadio(other.steps(), 0x4D10, d));
    EXPECT_EQ(other.dfuRuns, 1);
    EXPECT_TRUE(other.keys.empty());
}

TEST(FmRadioWriter, EveryFailedExchangeEndsTheWrite) {
    const device::CDeviceData d = fmRecord();
    for (int product : {0x4210, 0x3110, 0x5416, 0x6510, 0x6010, 0x5050}) {
        // A run without failure tells how many exchanges the product needs, so the loop fails each
        // of them in turn without a fixed number here. For 0x5416 these are the check, the record
        // and the commit.
        Recorder clean;
        ASSERT_TRUE(WriteFmRadio(clean.steps(), product, d));
        for (int step = 0; step < clean.exchanges; ++step) {
            Recorder rec;
            rec.failAt = step;
            EXPECT_FALSE(WriteFmRadio(rec.steps(), product, d)) << product << " step " << step;
            // The failing exchange itself is counted: a failure at step 1 must leave the count at
            // 2.
            EXPECT_EQ(rec.exchanges, step + 1) << "nothing is sent after the failure";
        }
    }
}

TEST(SpeedDialWriter, HidRows) {
    // emptyCount is the length sent for an empty number: 0 for the first product, 1 for the
    // others.
    struct Case {
        int product;
        SaveCheck check;
        std::uint8_t firstItem;
        int emptyCount;
    } cases[] = {
        {0x4210, SaveCheck::BothModules, 0x5A, 0},
        {0x3110, SaveCheck::FirstModule, 0x5A, 1},
        {0x3310, SaveCheck::Firmware, 0x5A, 1},
        {0x6510, SaveCheck::HeadsetStatus, 0x37, 1},
        {0x6700, SaveCheck::None, 0x37, 1},
    };
    device::CDeviceData d;
    // A short number, an empty one, and one of exactly 20 characters, the longest these rows
    // cover.
    d.m_strSpeedDial = {"+4917", "", "12345678901234567890"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Recorder rec;
        ASSERT_TRUE(WriteSpeedDials(rec.steps(), c.product, d));
        EXPECT_EQ(rec.checks, std::vector<SaveCheck>{c.check});
        // The empty entry gets a report as well, so there are three, one for each slot in order.
        ASSERT_EQ(rec.hid.size(), 3u);
        const int counts[] = {5, c.emptyCount, 20};
        for (int i = 0; i < 3; ++i) {
            const auto& [handle, r] = rec.hid[static_cast<std::size_t>(i)];
            EXPECT_EQ(handle, 1);
            EXPECT_EQ(r[1], COMMAND_SET_ITEM);
            // The slots use consecutive items: from 0x5A they are 0x5A, 0x5B and 0x5C.
            EXPECT_EQ(r[2], c.firstItem + i);
            EXPECT_EQ(r[3], counts[i]);
            // Twenty characters of two bytes each after the four leading bytes end at byte 43.
            EXPECT_TRUE(zeroFrom(r, 44));
        }
        // Reads one word more than the five characters, to see that a zero follows the number.
        EXPECT_EQ(bigEndianWords(rec.hid[0].second, 6), (std::vector<std::uint16_t>{'+', '4', '9', '1', '7', 0}));
        // The payload of an empty number is all zero, also where its length is sent as 1.
        EXPECT_TRUE(zeroFrom(rec.hid[1].second, 4));
        // Index 19 is the twentieth character, so the longest number arrives without losing its
        // end.
        EXPECT_EQ(bigEndianWords(rec.hid[2].second, 20)[19], '0');
    }
}

TEST(SpeedDialWriter, AirohaCopiesAtMostTwentyCharacters) {
    device::CDeviceData d;
    d.m_strSpeedDial = {"123", "", std::string(60, '9')};
    Recorder rec;
    ASSERT_TRUE(WriteSpeedDials(rec.steps(), 0x6804, d));
    // Unlike the HID rows, this route makes no check before writing.
    EXPECT_TRUE(rec.checks.empty());
    ASSERT_EQ(rec.airoha.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rec.airoha[static_cast<std::size_t>(i)][2], AIROHA_WRITE_BLOCK);
        // The slot is chosen by byte 3, which runs from 5 to 7.
        EXPECT_EQ(rec.airoha[static_cast<std::size_t>(i)][3], 5 + i);
    }
    const AirohaReport& first = rec.airoha[0];
    // Characters take one byte each here, not two as in the HID reports, and a zero follows the
    // last one.
    EXPECT_EQ(std::vector<std::uint8_t>(first.begin() + 4, first.begin() + 8),
              (std::vector<std::uint8_t>{0x31, 0x32, 0x33, 0x00}));
    EXPECT_EQ(rec.airoha[1][4], 0);
    const AirohaReport& long_ = rec.airoha[2];
    // Counting to the end of the report also catches digits written beyond the limit. The twenty
    // kept ones fill bytes 4 to 23, so byte 24 must be the zero after them.
    EXPECT_EQ(std::count(long_.begin() + 4, long_.end(), '9'), 20);
    EXPECT_EQ(long_[24], 0);
}

TEST(SpeedDialWriter, DfuUnitsGetAllThreeKeys) {
    device::CDeviceData d;
    d.m_strSpeedDial = {"12", "", "*#"};
    Recorder rec;
    ASSERT_TRUE(WriteSpeedDials(rec.steps(), 0x4D10, d));
    ASSERT_EQ(rec.keys.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // One key for each slot: 0x2280, 0x2281 and 0x2282.
        EXPECT_EQ(rec.keys[i].first, 0x2280 + i);
        // The value has a fixed size whatever the number's length: 20 characters of two bytes.
        EXPECT_EQ(rec.keys[i].second.size(), 40u);
    }
    EXPECT_EQ(rec.keys[0].second[0], '1');
    // The zero high byte follows the character, the opposite order to the HID reports.
    EXPECT_EQ(rec.keys[0].second[1], 0);
    EXPECT_EQ(rec.keys[0].second[2], '2');
    // An empty number is not skipped; its key is written with forty zeros.
    EXPECT_EQ(rec.keys[1].second, std::vector<std::uint8_t>(40, 0));
}

TEST(SpeedDialWriter, EveryFailedExchangeEndsTheWrite) {
    device::CDeviceData d;
    d.m_strSpeedDial = {"1", "2", "3"};
    // The list covers all three carriers. 0x4210 needs four exchanges, a check and three reports,
    // while 0x6804 needs only its three blocks.
    for (int product : {0x4210, 0x3110, 0x6804, 0x6510, 0x6700, 0x4D10}) {
        Recorder clean;
        ASSERT_TRUE(WriteSpeedDials(clean.steps(), product, d));
        for (int step = 0; step < clean.exchanges; ++step) {
            Recorder rec;
            rec.failAt = step;
            EXPECT_FALSE(WriteSpeedDials(rec.steps(), product, d)) << product << " step " << step;
            EXPECT_EQ(rec.exchanges, step + 1) << "nothing is sent after the failure";
        }
    }
}

// A product found over HID that offers the speed-dial page is written over HID or as Airoha blocks, and its
// recognition reads the numbers back: SAVE on that page can never fail for want of a writer, nor show numbers
// the device was never asked for.
TEST(SpeedDialWriter, EveryHidProductWithTheSpeedDialPageHasItsExchange) {
    for (const device::ProductInfo& p : device::Products()) {
        // Products without a HID treatment are outside this rule and are skipped.
        if (GetHidTreatment(p.id) == HidTreatment::None) continue;
        bool offered = false;
        // The page list is asked for at three versions, and a product counts as offering the page
        // if one of them includes it.
        for (const auto& [major, minor] : {std::pair{1, 0}, std::pair{4, 3}, std::pair{9, 9}}) {
            int count = 0, sel = 0;
            device::SettingPageKinds kinds{};
            device::GetSettingPages(p.id, major, minor, count, kinds, sel, device::FmRadioState::kShown);
            // Only the first count entries were filled in; the rest of the array is not looked at.
            for (int k = 0; k < count; ++k)
                offered = offered || kinds[static_cast<std::size_t>(k)] == device::SettingPageKind::kSpeedDial;
        }
        if (!offered) continue;
        // The DFU carrier is the one that is ruled out, which leaves HID reports or Airoha blocks.
        EXPECT_NE(GetSpeedDialWritePlan(p.id).carrier, SpeedDialWritePlan::Carrier::DfuKeys) << std::hex << p.id;
        EXPECT_NE(GetSpeedDialRead(p.id), SpeedDialRead::None) << std::hex << p.id;
    }
}
