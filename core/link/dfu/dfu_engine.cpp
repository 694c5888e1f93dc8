/*
 * Carries the library-style calls out on a platform DFU channel and turns its call results into
 * DFUEngine::Result. Key access runs in a fixed order: open the transport, list the names, get a
 * name's internal path, connect to it, then read or write keys. A firmware download instead needs
 * a session, made by CreateUSB, before any start call. The session's reports reach the registered
 * callback through the Events object, which outlives each session.
 */
#include "core/link/dfu/dfu_engine.h"

#include <algorithm>

#include "core/support/dfu_file.h"

namespace zt::link {

using platform::DfuCallResult;
using platform::DfuError;

std::string Device::Canonicalise(const std::string& path, bool bUpperCase) {
    std::string text = path;
    // Only a to z change, whatever the locale, so "vid_4d10" becomes "VID_4D10", the form in which
    // ParseDfuPathIds finds the marker and reads hexadecimal digits.
    if (bUpperCase)
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

DFUTransportUSB::~DFUTransportUSB() { deinit(); }

DFUEngine::Result DFUTransportUSB::init() {
    const DfuCallResult opened = channel_.open();
    // A failed open leaves the flag false, so neither deinit nor the destructor closes a channel
    // that was not opened.
    initialised_ = opened.ok();
    return DFUEngine::Result::From(opened);
}

void DFUTransportUSB::deinit() {
    // Makes a second call harmless: after an explicit deinit the destructor does not close the
    // channel again.
    if (!initialised_) return;
    initialised_ = false;
    channel_.close();
}

std::string DFUTransportUSB::PathInternal(const std::string& name) const {
    if (!initialised_) return {};
    return channel_.internalPath(name);
}

bool DFUEngine::Result::UnitUnreachable() const {
    // The unit's own refusal, and a request that was wrong before it was sent, are the only failures that tell
    // something of the unit; every other failure (a new one too) counts as no answer.
    switch (static_cast<DfuError>(code_)) {
        case DfuError::None:
        case DfuError::KeyReadFailed:
        case DfuError::KeyWriteFailed:
        case DfuError::BadLength: return false;
        // NotConnected and ConnectFailed, which this layer also produces itself, end here and
        // count as unreachable.
        default: return true;
    }
}

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(std::uint16_t key, std::span<std::uint8_t> buffer,
                                              std::uint16_t& wordsRead) {
    // Cleared before the checks, so that every failure returns a count of 0.
    wordsRead = 0;
    if (!connection_) return DFUEngine::Result::From(DfuCallResult::failure(DfuError::NotConnected, "not connected"));
    if (buffer.empty() || buffer.size() > platform::kMaxPsValueBytes)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::BadLength, "bad key length"));
    std::size_t words = 0;
    const DfuCallResult read = connection_->readPsKey(key, buffer, words);
    // The count is capped at the words the buffer can hold, an odd last byte counting as a word:
    // with 5 bytes and 4 words reported, it becomes 3.
    if (read.ok()) wordsRead = static_cast<std::uint16_t>(std::min<std::size_t>(words, (buffer.size() + 1) / 2));
    return DFUEngine::Result::From(read);
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(std::uint16_t key, std::span<const std::uint8_t> buffer) {
    if (!connection_) return DFUEngine::Result::From(DfuCallResult::failure(DfuError::NotConnected, "not connected"));
    if (buffer.empty() || buffer.size() > platform::kMaxPsValueBytes)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::BadLength, "bad key length"));
    return DFUEngine::Result::From(connection_->writePsKey(key, buffer));
}

// Does not test whether usb was initialised; a listing that the channel refuses gives 0 and an
// empty list.
int DFURequestsUSB::EnumerateDevices(DFUTransportUSB& usb, std::vector<std::string>& names) {
    names.clear();
    // A listing that fails leaves nothing behind, whatever the channel had filled in.
    std::vector<std::string> found;
    if (!usb.channel().listDevices(found).ok()) return 0;
    names = std::move(found);
    return static_cast<int>(names.size());
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(DFUTransportUSB& usb, const std::string& path,
                                                DFUTransportCOM& transport) {
    // The old connection ends before the new one is asked for, so a failed attempt does not leave
    // transport talking to the previous device.
    transport.connection_.reset();
    std::unique_ptr<platform::IDfuConnection> connection;
    const DfuCallResult connected = usb.channel().connect(path, connection);
    if (connected.ok() && connection) transport.connection_ = std::move(connection);
    // A channel may report success yet hand over no connection; that becomes a failure here, so a
    // successful result means that transport holds one.
    if (connected.ok() && !transport.connection_)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::ConnectFailed, "no connection"));
    return DFUEngine::Result::From(connected);
}

