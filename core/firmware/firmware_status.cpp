/*
 * Keeps the record of one firmware operation behind a single mutex, so that one thread can write
 * it while another reads. Readers get copies, never references into the record, and the fields
 * that belong to one step change under one lock. The mutex is not recursive, so code that already
 * holds it calls growLocked instead of Grow. Version parsing and tracing run outside the lock, and
 * a prompt box is moved out under it but destroyed after its release.
 */
#include "core/firmware/firmware_status.h"

#include <utility>

#include "core/device/versions.h"
#include "core/support/text_codecs.h"
#include "core/support/trace.h"

namespace zt::firmware {

// No lock is needed, as no other thread can know the object yet. This gives the first 50 slots.
CFirmwareStatus::CFirmwareStatus() { growLocked(); }

CFirmwareStatus::~CFirmwareStatus() { CloseMessageBox(); }

void CFirmwareStatus::Reset(StatusReset mode) {
    std::unique_ptr<IStatusPrompt> box;
    {
        std::lock_guard lock(mutex_);
        if (mode == StatusReset::kServerCheck) {
            fields_.m_nState = kStateFetchingList;
            fields_.m_nMajor = fields_.m_nMinor = fields_.m_nType = fields_.m_nBuild = 0;
        } else {
            fields_.m_nState = kStateIdle;
            fields_.m_bRestoreReady = 1;
        }
        fields_.m_strServerFile.clear();
        m_nCount = 0;
        fields_.m_nPercent = -10;
        fields_.m_bDone = 0;
        for (auto& t : fields_.m_strText) t.clear();
        box = std::move(m_pMessageBox);
    }
    // The box is a window: it is destroyed outside the lock, so that its own teardown cannot wait on the record.
}

FirmwareStatusFields CFirmwareStatus::Snapshot() const {
    std::lock_guard lock(mutex_);
    return fields_;
}

FirmwareStatusFields CFirmwareStatus::TakeSnapshot() {
    std::lock_guard lock(mutex_);
    FirmwareStatusFields copy = fields_;
    // Clearing under the same lock as the copy matters: a text written between two separate locks
    // would be wiped without having been shown.
    for (auto& t : fields_.m_strText) t.clear();
    return copy;
}

void CFirmwareStatus::SetState(int nState) {
    Update([&](FirmwareStatusFields& f) { f.m_nState = nState; });
}

void CFirmwareStatus::SetTexts(const StatusTexts& texts) {
    Update([&](FirmwareStatusFields& f) { f.m_strText = texts; });
}

void CFirmwareStatus::Fail(const StatusTexts& texts, int nFailureKind, std::string_view why) {
    Update([&](FirmwareStatusFields& f) {
        f.m_strText = texts;
        f.m_nFailureKind = nFailureKind;
        f.m_bDone = 1;
    });
    // Runs after Update has released the lock and uses the caller's texts, so writing the trace
    // holds up no reader.
    TraceFailure(texts, why);
}

void TraceFailure(const StatusTexts& texts, std::string_view why) {
    const std::string& english = texts[text::kEnglish];
    if (why.empty()) support::Trace(support::TraceArea::Update, "failed: \"%s\"", english.c_str());
    else
        support::Trace(support::TraceArea::Update, "failed, %.*s: \"%s\"", static_cast<int>(why.size()), why.data(),
                       english.c_str());
}

void CFirmwareStatus::AddEntry(std::string strFile, std::string strLanguage) {
    std::lock_guard lock(mutex_);
    ++m_nCount;
    // The count rises by one at a time, so one step is enough: with 50 slots, entry 51 raises the
    // capacity to 100.
    if (m_nCount > m_nCapacity) growLocked();
    m_strFiles[m_nCount - 1] = std::move(strFile);
    m_strLanguages[m_nCount - 1] = std::move(strLanguage);
}

int CFirmwareStatus::FindKey(std::string_view strLanguage) const {
    std::lock_guard lock(mutex_);
    // Stops at m_nCount because the slots beyond it can still hold strings from before a reset.
    for (int i = 0; i < m_nCount; ++i)
        if (support::EqualsIgnoringAsciiCase(m_strLanguages[i], strLanguage)) return i;
    return -1;
}

int CFirmwareStatus::EntryCount() const {
    std::lock_guard lock(mutex_);
    return m_nCount;
}

FirmwareEntry CFirmwareStatus::Entry(int i) const {
    std::lock_guard lock(mutex_);
    if (i < 0 || i >= m_nCount) return {};
    return {m_strFiles[i], m_strLanguages[i]};
}

int CFirmwareStatus::Capacity() const {
    std::lock_guard lock(mutex_);
    return m_nCapacity;
}

void CFirmwareStatus::Grow() {
    std::lock_guard lock(mutex_);
    growLocked();
}

void CFirmwareStatus::growLocked() {
    m_nCapacity += kCapacityStep;
    m_strFiles.resize(m_nCapacity);
    m_strLanguages.resize(m_nCapacity);
}

bool CFirmwareStatus::ParseVersion(std::string_view strVersion) {
    int major = 0, minor = 0;
    const bool ok = device::ParseVersion2(strVersion, major, minor);
    // Written even when parsing failed, so the version stored before does not survive a bad text.
    Update([&](FirmwareStatusFields& f) {
        f.m_nMajor = major;
        f.m_nMinor = minor;
    });
    return ok;
}

bool CFirmwareStatus::ParseVersion4(std::string_view strVersion) {
    int type = 0, build = 0, major = 0, minor = 0;
    const bool ok = device::ParseVersion4(strVersion, type, build, major, minor);
    Update([&](FirmwareStatusFields& f) {
        f.m_nType = type;
        f.m_nBuild = build;
        f.m_nMajor = major;
        f.m_nMinor = minor;
    });
    return ok;
}

void CFirmwareStatus::SetMessageBox(std::unique_ptr<IStatusPrompt> box) {
    std::unique_ptr<IStatusPrompt> old;
    {
        std::lock_guard lock(mutex_);
        // The previous box ends up in old, which is destroyed when the function returns, after the
        // inner block has released the lock.
        old = std::exchange(m_pMessageBox, std::move(box));
    }
}

bool CFirmwareStatus::HasMessageBox() const {
    std::lock_guard lock(mutex_);
    return m_pMessageBox != nullptr;
}

void CFirmwareStatus::CloseMessageBox() {
    std::unique_ptr<IStatusPrompt> box;
    {
        std::lock_guard lock(mutex_);
        // The move leaves the member null, so closing again, as the destructor may do, has no
        // effect.
        box = std::move(m_pMessageBox);
    }
}

}  // namespace zt::firmware
