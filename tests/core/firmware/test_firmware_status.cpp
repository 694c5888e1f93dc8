/*
 * Checks the status record that a firmware operation writes and a window reads: its fields, its
 * list of files per language, its version parsers and the prompt box it owns. The tests write
 * fields through Update and read them back from a copy taken with Snapshot, so a check works on
 * one fixed state. Most start from a new record; the reset test first fills one with an operation
 * under way. The last test runs a writer thread against a reader to show that fields written in
 * one step are also seen together.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/firmware/firmware_status.h"

using namespace zt::firmware;

namespace {

// Counts how often a prompt box was closed.
class CountingPrompt : public IStatusPrompt {
  public:
    // The counter belongs to the test and must outlive the prompt, because the destructor writes
    // through this reference.
    explicit CountingPrompt(int& closed) : closed_(closed) {}
    // Counting in the destructor makes a close visible whichever way the box goes: closed,
    // replaced, reset, or destroyed with its owner.
    ~CountingPrompt() override { ++closed_; }

  private:
    int& closed_;
};

StatusTexts textsOf(const std::string& text) {
    StatusTexts texts;
    texts.fill(text);
    return texts;
}

// Sets values that differ from what a reset writes, so a field the reset forgets shows up.
// m_bRestoreReady starts at 0, which makes the change to 1 visible in the two modes that expect
// it.
void fillOperation(CFirmwareStatus& s) {
    s.Update([](FirmwareStatusFields& f) {
        f.m_nState = kStateTransferring;
        f.m_strServerFile = "fw/old.img";
        f.m_strPath = "/tmp/chosen.img";
        f.m_nMajor = 1;
        f.m_nMinor = 2;
        f.m_nType = 2;
        f.m_nBuild = 3;
        f.m_bRestoreReady = 0;
        f.m_nPercent = 40;
        f.m_bDone = 1;
        f.m_nFailureKind = kFailed;
        f.m_bCanStepDone = 1;
        f.m_nTicks = 7;
    });
    s.SetTexts(textsOf("waiting"));
    s.AddEntry("fw/fr.img", "French");
}

}  // namespace

// All modes clear the progress, the texts, the entries and the prompt. They differ in the state
// they leave, in m_bRestoreReady and in whether the version survives.
TEST(FirmwareStatus, ResetByMode) {
    struct Case {
        StatusReset mode;
        int state;
        int restoreReady;
        int major;  // the version is zeroed by the server-check reset only
    } cases[] = {{StatusReset::kServerCheck, kStateFetchingList, 0, 0},
                 {StatusReset::kRestore, kStateIdle, 1, 1},
                 {StatusReset{0}, kStateIdle, 1, 1}};
    for (const auto& c : cases) {
        CFirmwareStatus s;
        fillOperation(s);
        int closed = 0;
        s.SetMessageBox(std::make_unique<CountingPrompt>(closed));
        s.Reset(c.mode);
        const auto f = s.Snapshot();
        EXPECT_EQ(f.m_nState, c.state) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_bRestoreReady, c.restoreReady) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_nMajor, c.major) << static_cast<int>(c.mode);
        // The build shares the fate of the major number: 3 as filled in where the version is kept,
        // 0 where the server check zeroed it.
        EXPECT_EQ(f.m_nBuild, c.major ? 3 : 0) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_strServerFile, "") << static_cast<int>(c.mode);
        // The same -10 that a newly constructed record holds, so 0 percent stays distinct from no
        // progress yet.
        EXPECT_EQ(f.m_nPercent, -10) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_bDone, 0) << static_cast<int>(c.mode);
        for (const auto& t : f.m_strText) EXPECT_EQ(t, "") << static_cast<int>(c.mode);
        EXPECT_EQ(s.EntryCount(), 0) << static_cast<int>(c.mode);
        // The reset itself has to destroy the box; the record is still alive here, so its
        // destructor can't have done it.
        EXPECT_EQ(closed, 1) << static_cast<int>(c.mode);
        EXPECT_FALSE(s.HasMessageBox()) << static_cast<int>(c.mode);
        // Kept by every reset.
        EXPECT_EQ(f.m_strPath, "/tmp/chosen.img") << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_nFailureKind, kFailed) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_bCanStepDone, 1) << static_cast<int>(c.mode);
        EXPECT_EQ(f.m_nTicks, 7) << static_cast<int>(c.mode);
    }
}

TEST(FirmwareStatus, EntriesGrowInStepsOfFiftyAndKeepTheirOrder) {
    CFirmwareStatus s;
    EXPECT_EQ(s.Capacity(), 50);
    struct Step {
        int entries;
        int capacity;
    } steps[] = {{50, 50}, {51, 100}, {100, 100}, {101, 150}};
    // Carried from step to step, so one record grows through 50, 51, 100 and 101 entries. Entry 51
    // is the first that doesn't fit in 50 slots, and entry 101 the first that doesn't fit in 100.
    int added = 0;
    for (const auto& step : steps) {
        for (; added < step.entries; ++added)
            s.AddEntry("file" + std::to_string(added), "Language" + std::to_string(added));
        EXPECT_EQ(s.Capacity(), step.capacity) << step.entries;
        EXPECT_EQ(s.EntryCount(), step.entries);
        // Reads back everything added so far, not just the newest entries, since growing must
        // neither lose nor reorder the old ones.
        for (int i = 0; i < added; ++i) {
            ASSERT_EQ(s.Entry(i).file, "file" + std::to_string(i));
            ASSERT_EQ(s.Entry(i).language, "Language" + std::to_string(i));
        }
    }
    // Index 101 lies within the capacity of 150 but past the last entry in use. Such an index,
    // like a negative one, gives an empty entry.
    EXPECT_EQ(s.Entry(added).file, "");
    EXPECT_EQ(s.Entry(-1).file, "");
}

TEST(FirmwareStatus, FindKeyIgnoresCaseAndOnlyCountsEntriesInUse) {
    CFirmwareStatus s;
    EXPECT_EQ(s.FindKey("French"), -1);
    s.AddEntry("a.img", "English");
    s.AddEntry("b.img", "French");
    s.AddEntry("c.img", "french");
    struct Case {
        const char* key;
        int index;
    } cases[] = {{"French", 1}, {"french", 1}, {"FRENCH", 1}, {"English", 0}, {"Frenc", -1}, {"", -1}};
    // Entries 1 and 2 differ only in case, so all spellings of French must give the first of them,
    // 1. "Frenc" shows that the whole key is compared, not a prefix.
    for (const auto& c : cases) EXPECT_EQ(s.FindKey(c.key), c.index) << c.key;
    // After a reset the old strings are still in the slots, but no entry is in use.
    s.Reset(StatusReset::kServerCheck);
    EXPECT_EQ(s.FindKey("French"), -1);
    s.AddEntry("d.img", "German");
    // German took slot 0 and the count is 1 again, so a search that ran past the count could still
    // meet the old French in slot 1.
    EXPECT_EQ(s.FindKey("French"), -1);
    EXPECT_EQ(s.FindKey("german"), 0);
}

TEST(FirmwareStatus, ParsesTwoAndFourPartVersions) {
    struct Case {
        const char* text;
        bool four;
        bool ok;
        int type, build, major, minor;
    } cases[] = {
        {"1.10", false, true, 0, 0, 1, 10},
        {"10", false, false, 0, 0, 0, 0},
        {".5", false, false, 0, 0, 0, 0},
        {" 3 . 4 ", false, true, 0, 0, 3, 4},
        {"2.1.0.5", true, true, 2, 1, 0, 5},
        {"2.1", true, false, 2, 0, 0, 0},  // a part is stored only when the point after it is there
        {"9", true, false, 0, 0, 0, 0},
        {".1.2.3", true, true, 0, 1, 2, 3},  // only the two-part parser refuses a leading point
    };
    for (const auto& c : cases) {
        CFirmwareStatus s;
        // 77 tells a part that was zeroed from one that was not touched. A refused text still
        // zeroes: "10" leaves major and minor at 0, not at 77.
        s.Update([](FirmwareStatusFields& f) { f.m_nType = f.m_nBuild = f.m_nMajor = f.m_nMinor = 77; });
        const bool ok = c.four ? s.ParseVersion4(c.text) : s.ParseVersion(c.text);
        const auto f = s.Snapshot();
        EXPECT_EQ(ok, c.ok) << c.text;
        EXPECT_EQ(f.m_nMajor, c.major) << c.text;
        EXPECT_EQ(f.m_nMinor, c.minor) << c.text;
        // The two-part parser leaves type and build alone.
        EXPECT_EQ(f.m_nType, c.four ? c.type : 77) << c.text;
        EXPECT_EQ(f.m_nBuild, c.four ? c.build : 77) << c.text;
    }
}

TEST(FirmwareStatus, PromptBoxIsClosedOnceByCloseReplaceAndDestruction) {
    int closed = 0;
    {
        CFirmwareStatus s;
        s.CloseMessageBox();  // none: nothing happens
        s.SetMessageBox(std::make_unique<CountingPrompt>(closed));
        s.CloseMessageBox();
        // The box is already gone, so a second close must not count again.
        s.CloseMessageBox();
        EXPECT_EQ(closed, 1);
        s.SetMessageBox(std::make_unique<CountingPrompt>(closed));
        s.SetMessageBox(std::make_unique<CountingPrompt>(closed));  // replaces and closes the first
        EXPECT_EQ(closed, 2);
        EXPECT_TRUE(s.HasMessageBox());
    }
    // Closes so far: one by CloseMessageBox, one by the replacement, and the third on leaving the
    // block.
    EXPECT_EQ(closed, 3);  // the destructor closes the last one
}

TEST(FirmwareStatus, ConstructedIdle) {
    CFirmwareStatus s;
    const auto f = s.Snapshot();
    EXPECT_EQ(f.m_nState, kStateIdle);
    EXPECT_EQ(f.m_nPercent, -10);
    // A new record is ready for a restore, as it is after a restore reset; only the server-check
    // reset sets this to 0.
    EXPECT_EQ(f.m_bRestoreReady, 1);
    EXPECT_EQ(f.m_bDone, 0);
    EXPECT_EQ(f.m_nMajor + f.m_nMinor + f.m_nType + f.m_nBuild, 0);
    EXPECT_EQ(s.EntryCount(), 0);
    EXPECT_FALSE(s.HasMessageBox());
}

// A transfer thread runs and fails operations while the window thread takes its snapshots: a snapshot that shows
// an operation done holds the failure kind written with it, and its thirteen texts come from one writer step.
TEST(FirmwareStatus, ReaderNeverSeesDoneWithoutItsOutcome) {
    // Declared before the thread, so it is destroyed only after the thread has been joined.
    CFirmwareStatus s;
    constexpr int kOperations = 2000;
    // Joined on every way out of the test, a failed assertion's early return included.
    std::jthread writer([&] {
        for (int i = 0; i < kOperations; ++i) {
            // Done and the failure kind are cleared in one Update. In two, a reader could catch
            // done still set beside kNoFailure.
            s.Update([](FirmwareStatusFields& f) {
                f.m_bDone = 0;
                f.m_nFailureKind = kNoFailure;
                f.m_nState = kStateTransferring;
            });
            StatusTexts texts;
            // The operation's number goes into each language, so texts from two different
            // operations in one snapshot would differ.
            for (int l = 0; l < zt::text::kLanguageCount; ++l) texts[l] = std::to_string(i);
            s.Fail(texts);
        }
    });
    for (int round = 0; round < 5000; ++round) {
        const auto f = s.TakeSnapshot();
        // Between the writer's two steps done is 0 and the kind is kNoFailure, which is a valid
        // state, so the kind is checked only once done is set.
        if (f.m_bDone) {
            ASSERT_EQ(f.m_nFailureKind, kFailed) << round;
        }
        for (const auto& t : f.m_strText) ASSERT_EQ(t, f.m_strText[0]) << round;
    }
    // After the join the last Fail is complete, so the final state is certain and no longer
    // depends on timing.
    writer.join();
    const auto last = s.Snapshot();
    EXPECT_EQ(last.m_bDone, 1);
    EXPECT_EQ(last.m_nFailureKind, kFailed);
}