// The session's reports, handed to the registered callback. The lock keeps a report and a change of callback
// apart; a report runs the callback with it held, so SetCallback returns only when no report uses the old one.
class DFUEngine::Events final : public platform::IDfuSessionEvents {
  public:
    // The mutex is not recursive, so a callback must not change the callback from inside a report:
    // it would wait for the lock its own thread holds.
    void set(Callback* callback) {
        std::lock_guard lock(mutex_);
        callback_ = callback;
    }
    void onProgress(int value, const platform::DfuStepReport& report) override {
        deliver(report, [&](Callback& c, const Status& s) { c.OnDfuNotify1(value, s); });
    }
    void onEvent(int value, const platform::DfuStepReport& report) override {
        deliver(report, [&](Callback& c, const Status& s) { c.OnDfuNotify2(value, s); });
    }
    void onResult(int value, const platform::DfuStepReport& report) override {
        deliver(report, [&](Callback& c, const Status& s) { c.OnDfuNotify3(value, s); });
    }

  private:
    template <class Fn>
    void deliver(const platform::DfuStepReport& report, Fn&& fn) {
        // The status is built before the lock is taken, so copying the text does not hold up a
        // change of callback.
        const Status status{report.state, Result(report.resultCode, report.resultText), report.notification};
        std::lock_guard lock(mutex_);
        // With no callback registered the report is dropped, not kept for a later one.
        if (callback_) fn(*callback_, status);
    }

    std::mutex mutex_;
    Callback* callback_ = nullptr;
};

// Events is made once per engine, so a callback may be set before CreateUSB and stays registered
// when the engine is bound to another device.
DFUEngine::DFUEngine(platform::IDfuChannel& channel) : channel_(channel), events_(std::make_unique<Events>()) {}

DFUEngine::~DFUEngine() { Destroy(); }

// The check also delivers the image size, which is not needed for a yes or no.
bool DFUEngine::IsDFUFileValid(std::span<const std::uint8_t> file) {
    std::uint64_t imageSize = 0;
    return support::CheckDfuFileSuffix(file, imageSize) == support::DfuFileCheck::kOk;
}

int DFUEngine::GetUSBDeviceNames(platform::IDfuChannel& channel, std::vector<std::string>& names) {
    names.clear();
    // A transport for this call alone: its destructor closes the channel again once the names are
    // listed.
    DFUTransportUSB usb(channel);
    if (!usb.init()) return 0;
    return DFURequestsUSB::EnumerateDevices(usb, names);
}

bool DFUEngine::CreateUSB(const std::string& name) {
    // The old session is gone before the new one is requested, so a failed call leaves the engine
    // unbound rather than on the previous device.
    Destroy();
    std::unique_ptr<platform::IDfuSession> session;
    const DfuCallResult made = channel_.createSession(name, *events_, session);
    if (!made.ok() || !session) return false;
    session_ = std::move(session);
    return true;
}

void DFUEngine::SetCallback(Callback* callback) { events_->set(callback); }

bool DFUEngine::StartReconfigure(bool bNoReset, bool bAutoDownload, const std::string& path) {
    // Without a session the call is not attempted and the result is false; the other two starts
    // work the same way.
    return session_ && session_->startReconfigure(bNoReset, bAutoDownload, path).ok();
}

bool DFUEngine::StartDownload(platform::DfuFileBytes file) {
    return session_ && session_->startDownload(std::move(file)).ok();
}

bool DFUEngine::StartManifest() { return session_ && session_->startManifest().ok(); }

// Neither this nor CreateUSB may be called from inside a callback, because the session's
// destructor would wait for the very report that is running. The callback stays registered, and a
// call without a session does nothing.
void DFUEngine::Destroy() {
    // The session's destructor waits for its last report.
    session_.reset();
}

}  // namespace zt::link
