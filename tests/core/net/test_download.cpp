// DownloadFile against a scripted client: result codes, file handling and the progress record, without a network.
// The loopback tests in tests/sim run the same routine over real TLS.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/net/download.h"
#include "core/support/files.h"
#include "tests/support/temp_dir.h"

using namespace zt;
namespace fs = std::filesystem;

namespace {

// Opens with the given length announcement and hands the body over in pieces; after each piece it records the
// progress record's nDone, then ends with the scripted error.
class ScriptedClient final : public platform::IHttpsClient {
  public:
    // Body pieces in delivery order, one sink call for each. An empty piece still makes a call and
    // still counts in bodyReads.
    std::vector<std::string> pieces;
    // When unset, onOpen is told that no length was announced.
    std::optional<std::uint64_t> contentLength;
    platform::HttpsError openError = platform::HttpsError::None;  // before the response opens
    platform::HttpsError finalError = platform::HttpsError::None;  // after the body pieces
    // Must point at the same record the test passes to DownloadFile. Null leaves seen empty.
    net::DownloadProgress* watch = nullptr;
    // One entry for each accepted piece, so seen[i] belongs to pieces[i]. A refused piece adds
    // none.
    std::vector<std::int32_t> seen;
    // Counts a piece before the sink judges it, so a refused piece is included. It is not reset
    // between calls on the same client.
    int bodyReads = 0;

    platform::HttpsResult get(const platform::HttpsRequest& request) override {
        platform::HttpsResult result;
        result.status = 200;
        // Returns before onOpen, so the routine learns of this failure without any response having
        // opened.
        if (openError != platform::HttpsError::None) {
            result.error = openError;
            return result;
        }
        // A refusal here ends the request before the first piece and leaves bodyReads unchanged.
        // That is how a test tells a refusal at opening from one in the middle of the body.
        if (request.onOpen && !request.onOpen({200, contentLength})) {
            result.error = platform::HttpsError::Rejected;
            return result;
        }
        for (const auto& piece : pieces) {
            ++bodyReads;
            if (request.sink && !request.sink(piece)) {
                result.error = platform::HttpsError::Rejected;
                return result;
            }
            result.bytes += piece.size();
            // Read after the sink has returned, so the value includes whatever the sink published
            // for this piece.
            if (watch) seen.push_back(watch->nDone);
        }
        // Set after all pieces are delivered, so a scripted final error arrives when the sink
        // already holds the complete body.
        result.error = finalError;
        return result;
    }
};

}  // namespace

TEST(DownloadFile, MemoryMode) {
    ScriptedClient client;
    client.pieces = {std::string(10240, 'a'), ""};
    // Old content shows that a download replaces the buffer and does not append to it.
    std::string buffer = "old";
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr), 10240);
    EXPECT_EQ(buffer, std::string(10240, 'a'));
    EXPECT_EQ(buffer.c_str()[10240], '\0');

    // The buffer still holds 10240 bytes here. An empty body is a success with result 0 and must
    // clear them.
    client.pieces = {};
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr), 0);
    EXPECT_TRUE(buffer.empty());
}

// Runs every case in both modes. The first three fail before the response opens, the last two
// after "partial" was handed over; the result is -1 either way and no data may remain.
TEST(DownloadFile, FailuresKeepTheirMeaning) {
    using E = platform::HttpsError;
    struct Case {
        E open;
        E final;
        int expected;
    } cases[] = {
        {E::AddressNotOpened, E::None, -1}, {E::NotFound, E::None, -1},  {E::HttpStatus, E::None, -1},
        {E::None, E::Transport, -1},        {E::None, E::Cancelled, -1},
    };
    for (const auto& c : cases) {
        // A new directory for each case, so the emptiness check below cannot see files of an
        // earlier one.
        zt::test::TempDir dir;
        ScriptedClient client;
        client.pieces = {"partial"};
        client.openError = c.open;
        client.finalError = c.final;
        std::string buffer;
        EXPECT_EQ(net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr), c.expected);
        EXPECT_TRUE(buffer.empty());
        const fs::path target = dir.path() / "f.bin";
        net::DownloadProgress progress;
        EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, &progress), c.expected);
        EXPECT_FALSE(fs::exists(target));
        // Checking the target alone would miss partial data written under another name in the same
        // directory.
        EXPECT_TRUE(fs::is_empty(dir.path())) << "a temporary file was left behind";
    }
}

