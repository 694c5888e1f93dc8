/*
 * Checks how firmware container files are read, verified and reported. Most tests build a valid
 * container in memory, change a few bytes and compare the fault that CheckFirmwareContainer
 * returns under the given rules; the order of the checks matters, since the first failure is the
 * one reported. The file tests go through LoadFirmwareContainer and ReadContainerFile, which add
 * the faults of opening a file, and follow the state kept in CFirmwareStatus. The last test covers
 * entries that share or overlap image bytes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "core/firmware/firmware_container.h"
#include "core/support/files.h"
#include "core/text/text.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/temp_dir.h"

using namespace zt::firmware;
using zt::test::buildContainer;
using zt::test::containerBlockAt;
using zt::test::containerItemAt;
using zt::test::putInt32;
using zt::test::testImage;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int kProduct = 0x5510;

// Three images; the last one ends at the end of the file.
Bytes validContainer(int modelId = kProduct) {
    zt::test::ContainerDef layout;
    layout.modelId = modelId;
    // Each image lists type, id, data and version, and appears in both the block table and the
    // item table under the same index. Lengths of 40, 1 and 100 bytes keep the entries distinct,
    // and the bounds cases below rely on the 100 of the last one.
    layout.images = {
        {0, 1, testImage(40, 1), {1, 2, 0, 0, 3}}, {2, 5, testImage(1, 2), {}}, {1, 9, testImage(100, 3), {}}};
    return buildContainer(layout);
}

constexpr std::size_t kCount = 3;
// A block's position depends on the entry count as well as its index, while an item's needs the
// index alone. Within a block the tests change the offset at +8, the length at +12 and the digest
// at +296.
const std::size_t kBlock2 = containerBlockAt(kCount, 2);

// The product is fixed to kProduct, which is also the default model of validContainer, so an
// unchanged container passes. required is the least number of entries the reader needs; 0 sets no
// minimum.
ContainerRules blocks(ModelCheck model = ModelCheck::kProduct, int required = 0) {
    return {ContainerTable::kBlocks, model, kProduct, required};
}

void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    // The temporary stream is closed at the end of this statement, so the whole file is written
    // before a test opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace

// Every check, in the order the readers make them, with the fault it reports.
TEST(FirmwareContainer, ChecksInOrder) {
    using Mutate = std::function<void(Bytes&)>;
    // The header is 36 bytes, with the model at 28 and the entry count at 32, and each entry takes
    // 344 bytes over both tables. The count 12485371 needs 36 + 344 * 12485371 = 4294967660 bytes,
    // which is 364 after wrapping at 2^32 and would seem to fit, so table sizes must be worked out
    // in more than 32 bits.
    struct Case {
        const char* name;
        Mutate mutate;
        ContainerRules rules;
        ContainerFault fault;
    } cases[] = {
        {"valid", [](Bytes&) {}, blocks(), ContainerFault::kNone},
        {"35 bytes", [](Bytes& b) { b.resize(35); }, blocks(ModelCheck::kNone), ContainerFault::kTooShort},
        {"header only, no entries",
         [](Bytes& b) {
             // Exactly the header is left, with its model intact. The count has to become 0 as
             // well, or the three entries it still names would lie outside the file.
             b.resize(36);
             putInt32(b, 32, 0);
         },
         blocks(), ContainerFault::kNone},
        {"another product's model", [](Bytes& b) { putInt32(b, 28, 0x5520); }, blocks(), ContainerFault::kWrongModel},
        {"another model, no model check", [](Bytes& b) { putInt32(b, 28, 0x5520); }, blocks(ModelCheck::kNone),
         ContainerFault::kNone},
        // The model is refused before a broken entry is looked at...
        {"wrong model and bad digest",
         [](Bytes& b) {
             putInt32(b, 28, 0x5520);
             // The last image ends at the end of the file, so changing the last byte breaks the
             // digest of entry 2 and nothing else. With the wrong model set too, the fault
             // returned shows which check came first.
             b.back() ^= 1;
         },
         blocks(), ContainerFault::kWrongModel},
        // ...except on the camera's path, which checks it after the digests.
        {"after entries: bad digest first",
         [](Bytes& b) {
             putInt32(b, 28, 0x3010);
             b.back() ^= 1;
         },
         blocks(ModelCheck::kProductAfterEntries), ContainerFault::kDigestMismatch},
        {"after entries: then the model", [](Bytes& b) { putInt32(b, 28, 0x3010); },
         blocks(ModelCheck::kProductAfterEntries), ContainerFault::kWrongModel},
        {"negative entry count", [](Bytes& b) { putInt32(b, 32, -1); }, blocks(), ContainerFault::kEntryOutside},
        {"huge entry count", [](Bytes& b) { putInt32(b, 32, 0x7FFFFFFF); }, blocks(), ContainerFault::kEntryOutside},
        {"count whose tables pass 2^32 (364 bytes in 32 bits)", [](Bytes& b) { putInt32(b, 32, 12485371); }, blocks(),
         ContainerFault::kEntryOutside},
        {"tables run past the end", [](Bytes& b) { b.resize(36 + 344 * kCount - 1); }, blocks(ModelCheck::kNone),
         ContainerFault::kEntryOutside},
        {"fewer entries than the reader uses", [](Bytes&) {}, blocks(ModelCheck::kProduct, 4),
         ContainerFault::kEntryOutside},
        {"exactly the entries the reader uses", [](Bytes&) {}, blocks(ModelCheck::kProduct, 3), ContainerFault::kNone},
        {"offset + length past 2^32 (wraps to a small number in 32 bits)",
         [](Bytes& b) {
             // 0xFFFFFFF0 + 0x20 is 0x100000010, which 32 bits cut to 0x10, an end that seems to
             // lie inside the file.
             putInt32(b, kBlock2 + 8, static_cast<std::int32_t>(0xFFFFFFF0u));
             putInt32(b, kBlock2 + 12, 0x20);
         },
         blocks(), ContainerFault::kEntryOutside},
        {"offset + length past 2^31 (negative in 32 bits)",
         [](Bytes& b) {
             // Both values are positive on their own, but their sum 0xFFFFFFE0 reads as -32 in a
             // signed 32-bit number and would pass a test against the file size.
             putInt32(b, kBlock2 + 8, 0x7FFFFFF0);
             putInt32(b, kBlock2 + 12, 0x7FFFFFF0);
         },
         blocks(), ContainerFault::kEntryOutside},
        {"negative length", [](Bytes& b) { putInt32(b, kBlock2 + 12, -1); }, blocks(), ContainerFault::kEntryOutside},
        {"entry one byte past the end",
         [](Bytes& b) { putInt32(b, kBlock2 + 8, static_cast<std::int32_t>(b.size()) - 99); }, blocks(),
         ContainerFault::kEntryOutside},
        {"truncated file", [](Bytes& b) { b.pop_back(); }, blocks(), ContainerFault::kEntryOutside},
        {"one data byte changed", [](Bytes& b) { b.back() ^= 0x80; }, blocks(), ContainerFault::kDigestMismatch},
        {"stored digest changed", [](Bytes& b) { b[kBlock2 + 296] ^= 1; }, blocks(), ContainerFault::kDigestMismatch},
        // Entries are checked one after the other: a bad digest of entry 0 is found before entry 2 lies outside.
        {"digest of entry 0 before bounds of entry 2",
         [](Bytes& b) {
             // 36 + 344 * 3 = 1068 is the first byte after the tables, where the data of entry 0
             // begins.
             b[36 + 344 * kCount] ^= 1;
             putInt32(b, kBlock2 + 12, 0x10000);
         },
         blocks(), ContainerFault::kDigestMismatch},
        {"reserved bytes of a block", [](Bytes& b) { b[containerBlockAt(kCount, 1) + 100] ^= 0xFF; }, blocks(),
         ContainerFault::kNone},
        {"reserved bytes of the header", [](Bytes& b) { putInt32(b, 24, 0x12345678); }, blocks(),
         ContainerFault::kNone},
        // Only the reader's own table is checked.
        {"bad item, blocks checked", [](Bytes& b) { b[containerItemAt(1) + 16] ^= 1; }, blocks(),
         ContainerFault::kNone},
        {"bad item, items checked",
         [](Bytes& b) { b[containerItemAt(1) + 16] ^= 1; },
         {ContainerTable::kItems, ModelCheck::kProduct, kProduct, 0},
         ContainerFault::kDigestMismatch},
    };
    for (const auto& c : cases) {
        // A new container for each case keeps one change from reaching the next.
        Bytes bytes = validContainer();
        c.mutate(bytes);
        const ContainerResult r = CheckFirmwareContainer(bytes, c.rules);
        EXPECT_EQ(r.fault, c.fault) << c.name;
        // A container is handed out only with kNone, so a caller can test either field of the
        // result.
        EXPECT_EQ(r.container.has_value(), c.fault == ContainerFault::kNone) << c.name;
    }
}

TEST(FirmwareContainer, HeaderTextDecidesTheVersionedProductsModelCheck) {
    // With this rule the model is checked only if the text has the expected form, and then 0x4210,
    // 0x4220 and 0 pass. An empty text and one that fills all 24 bytes without a closing zero both
    // count as well formed. A character after a zero byte does not, and then even 0x4230 is let
    // through.
    struct Case {
        const char* name;
        std::array<std::uint8_t, 24> text;
        int modelId;
        ContainerFault fault;
    } cases[] = {
        {"well formed, 0x4220", {'a', 'b', 'c'}, 0x4220, ContainerFault::kNone},
        {"well formed, 0x4210", {'a', 'b', 'c'}, 0x4210, ContainerFault::kNone},
        {"well formed, 0", {'a', 'b', 'c'}, 0, ContainerFault::kNone},
        {"well formed, 0x4230", {'a', 'b', 'c'}, 0x4230, ContainerFault::kWrongModel},
        {"empty text, 0x4230", {}, 0x4230, ContainerFault::kWrongModel},
        {"byte 5 zero, byte 10 not: any model",
         {'a', 'b', 'c', 'd', 'e', 0, 0, 0, 0, 0, 'x'},
         0x4230,
         ContainerFault::kNone},
        {"24 characters count as well formed",
         {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2',
          '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4'},
         0x4230,
         ContainerFault::kWrongModel},
    };
    for (const auto& c : cases) {
        Bytes bytes = validContainer(c.modelId);
        // All 24 bytes are replaced, and the zeros that pad a short text matter: they remove what
        // is left of the builder's own text, which would otherwise follow the first zero.
        std::copy(c.text.begin(), c.text.end(), bytes.begin());
        const ContainerResult r =
            CheckFirmwareContainer(bytes, {ContainerTable::kItems, ModelCheck::kWellFormedHeaderOnly, 0x4210, 0});
        EXPECT_EQ(r.fault, c.fault) << c.name;
    }
}

TEST(FirmwareContainer, EntriesAndDataOfAPassedContainer) {
    const Bytes bytes = validContainer();
    // The rules cover the block table alone, yet Items() can be read as well, so item entries may
    // hold ranges that nothing has checked.
    const ContainerResult r = CheckFirmwareContainer(bytes, blocks());
    ASSERT_TRUE(r.container);
    const FirmwareContainer& c = *r.container;
    EXPECT_EQ(c.ModelId(), kProduct);
    EXPECT_EQ(c.EntryCount(), 3);
    EXPECT_EQ(c.HeaderText(), "ZT TEST CONTAINER");
    ASSERT_EQ(c.Blocks().size(), 3u);
    EXPECT_EQ(c.Blocks()[0].type, 0);
    EXPECT_EQ(c.Blocks()[0].id, 1);
    EXPECT_EQ(c.Blocks()[0].version, (std::array<std::int32_t, 5>{1, 2, 0, 0, 3}));
    EXPECT_EQ(c.Blocks()[2].type, 1);
    EXPECT_EQ(c.Items()[1].id, 5);
    const auto data = c.Data(c.Blocks()[2]);
    EXPECT_EQ(Bytes(data.begin(), data.end()), testImage(100, 3));
    // An entry outside the file (of a table no check covered) gives no data.
    ContainerEntry outside = c.Items()[0];
    // Data has to test the range itself, because an entry can be a changed copy like this one or
    // come from the unchecked table.
    outside.offset = 0x7FFFFFFF;
    EXPECT_TRUE(c.Data(outside).empty());
}

// The file steps, and the text every fault is reported with.
TEST(FirmwareContainer, FileChecksAndTheirTexts) {
    zt::test::TempDir dir;
    const auto valid = dir.path() / "valid.img";
    const auto shortFile = dir.path() / "short.img";
    writeFile(valid, validContainer());
    writeFile(shortFile, Bytes(35, 0));
    EXPECT_EQ(GetFileLength(valid), static_cast<std::int64_t>(validContainer().size()));
    // -1 stands for a missing file and for a folder alike, which keeps both apart from an empty
    // file of length 0.
    EXPECT_EQ(GetFileLength(dir.path() / "missing.img"), -1);
    EXPECT_EQ(GetFileLength(dir.path()), -1);

    // The state moves on only when a step succeeds: a file that cannot be opened or is too short
    // leaves kStateStarted, and a container that passes ends in kStateFileChecked.
    struct Case {
        std::filesystem::path path;
        ContainerFault fault;
        const char* code;
        int state;  // of the status record afterwards
    } cases[] = {
        {dir.path() / "missing.img", ContainerFault::kCannotOpen, "[2]", kStateStarted},
        {dir.path(), ContainerFault::kCannotOpen, "[2]", kStateStarted},
        {shortFile, ContainerFault::kTooShort, "[3]", kStateStarted},
        {valid, ContainerFault::kNone, "", kStateFileChecked},
    };
    for (const auto& c : cases) {
        CFirmwareStatus status;
        // Set by hand so that a load that fails early can be seen to leave the state where it was.
        status.SetState(kStateStarted);
        const ContainerResult r = LoadFirmwareContainer(c.path, blocks(), &status);
        EXPECT_EQ(r.fault, c.fault) << c.path;
        EXPECT_EQ(ContainerFaultCode(c.fault), c.code);
        EXPECT_EQ(status.Snapshot().m_nState, c.state) << c.path;
    }
    // A container read whole but refused has reached state 4, not 5.
    const auto other = dir.path() / "other.img";
    // The file is complete and its digests are right; the model is the one thing that differs, so
    // reading succeeds and checking fails.
    writeFile(other, validContainer(0x5520));
    CFirmwareStatus status;
    EXPECT_EQ(LoadFirmwareContainer(other, blocks(), &status).fault, ContainerFault::kWrongModel);
    EXPECT_EQ(status.Snapshot().m_nState, kStateFileRead);

    // The codes run from 2 to 8 in the order of the steps: open, length, memory, read, model,
    // entries, digest. They are part of the text shown to the user, so a new fault put in between
    // must not shift them.
    struct Text {
        ContainerFault fault;
        const char* withCode;
    } texts[] = {
        {ContainerFault::kCannotOpen, "Failed to update firmware. Firmware corrupted[2]"},
        {ContainerFault::kTooShort, "Failed to update firmware. Firmware corrupted[3]"},
        {ContainerFault::kNoMemory, "Failed to update firmware. Firmware corrupted[4]"},
        {ContainerFault::kShortRead, "Failed to update firmware. Firmware corrupted[5]"},
        {ContainerFault::kWrongModel, "Failed to update firmware. Firmware corrupted[6]"},
        {ContainerFault::kEntryOutside, "Failed to update firmware. Firmware corrupted[7]"},
        {ContainerFault::kDigestMismatch, "Failed to update firmware. Firmware corrupted[8]"},
    };
    for (const auto& t : texts) {
        EXPECT_EQ(ComposeContainerFailure(3, 0, t.fault, true)[zt::text::kEnglish], t.withCode);
        // Without the code the message is just the failure text for the status, a point and a
        // space, and the corrupted text, here checked in a second language.
        EXPECT_EQ(ComposeContainerFailure(4, 0, t.fault, false)[zt::text::kGerman],
                  zt::text::GetStatusFailure(4, 0, zt::text::kGerman) + ". " +
                      zt::text::GetTextFirmwareCorrupted(zt::text::kGerman));
    }
}

// Files that are not plain firmware files are refused at once, before anything is read: a FIFO with no writer
// (which a blocking open would wait on for good), a link to an endless device, a folder, and a sparse file larger
// than any firmware.
TEST(FirmwareContainer, RefusesWhatIsNotARegularFirmwareFileAtOnce) {
    zt::test::TempDir dir;
    const auto fifo = dir.path() / "fifo.img";
    // An ASSERT, because without the FIFO its path would simply be missing and would be refused
    // for the wrong reason.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto zero = dir.path() / "zero.img";
    std::filesystem::create_symlink("/dev/zero", zero);
    const auto folder = dir.path() / "folder.img";
    std::filesystem::create_directory(folder);
    const auto huge = dir.path() / "huge.img";
    writeFile(huge, validContainer());
    // One byte over the limit. Growing the file this way adds zeros without writing them, so the
    // test stays quick and needs little disk space, and the container at its start is still valid.
    std::filesystem::resize_file(huge, zt::support::kMaxFirmwareFileSize + 1);
    const auto largest = dir.path() / "largest.img";
    writeFile(largest, validContainer());
    std::filesystem::resize_file(largest, zt::support::kMaxFirmwareFileSize);

    for (const auto& path : {fifo, zero, folder, huge}) {
        EXPECT_EQ(GetFileLength(path), -1) << path;
        // The same fault as for a missing file, so a caller cannot tell these cases apart by the
        // result.
        EXPECT_EQ(ReadContainerFile(path).fault, ContainerFault::kCannotOpen) << path;
    }
    // The bound itself is still read (and then checked as any container).
    EXPECT_EQ(GetFileLength(largest), static_cast<std::int64_t>(zt::support::kMaxFirmwareFileSize));
    // The added zeros belong to no entry, and bytes that no entry names do not make a container
    // fail.
    EXPECT_EQ(LoadFirmwareContainer(largest, blocks()).fault, ContainerFault::kNone);
}

// Many entries may name one image (each is digested once); distinct entries that overlap would make the check
// cost a pass over the image per entry and are refused.
TEST(FirmwareContainer, EntriesNamingTheSameBytes) {
    const Bytes image = testImage(1000, 7);
    // Builds a container with count entries over one stored image, then points each block at the
    // range entryRange returns for its index, relative to the start of the image. The item table
    // is not changed to match, so the result is meant for the block rules only.
    auto containerOf = [&](int count, auto&& entryRange) {
        zt::test::ContainerDef layout;
        layout.modelId = kProduct;
        layout.images.assign(static_cast<std::size_t>(count), {0, 1, {}, {}});
        layout.images[0].data = image;
        Bytes bytes = buildContainer(layout);
        // Only the first entry has data, so the image is the last thing in the file and starts its
        // own length before the end.
        const std::int32_t dataAt = static_cast<std::int32_t>(bytes.size() - image.size());
        for (int i = 0; i < count; ++i) {
            const auto [offset, length] = entryRange(i);
            const std::size_t at = containerBlockAt(static_cast<std::size_t>(count), static_cast<std::size_t>(i));
            putInt32(bytes, at + 8, dataAt + offset);
            putInt32(bytes, at + 12, length);
            // Each block gets the right digest for its range, so a refusal can come only from the
            // way the ranges lie, not from their content. offset + length must stay within the
            // 1000 bytes of the image.
            const auto digest = zt::support::MD5Of(image.data() + offset, static_cast<std::size_t>(length));
            std::copy(digest.begin(), digest.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at + 296));
        }
        return bytes;
    };
    // Equal ranges and ranges that only touch, 0 to 500 and 500 to 1000, are accepted. Ranges that
    // differ and share bytes are refused, even if one lies wholly inside the other, as 1 to 1000
    // does in 0 to 1000. The 400 windows end at 899 at most, so they are refused for overlapping
    // and not for leaving the file.
    struct Case {
        const char* name;
        Bytes bytes;
        ContainerFault fault;
    } cases[] = {
        {"4000 entries, one image", containerOf(4000, [](int) { return std::pair{0, 1000}; }), ContainerFault::kNone},
        {"two halves side by side", containerOf(2, [](int i) { return std::pair{500 * i, 500}; }),
         ContainerFault::kNone},
        {"the image and a part of it", containerOf(2, [](int i) { return std::pair{i, 1000 - i}; }),
         ContainerFault::kEntryOutside},
        {"400 shifted windows", containerOf(400, [](int i) { return std::pair{i, 500}; }),
         ContainerFault::kEntryOutside},
    };
    // An overlap is reported as kEntryOutside, the same fault as a range past the end of the file,
    // so that fault alone does not prove that an entry leaves the file.
    for (const auto& c : cases) EXPECT_EQ(CheckFirmwareContainer(c.bytes, blocks()).fault, c.fault) << c.name;
}
