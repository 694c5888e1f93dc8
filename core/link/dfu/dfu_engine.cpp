#include "core/link/dfu/dfu_engine.h"

#include <algorithm>

#include "core/support/dfu_file.h"

namespace zt::link {

using platform::DfuCallResult;
using platform::DfuError;

const CStringX& CStringListX::GetNext(POSITION& pos) const {
    const std::size_t index = pos - 1;
    pos = pos < items_.size() ? pos + 1 : 0;
    return items_.at(index);
}

CStringX Device::Canonicalise(const CStringX& path, bool bUpperCase) {
    std::string text = path.str();
    if (bUpperCase)
        for (char& c : text)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

DFUTransportUSB::~DFUTransportUSB() { deinit(); }

DFUEngine::Result DFUTransportUSB::init() {
    const DfuCallResult opened = channel_.open();
    initialised_ = opened.ok();
    return DFUEngine::Result::From(opened);
}

void DFUTransportUSB::deinit() {
    if (!initialised_) return;
    initialised_ = false;
    channel_.close();
}

CStringX DFUTransportUSB::PathInternal(const CStringX& name) const {
    if (!initialised_) return {};
    return channel_.internalPath(name.str());
}

DFUEngine::Result DFUTransportCOM::BCCMDGetPS(std::uint16_t key, std::span<std::uint8_t> buffer,
                                              std::uint16_t& wordsRead) {
    wordsRead = 0;
    if (!connection_) return DFUEngine::Result::From(DfuCallResult::failure(DfuError::NotConnected, "not connected"));
    if (buffer.empty() || buffer.size() > platform::kMaxPsValueBytes)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::BadLength, "bad key length"));
    std::size_t words = 0;
    const DfuCallResult read = connection_->readPsKey(key, buffer, words);
    if (read.ok()) wordsRead = static_cast<std::uint16_t>(std::min<std::size_t>(words, (buffer.size() + 1) / 2));
    return DFUEngine::Result::From(read);
}

DFUEngine::Result DFUTransportCOM::BCCMDSetPS(std::uint16_t key, std::span<const std::uint8_t> buffer) {
    if (!connection_) return DFUEngine::Result::From(DfuCallResult::failure(DfuError::NotConnected, "not connected"));
    if (buffer.empty() || buffer.size() > platform::kMaxPsValueBytes)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::BadLength, "bad key length"));
    return DFUEngine::Result::From(connection_->writePsKey(key, buffer));
}

int DFURequestsUSB::EnumerateDevices(DFUTransportUSB& usb, CStringListX& names) {
    names.RemoveAll();
    std::vector<std::string> found;
    if (!usb.channel().listDevices(found).ok()) return 0;
    for (std::string& name : found) names.AddTail(std::move(name));
    return names.GetCount();
}

DFUEngine::Result DFURequestsUSB::ConnectDevice(DFUTransportUSB& usb, const CStringX& path,
                                                DFUTransportCOM& transport) {
    transport.connection_.reset();
    std::unique_ptr<platform::IDfuConnection> connection;
    const DfuCallResult connected = usb.channel().connect(path.str(), connection);
    if (connected.ok() && connection) transport.connection_ = std::move(connection);
    if (connected.ok() && !transport.connection_)
        return DFUEngine::Result::From(DfuCallResult::failure(DfuError::ConnectFailed, "no connection"));
    return DFUEngine::Result::From(connected);
}

// The session's reports, handed to the registered callback. The lock keeps a report and a change of callback
// apart; a report runs the callback with it held, so SetCallback returns only when no report uses the old one.
class DFUEngine::Events final : public platform::IDfuSessionEvents {
  public:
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
        const Status status{report.state, Result(report.resultCode, report.resultText), report.notification};
        std::lock_guard lock(mutex_);
        if (callback_) fn(*callback_, status);
    }

    std::mutex mutex_;
    Callback* callback_ = nullptr;
};

DFUEngine::DFUEngine(platform::IDfuChannel& channel) : channel_(channel), events_(std::make_unique<Events>()) {}

DFUEngine::~DFUEngine() { Destroy(); }

bool DFUEngine::IsDFUFileValid(const CStringX& path) {
    return support::CheckDfuFileSuffix(path.str()) == support::DfuFileCheck::kOk;
}

int DFUEngine::GetUSBDeviceNames(platform::IDfuChannel& channel, CStringListX& names) {
    names.RemoveAll();
    DFUTransportUSB usb(channel);
    if (!usb.init()) return 0;
    return DFURequestsUSB::EnumerateDevices(usb, names);
}

bool DFUEngine::CreateUSB(const CStringX& name) {
    Destroy();
    std::unique_ptr<platform::IDfuSession> session;
    const DfuCallResult made = channel_.createSession(name.str(), *events_, session);
    if (!made.ok() || !session) return false;
    session_ = std::move(session);
    return true;
}

void DFUEngine::SetCallback(Callback* callback) { events_->set(callback); }

bool DFUEngine::StartReconfigure(bool bNoReset, bool bAutoDownload, const CStringX& path) {
    return session_ && session_->startReconfigure(bNoReset, bAutoDownload, path.str()).ok();
}

bool DFUEngine::StartDownload(const CStringX& path) { return session_ && session_->startDownload(path.str()).ok(); }

bool DFUEngine::StartManifest() { return session_ && session_->startManifest().ok(); }

void DFUEngine::Destroy() {
    // The session's destructor waits for its last report.
    session_.reset();
}

}  // namespace zt::link