TEST(DownloadFile, FileThatCannotBeCreatedIsNotRead) {
    zt::test::TempDir dir;
    ScriptedClient client;
    client.pieces = {"data"};
    // The directory "missing" is never created, so no file can be opened inside it. This gets its
    // own code, -2, apart from the -1 of a failed transfer.
    const fs::path target = dir.path() / "missing" / "f.bin";
    net::DownloadProgress progress;
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, &progress), -2);
    EXPECT_EQ(client.bodyReads, 0);
    // Both counters stay at zero: not even the nominal total is published when the file cannot be
    // created.
    EXPECT_EQ(progress.nTotal, 0);
    EXPECT_EQ(progress.nDone, 0);
}

TEST(DownloadFile, FailedDownloadKeepsTheOldFile) {
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "f.bin";
    ASSERT_TRUE(support::writeFileAtomically(target, "old"));
    ScriptedClient client;
    client.pieces = {"new but cut"};
    client.finalError = platform::HttpsError::Transport;
    // All 11 bytes reached the sink before the error, yet the old file must survive. Data may
    // replace the target after the transfer has succeeded, not before.
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, nullptr), -1);
    EXPECT_EQ(support::readWholeFile(target).value_or(""), "old");
    // The same client and body again with just the error removed, which shows that the error alone
    // kept the old file.
    client.finalError = platform::HttpsError::None;
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, nullptr), 11);
    EXPECT_EQ(support::readWholeFile(target).value_or(""), "new but cut");
}

TEST(DownloadFile, EmptyBodyLeavesTheOldFileAndNoOther) {
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "f.bin";
    ASSERT_TRUE(support::writeFileAtomically(target, "old"));
    ScriptedClient client;
    // The sink is called twice but receives no bytes, so this is the zero-length case and not a
    // body without calls.
    client.pieces = {"", ""};
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, nullptr), 0);
    EXPECT_EQ(support::readWholeFile(target).value_or(""), "old");
    // Counts the directory entries: the old file is the single one, so no temporary file stayed
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
    const fs::path fresh = dir.path() / "g.bin";
    // With no old file to keep, an empty body must not create an empty one.
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &fresh, nullptr), 0);
    EXPECT_FALSE(fs::exists(fresh));
}

TEST(DownloadFile, ProgressRecord) {
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "f.bin";
    {
        // No announced length: the nominal total, nDone published after every 102 KiB.
        ScriptedClient client;
        // 103 pieces of 1024 bytes pass the 102 KiB step by one piece. After piece 101 (seen[100])
        // nDone is still 0, after piece 102 it is 102 * 1024 = 104448, and piece 103 does not move
        // it.
        client.pieces.assign(103, std::string(1024, 'x'));
        net::DownloadProgress progress;
        client.watch = &progress;
        EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, &progress), 103 * 1024);
        EXPECT_EQ(client.seen[100], 0);
        EXPECT_EQ(client.seen[101], 104448);
        EXPECT_EQ(client.seen[102], 104448);
        EXPECT_EQ(progress.nTotal, net::kDownloadNominalTotal);
        // On success nDone is set to the total, not to the 105472 bytes received, so a finished
        // download reads as complete even when the length was unknown.
        EXPECT_EQ(progress.nDone, net::kDownloadNominalTotal);
    }
    {
        // An announced length is the total.
        ScriptedClient client;
        client.pieces = {std::string(5000, 'y')};
        client.contentLength = 5000;
        net::DownloadProgress progress;
        client.watch = &progress;
        EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, &progress), 5000);
        // 5000 bytes are below the 104448-byte step, so nDone stays 0 during the body and jumps to
        // 5000 at the end.
        EXPECT_EQ(client.seen[0], 0);
        EXPECT_EQ(progress.nTotal, 5000);
        EXPECT_EQ(progress.nDone, 5000);
        // The target still held the 105472 bytes of the first block, so this size also proves the
        // file was replaced whole.
        EXPECT_EQ(fs::file_size(target), 5000u);
    }
}

