#pragma once
// The record of one firmware operation: the server's firmware entries for the connected product (one per
// voice-prompt language), the latest or backed-up version, the local container path, the state, progress and
// outcome, the thirteen status texts waiting to be shown and the prompt box the record owns.
//
// The update page and the restore page own one each. Transfer threads write it while the progress timer reads it
// on the window thread, so every field sits behind one mutex: a writer changes the fields of one step in one
// Update (setting m_bDone last when it takes several calls), and a reader takes one Snapshot (or TakeSnapshot) per
// look, so it never sees "done" without the texts and the failure kind written with it.
#include <array>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/support/md5.h"
#include "core/text/localized.h"

namespace zt::firmware {

using StatusTexts = std::array<std::string, text::kLanguageCount>;

// States of an operation (m_nState); 8 and 10 are not used.
enum FirmwareState : int {
    kStateIdle = 0,
    kStateFetchingList = 1,  // the server's firmware list is being fetched
    kStateDownloading = 2,  // a firmware file is being downloaded
    kStateStarted = 3,  // ACTION started an update or a restore
    kStateFileRead = 4,  // the container file has been read
    kStateFileChecked = 5,  // the container passed its size, product and digest checks
    kStateDfuLibrary = 6,  // the chip vendor's DFU library carries the transfer
    kStateTransferring = 7,
    kStateDeviceExpected = 9,  // the transfer has ended and the device is expected back
    kStateArchiveFailed = 11,  // the settings backup failed; waiting until the user confirms the prompt
};

// In kStateArchiveFailed the update waits for the OK of the backup-failed prompt, which clears the main window's
// pending flag: it looks first after this long, then in steps of the poll.
inline constexpr int kBackupPromptWaitMs = 5000;
inline constexpr int kBackupPromptPollMs = 1000;

// Failure kinds (m_nFailureKind).
enum FailureKind : int { kNoFailure = 0, kFailed = 1, kDeviceMissing = 2 };

// What a reset starts. The numbers are the ones the pages have always passed.
enum class StatusReset : int {
    kServerCheck = 3,  // entering the update page, or a new server check
    kRestore = 4,  // entering the restore page
};

// A modeless prompt box owned by the record. The window layer implements it; destroying it closes the box.
class IStatusPrompt {
  public:
    virtual ~IStatusPrompt() = default;
};

// The record's plain fields, as a reader sees them in one snapshot.
struct FirmwareStatusFields {
    int m_nState = kStateIdle;
    std::string m_strServerFile;  // firmware file on the server, relative to the server's base URL
    std::string m_strPath;  // local container of the running operation
    // Latest (update page) or backed-up (restore page) version. A two-part a.b is major a, minor b; a four-part
    // a.b.c.d (product 0x3020) is type a, build b, major c, minor d. All four 0: no version known.
    int m_nMajor = 0;
    int m_nMinor = 0;
    int m_nType = 0;  // 1 release candidate, 2 patch
    int m_nBuild = 0;
    // Update page: the file the server's latest firmware last arrived in, the version the server offered it at
    // (major, minor, type and build, in the form of the four fields above) and the digest of the whole file as it
    // arrived; an empty path: none. Kept as the page is entered again; the next download that arrives replaces it.
    std::string m_strLatestPath;
    std::array<int, 4> m_anLatestVersion{};
    support::MD5Digest m_latestDigest{};
    int m_bRestoreReady = 1;  // restore page: an archive is loaded and its firmware is on the server
    int m_nPercent = -10;  // 0..100; negative: no progress to show yet (-1 after Browse)
    int m_bCanStepDone = 0;  // two-module products: the CAN module's loader reported success
    int m_bCanStepRunning = 0;  // two-module products: the CAN module's loader runs
    int m_bDone = 0;  // the operation has ended, successfully or not
    int m_nFailureKind = kNoFailure;
    StatusTexts m_strText;  // status text waiting to be shown, per UI language; empty = nothing new
    int m_bHoldPrompt = 0;  // the user has to press and hold a device button
    int m_bHoldOneButton = 0;  // the press-and-hold prompt names one button (else two)
    int m_nPromptTicks = 0;  // progress-timer ticks while a prompt is up
    int m_nTicks = 0;  // ticks of the current progress phase
    int m_nSpareTicks = 0;  // cleared with the two others; nothing reads it
};

// One firmware entry of the server's list.
struct FirmwareEntry {
    std::string file;  // server file
    std::string language;  // English name of its voice-prompt language
};

class CFirmwareStatus {
  public:
    static constexpr int kCapacityStep = 50;

    CFirmwareStatus();
    ~CFirmwareStatus();
    CFirmwareStatus(const CFirmwareStatus&) = delete;
    CFirmwareStatus& operator=(const CFirmwareStatus&) = delete;

    // kServerCheck: state 1, the version zeroed (the latest download is kept). Any other mode: state 0 and
    // m_bRestoreReady 1, the version kept. Then for every mode: no server file, no entries, percent
    // -10, not done, no texts, the prompt box closed. The path, the failure kind, the CAN flag and the prompt and
    // tick fields are kept.
    void Reset(StatusReset mode);

    // One consistent copy of the fields.
    FirmwareStatusFields Snapshot() const;
    // The same, and the text slots emptied in the same step: the progress timer's hand-over, so that a text
    // written once is shown once.
    FirmwareStatusFields TakeSnapshot();

    // Runs fn(FirmwareStatusFields&) with the lock held. fn must not call back into the record.
    template <class Fn>
    void Update(Fn&& fn) {
        std::lock_guard lock(mutex_);
        fn(fields_);
    }
    void SetState(int nState);
    void SetTexts(const StatusTexts& texts);
    // Ends the operation as failed: the texts, the failure kind and then m_bDone, in one step. The end writes its
    // trace line (TraceFailure), with why: the step that failed and, where there is one, the platform's error text.
    void Fail(const StatusTexts& texts, int nFailureKind = kFailed, std::string_view why = {});

    // The server's entries. AddEntry does not look for duplicates; callers ask FindKey first.
    void AddEntry(std::string strFile, std::string strLanguage);
    // Index of the first entry whose language equals strLanguage regardless of (ASCII) case, or -1.
    int FindKey(std::string_view strLanguage) const;
    int EntryCount() const;
    // Entry i (0 <= i < EntryCount()); an empty entry for any other index.
    FirmwareEntry Entry(int i) const;
    int Capacity() const;
    // Raises the capacity by kCapacityStep, keeping every stored entry.
    void Grow();

    // "a.b" into major and minor; false (both 0) when the text has no point or starts with one.
    bool ParseVersion(std::string_view strVersion);
    // "a.b.c.d" into type, build, major and minor, in that order; false at the first missing point, the later
    // parts 0.
    bool ParseVersion4(std::string_view strVersion);

    // Takes ownership of a prompt box, closing the one held before.
    void SetMessageBox(std::unique_ptr<IStatusPrompt> box);
    bool HasMessageBox() const;
    // Closes and deletes the prompt box; nothing when there is none.
    void CloseMessageBox();

  private:
    void growLocked();

    mutable std::mutex mutex_;
    FirmwareStatusFields fields_;
    // Both lists hold m_nCapacity slots; the first m_nCount are in use. A reset keeps the old strings in the slots.
    std::vector<std::string> m_strFiles;
    std::vector<std::string> m_strLanguages;
    int m_nCapacity = 0;
    int m_nCount = 0;
    std::unique_ptr<IStatusPrompt> m_pMessageBox;
};

// The trace line of an operation that ends as failed: why (when given) and the English text the user reads. Fail
// writes it; an end that fails the record in another way writes it itself.
void TraceFailure(const StatusTexts& texts, std::string_view why);

}  // namespace zt::firmware