namespace {

// Records the total limit of each request it is given.
class LimitRecorder final : public platform::IHttpsClient {
  public:
    std::vector<std::chrono::milliseconds> totals;
    platform::HttpsResult get(const platform::HttpsRequest& request) override {
        totals.push_back(request.totalTimeout);
        // Calls neither onOpen nor the sink. The test looks at the recorded limits and ignores the
        // download results.
        return {};
    }
};

}  // namespace

TEST(DownloadFile, MemoryModeIsCappedFileModeIsNot) {
    const std::size_t cap = net::kMaxMemoryDownloadBytes;
    struct Case {
        const char* name;
        std::vector<std::size_t> pieces;
        std::optional<std::uint64_t> announced;
        int memory;  // expected in memory mode
        // Tells where a refusal happened: 0 means at opening, from the announced length; a higher
        // number means in the sink, with the refused piece counted. For example, cap/2, cap/2 and
        // 1 give 3 reads.
        int bodyReads;  // pieces the memory download read
    } cases[] = {
        {"at the cap in pieces", {cap / 2, cap / 2}, {}, static_cast<int>(cap), 2},
        {"one byte over in the last piece", {cap / 2, cap / 2, 1}, {}, -1, 3},
        {"one huge piece", {cap + 4096}, {}, -1, 1},
        {"announced over the cap", {10}, cap + 1, -1, 0},
        {"announced at the cap", {cap}, cap, static_cast<int>(cap), 1},
    };
    for (const auto& c : cases) {
        ScriptedClient client;
        for (std::size_t n : c.pieces) client.pieces.emplace_back(n, 'c');
        client.contentLength = c.announced;
        std::string buffer;
        EXPECT_EQ(net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr), c.memory) << c.name;
        EXPECT_EQ(client.bodyReads, c.bodyReads) << c.name;
        // After a refusal the buffer must be empty, not hold the bytes that fitted under the cap.
        EXPECT_EQ(buffer.size(), c.memory > 0 ? static_cast<std::size_t>(c.memory) : 0u) << c.name;
    }
    // Into a file the cap does not apply.
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "f.bin";
    ScriptedClient client;
    // The first piece reaches the cap exactly and the second goes one byte over, which memory mode
    // would refuse.
    client.pieces = {std::string(cap, 'f'), std::string(1, 'f')};
    EXPECT_EQ(net::DownloadFile(client, "https://h/x", nullptr, &target, nullptr), static_cast<int>(cap + 1));
}

TEST(DownloadFile, EachModeGetsItsTotalLimit) {
    zt::test::TempDir dir;
    const fs::path target = dir.path() / "f.bin";
    net::DownloadLimits limits;
    // Two different values, neither of them the default, so swapped or ignored limits would show.
    limits.memoryTotal = std::chrono::seconds(7);
    limits.fileTotal = std::chrono::seconds(900);
    LimitRecorder client;
    std::string buffer;
    (void)net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr, nullptr, limits);
    (void)net::DownloadFile(client, "https://h/x", nullptr, &target, nullptr, nullptr, limits);
    (void)net::DownloadFile(client, "https://h/x", &buffer, nullptr, nullptr);
    // The totals are in call order: memory, file, then memory without a limits argument, which
    // must give the default of 60 seconds.
    EXPECT_EQ(client.totals, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(7), std::chrono::seconds(900),
                                                                     std::chrono::seconds(60)}));
}
