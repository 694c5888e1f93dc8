#pragma once
// Fault-injection sweeps: an operation is run once cleanly while every exchange it has with the outside world (a
// HID call, an HTTPS transfer, a read of the USB device list) is counted, then once per exchange and fault with
// that one fault injected there. Each faulted run must end within its bound, say what failed, leave the main
// window not busy and leave the stored files as they were.
//
//     class MySweep : public test::SweepCase { ... set up a fresh world whose channels report to the injector ... };
//     MySweep sweep;
//     test::RunFaultSweep(sweep);
//
// The channels below wrap the platform interfaces an operation is given: FaultyHttpsClient, FaultyUsbDeviceList,
// FaultyHid (whose handles wrap each HID call) and FaultyDfuChannel (whose connections wrap each key request).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/hid.h"
#include "platform/https.h"
#include "platform/usb_devices.h"

namespace zt::test {

enum class Fault {
    NoAnswer,  // the peer takes the request and never answers
    FailedWrite,  // the request cannot be sent
    FailedRead,  // the answer cannot be read (or breaks off)
    Unplug,  // the device (or the network) is gone from this exchange on
    CorruptAnswer,  // an answer arrives with its bytes garbled
    ShortAnswer,  // a device's answer arrives cut to its first few bytes (at most three, always fewer than all)
};
inline constexpr std::array kAllFaults{Fault::NoAnswer, Fault::FailedWrite,   Fault::FailedRead,
                                       Fault::Unplug,   Fault::CorruptAnswer, Fault::ShortAnswer};

inline const char* faultName(Fault fault) {
    switch (fault) {
        case Fault::NoAnswer: return "no answer";
        case Fault::FailedWrite: return "failed write";
        case Fault::FailedRead: return "failed read";
        case Fault::Unplug: return "unplug";
        case Fault::CorruptAnswer: return "corrupt answer";
        case Fault::ShortAnswer: return "short answer";
    }
    return "?";
}

// What an exchange does, which decides the faults that can strike it.
enum class ExchangeKind {
    Send,  // a HID write or set-feature: no answer, failed write, unplug
    Receive,  // a HID read or get-report, a USB list: no answer, failed read, unplug, corrupt or short answer
    Request,  // an HTTPS transfer, request and answer in one: every fault but a short answer (a failed read there)
};

inline bool faultApplies(ExchangeKind kind, Fault fault) {
    switch (kind) {
        case ExchangeKind::Send:
            return fault == Fault::NoAnswer || fault == Fault::FailedWrite || fault == Fault::Unplug;
        case ExchangeKind::Receive: return fault != Fault::FailedWrite;
        case ExchangeKind::Request: return fault != Fault::ShortAnswer;
    }
    return false;
}

// Counts a run's exchanges in order and strikes the armed one. Channels on several threads may report to it.
class FaultInjector {
  public:
    struct Exchange {
        ExchangeKind kind;
        std::string what;
    };

    // Counting only, from the start.
    void reset() {
        std::lock_guard lock(mutex_);
        exchanges_.clear();
        armed_.reset();
        fired_ = false;
        gone_ = false;
    }
    // Counting, with fault at exchange number step (from 0).
    void arm(int step, Fault fault) {
        reset();
        std::lock_guard lock(mutex_);
        armed_ = std::pair(step, fault);
    }

    // Each channel calls this once per exchange; the fault to apply to it, if any.
    std::optional<Fault> exchange(ExchangeKind kind, std::string what) {
        std::lock_guard lock(mutex_);
        const int step = static_cast<int>(exchanges_.size());
        exchanges_.push_back({kind, std::move(what)});
        if (!armed_ || armed_->first != step || !faultApplies(kind, armed_->second)) return std::nullopt;
        fired_ = true;
        if (armed_->second == Fault::Unplug) gone_ = true;
        return armed_->second;
    }

    // After an unplug fault: the device or the network stays away.
    bool gone() const {
        std::lock_guard lock(mutex_);
        return gone_;
    }
    bool fired() const {
        std::lock_guard lock(mutex_);
        return fired_;
    }
    std::vector<Exchange> exchanges() const {
        std::lock_guard lock(mutex_);
        return exchanges_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<Exchange> exchanges_;
    std::optional<std::pair<int, Fault>> armed_;
    bool fired_ = false;
    bool gone_ = false;
};

// Garbles an answer: every byte inverted, the length kept.
inline void corrupt(std::span<std::uint8_t> bytes) {
    for (auto& b : bytes) b = static_cast<std::uint8_t>(~b);
}

// An HTTPS client in front of another (the loopback server's, or the offline one). A silent server costs the
// stall time on the clock; a broken-off answer delivers the first half of the body.
class FaultyHttpsClient final : public platform::IHttpsClient {
  public:
    FaultyHttpsClient(platform::IHttpsClient& inner, FaultInjector& injector, platform::IClock& clock,
                      platform::IClock::duration stallTime)
        : inner_(inner), injector_(injector), clock_(clock), stallTime_(stallTime) {}

    platform::HttpsResult get(const platform::HttpsRequest& request) override {
        const auto fault = injector_.exchange(ExchangeKind::Request, "GET " + request.url);
        if (!fault && !injector_.gone()) return inner_.get(request);
        if (!fault || *fault == Fault::Unplug || *fault == Fault::FailedWrite)
            return {platform::HttpsError::AddressNotOpened, 0, 0, "network unreachable (injected)"};
        if (*fault == Fault::NoAnswer) {
            clock_.sleep(stallTime_);
            return {platform::HttpsError::AddressNotOpened, 0, 0, "timed out (injected)"};
        }

        // The real answer first, then handed on as the fault makes it.
        platform::HttpsResponseInfo info;
        bool opened = false;
        std::string body;
        platform::HttpsRequest fetch;
        fetch.url = request.url;
        fetch.cancel = request.cancel;
        fetch.totalTimeout = request.totalTimeout;
        fetch.onOpen = [&](const platform::HttpsResponseInfo& i) {
            info = i;
            opened = true;
            return true;
        };
        fetch.sink = [&](std::string_view piece) {
            body.append(piece);
            return true;
        };
        const platform::HttpsResult real = inner_.get(fetch);
        if (!real.ok() || !opened) return real;
        if (*fault == Fault::FailedRead) body.resize(body.size() / 2);
        if (*fault == Fault::CorruptAnswer) corrupt({reinterpret_cast<std::uint8_t*>(body.data()), body.size()});
        platform::HttpsResult result{platform::HttpsError::None, real.status, 0, {}};
        if (request.onOpen && !request.onOpen(info)) return {platform::HttpsError::Rejected, real.status, 0, {}};
        if (!body.empty() && request.sink && !request.sink(body))
            return {platform::HttpsError::Rejected, real.status, 0, {}};
        result.bytes = body.size();
        if (*fault == Fault::FailedRead) {
            result.error = platform::HttpsError::Transport;
            result.message = "connection reset (injected)";
        }
        return result;
    }

  private:
    platform::IHttpsClient& inner_;
    FaultInjector& injector_;
    platform::IClock& clock_;
    platform::IClock::duration stallTime_;
};

// A USB device list in front of another. No answer, a failed read and a short answer make the list unreadable;
// after an unplug it lists nothing; a corrupt answer inverts every id.
class FaultyUsbDeviceList final : public platform::IUsbDeviceList {
  public:
    FaultyUsbDeviceList(platform::IUsbDeviceList& inner, FaultInjector& injector)
        : inner_(inner), injector_(injector) {}

    bool list(std::vector<platform::UsbDeviceInfo>& out) override {
        const auto fault = injector_.exchange(ExchangeKind::Receive, "USB device list");
        out.clear();
        if (injector_.gone()) return true;
        if (fault == Fault::NoAnswer || fault == Fault::FailedRead || fault == Fault::ShortAnswer) return false;
        if (!inner_.list(out)) return false;
        if (fault == Fault::CorruptAnswer) {
            for (auto& d : out) {
                d.vendorId = static_cast<std::uint16_t>(~d.vendorId);
                d.productId = static_cast<std::uint16_t>(~d.productId);
                d.revision = static_cast<std::uint16_t>(~d.revision);
            }
        }
        return true;
    }

  private:
    platform::IUsbDeviceList& inner_;
    FaultInjector& injector_;
};

// A HID layer in front of another (the simulated bus). Every call on an opened handle is one exchange; opening and
// listing are not faulted; a lost answer costs the read's time-out on clock. A read that waits for an answer is
// named "read", one that only takes what is already there (time-out 0) "poll". unplug is called on the unplug fault
// (for the simulated bus: SimUsbBus::unplug of the device), after which every call fails as on a device that is
// gone.
class FaultyHid final : public platform::IHid {
  public:
    FaultyHid(platform::IHid& inner, FaultInjector& injector, platform::IClock& clock, std::function<void()> unplug)
        : inner_(inner), injector_(injector), clock_(clock), unplug_(std::move(unplug)) {}

    std::vector<platform::HidDeviceInfo> enumerate(std::uint16_t vendorId = 0, std::uint16_t productId = 0) override {
        return inner_.enumerate(vendorId, productId);
    }
    platform::HidOpenResult openDevice(const std::string& path) override {
        auto opened = inner_.openDevice(path);
        if (!opened) return opened;
        return {std::make_unique<Handle>(*this, std::move(opened.handle), path), {}};
    }

  private:
    class Handle final : public platform::IHidDevice {
      public:
        Handle(FaultyHid& owner, platform::HidHandle inner, std::string path)
            : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}

        int write(std::span<const std::uint8_t> data) override { return send("write", data, false); }
        int setFeatureReport(std::span<const std::uint8_t> data) override { return send("set feature", data, true); }
        int read(std::span<std::uint8_t> data, int timeoutMs) override {
            const auto fault =
                owner_.injector_.exchange(ExchangeKind::Receive, (timeoutMs > 0 ? "read " : "poll ") + path_);
            if (!fault) return inner_->read(data, timeoutMs);
            if (*fault == Fault::NoAnswer) {
                // The answer is lost: it is taken and dropped, and the caller waits out its time-out.
                std::vector<std::uint8_t> lost(data.size());
                inner_->read(lost, 0);
                owner_.clock_.sleep(std::chrono::milliseconds(timeoutMs));
                return 0;
            }
            return receive(
                *fault, [&](std::span<std::uint8_t> d) { return inner_->read(d, timeoutMs); }, data);
        }
        int getInputReport(std::span<std::uint8_t> data) override {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Receive, "get input report " + path_);
            if (!fault) return inner_->getInputReport(data);
            return receive(
                *fault, [&](std::span<std::uint8_t> d) { return inner_->getInputReport(d); }, data);
        }
        int getFeatureReport(std::span<std::uint8_t> data) override {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Receive, "get feature report " + path_);
            if (!fault) return inner_->getFeatureReport(data);
            return receive(
                *fault, [&](std::span<std::uint8_t> d) { return inner_->getFeatureReport(d); }, data);
        }

      private:
        int send(const char* what, std::span<const std::uint8_t> data, bool feature) {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Send, std::string(what) + " " + path_);
            if (!fault) return feature ? inner_->setFeatureReport(data) : inner_->write(data);
            if (*fault == Fault::Unplug) {
                owner_.unplug_();
                return -1;
            }
            if (*fault == Fault::FailedWrite) return -1;
            // No answer: the device takes the report, and what it answers is lost.
            const int sent = feature ? inner_->setFeatureReport(data) : inner_->write(data);
            std::vector<std::uint8_t> lost(64);
            while (inner_->read(lost, 0) > 0) {}
            return sent;
        }
        template <typename Call>
        int receive(Fault fault, Call call, std::span<std::uint8_t> data) {
            if (fault == Fault::Unplug) {
                owner_.unplug_();
                return -1;
            }
            if (fault == Fault::FailedRead || fault == Fault::NoAnswer) {
                // The answer is taken and lost.
                std::vector<std::uint8_t> lost(data.begin(), data.end());
                call(std::span(lost));
                return -1;
            }
            const int n = call(data);
            if (fault == Fault::ShortAnswer) {
                // A bare status where the whole report was due: the rest never arrives.
                if (n <= 0) return n;
                const int cut = std::min(n - 1, 3);
                std::fill(data.begin() + cut, data.end(), std::uint8_t{0});
                return cut;
            }
            // The report id stays; the rest is garbled.
            if (n > 1) corrupt(data.subspan(1, static_cast<std::size_t>(n) - 1));
            return n;
        }

        FaultyHid& owner_;
        platform::HidHandle inner_;
        std::string path_;
    };

    platform::IHid& inner_;
    FaultInjector& injector_;
    platform::IClock& clock_;
    std::function<void()> unplug_;
};

// The chip vendor's DFU channel in front of another (the simulated one). Listing the devices, connecting and every
// key request are exchanges; opening and closing the channel are not. A key request that gets no answer costs
// answerTime on clock and fails; a short answer returns fewer words than the key holds; a corrupt one inverts the
// value's bytes. unplug is called on the unplug fault (for the simulator: SimDfuChannel::unplug of the unit), after
// which every call fails as on a unit that is gone.
//
// A download session's start calls are exchanges too (a request: the call fails, or is taken and never answered,
// or the unit goes), and so is every report the session delivers (an answer: it is lost, or arrives with its step
// failed and its event code garbled). After a start call that got no answer, or once the unit is gone, the session
// reports nothing more. Reports arrive on the session's threads; a sweep counts them in a fixed order as long as
// the operation waits for each step's reports before it starts the next step.
class FaultyDfuChannel final : public platform::IDfuChannel {
  public:
    FaultyDfuChannel(platform::IDfuChannel& inner, FaultInjector& injector, platform::IClock& clock,
                     std::function<void()> unplug, platform::IClock::duration answerTime = std::chrono::seconds(1))
        : inner_(inner), injector_(injector), clock_(clock), unplug_(std::move(unplug)), answerTime_(answerTime) {}

    platform::DfuCallResult open() override { return inner_.open(); }
    void close() override { inner_.close(); }
    platform::DfuCallResult listDevices(std::vector<std::string>& names) override {
        const auto fault = injector_.exchange(ExchangeKind::Receive, "DFU device list");
        names.clear();
        if (fault == Fault::Unplug) unplug_();
        if (fault == Fault::NoAnswer || fault == Fault::FailedRead || fault == Fault::ShortAnswer)
            return injected(platform::DfuError::Unavailable, fault == Fault::NoAnswer);
        const auto listed = inner_.listDevices(names);
        if (fault == Fault::CorruptAnswer)
            for (auto& name : names) std::reverse(name.begin(), name.end());
        return listed;
    }
    std::string internalPath(const std::string& name) override { return inner_.internalPath(name); }
    platform::DfuCallResult connect(const std::string& path,
                                    std::unique_ptr<platform::IDfuConnection>& connection) override {
        const auto fault = injector_.exchange(ExchangeKind::Send, "DFU connect " + path);
        connection.reset();
        if (gone(fault)) return injected(platform::DfuError::DeviceGone, false);
        if (fault) return injected(platform::DfuError::ConnectFailed, fault == Fault::NoAnswer);
        std::unique_ptr<platform::IDfuConnection> inner;
        const auto connected = inner_.connect(path, inner);
        if (inner) connection = std::make_unique<Connection>(*this, std::move(inner), path);
        return connected;
    }

    platform::DfuCallResult createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                          std::unique_ptr<platform::IDfuSession>& session) override {
        session.reset();
        auto faulty = std::make_unique<Session>(*this, name, events);
        std::unique_ptr<platform::IDfuSession> inner;
        const auto made = inner_.createSession(name, *faulty, inner);
        if (!made.ok() || !inner) return made;
        faulty->bind(std::move(inner));
        session = std::move(faulty);
        return made;
    }

  private:
    // Stands between the session and its reports; destroyed after the inner session, whose destructor waits for
    // its last report.
    class Session final : public platform::IDfuSession, public platform::IDfuSessionEvents {
      public:
        Session(FaultyDfuChannel& owner, std::string name, platform::IDfuSessionEvents& events)
            : owner_(owner), name_(std::move(name)), events_(events) {}
        ~Session() override { inner_.reset(); }
        void bind(std::unique_ptr<platform::IDfuSession> inner) { inner_ = std::move(inner); }

        platform::DfuCallResult startReconfigure(bool bNoReset, bool bAutoDownload, const std::string& path) override {
            return start("DFU reconfigure", [&] { return inner_->startReconfigure(bNoReset, bAutoDownload, path); });
        }
        platform::DfuCallResult startDownload(platform::DfuFileBytes file) override {
            return start("DFU download", [&] { return inner_->startDownload(std::move(file)); });
        }
        platform::DfuCallResult startManifest() override {
            return start("DFU manifest", [&] { return inner_->startManifest(); });
        }

        void onProgress(int value, const platform::DfuStepReport& report) override {
            if (auto r = pass("progress", report)) events_.onProgress(value, *r);
        }
        void onEvent(int value, const platform::DfuStepReport& report) override {
            if (auto r = pass("event", report)) events_.onEvent(value, *r);
        }
        void onResult(int value, const platform::DfuStepReport& report) override {
            if (auto r = pass("result", report)) events_.onResult(value, *r);
        }

      private:
        template <class Call>
        platform::DfuCallResult start(const char* what, Call call) {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Request, std::string(what) + " " + name_);
            if (owner_.gone(fault)) return owner_.injected(platform::DfuError::DeviceGone, false);
            if (fault == Fault::FailedWrite || fault == Fault::FailedRead || fault == Fault::CorruptAnswer)
                return owner_.injected(platform::DfuError::ConnectFailed, false);
            if (fault == Fault::NoAnswer) silent_ = true;
            return call();
        }
        std::optional<platform::DfuStepReport> pass(const char* kind, platform::DfuStepReport report) {
            if (silent_ || owner_.injector_.gone()) return std::nullopt;
            const auto fault = owner_.injector_.exchange(
                ExchangeKind::Receive, std::string("DFU ") + kind + " " + std::to_string(report.state) + "/" +
                                           std::to_string(report.notification) + " " + name_);
            if (fault == Fault::Unplug) owner_.unplug_();
            if (fault && fault != Fault::CorruptAnswer) return std::nullopt;
            if (fault == Fault::CorruptAnswer) {
                report.resultCode = report.resultCode == 0 ? platform::kDfuResultTransferFailed : 0;
                report.notification = ~report.notification;
            }
            return report;
        }

        FaultyDfuChannel& owner_;
        const std::string name_;
        platform::IDfuSessionEvents& events_;
        std::unique_ptr<platform::IDfuSession> inner_;
        std::atomic<bool> silent_{false};
    };

    class Connection final : public platform::IDfuConnection {
      public:
        Connection(FaultyDfuChannel& owner, std::unique_ptr<platform::IDfuConnection> inner, std::string path)
            : owner_(owner), inner_(std::move(inner)), path_(std::move(path)) {}

        platform::DfuCallResult readPsKey(std::uint16_t key, std::span<std::uint8_t> value,
                                          std::size_t& wordsRead) override {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Receive, "read key " + hex(key) + " " + path_);
            wordsRead = 0;
            if (owner_.gone(fault)) return owner_.injected(platform::DfuError::DeviceGone, false);
            if (fault == Fault::NoAnswer) return owner_.injected(platform::DfuError::NoAnswer, true);
            if (fault == Fault::FailedRead) return owner_.injected(platform::DfuError::KeyReadFailed, false);
            const auto read = inner_->readPsKey(key, value, wordsRead);
            if (!read.ok() || !fault) return read;
            if (fault == Fault::ShortAnswer) {
                // The first word at most, always fewer than the key holds.
                const std::size_t words = wordsRead > 1 ? 1 : 0;
                std::fill(value.begin() + static_cast<std::ptrdiff_t>(std::min(value.size(), words * 2)),
                          value.end(), std::uint8_t{0});
                wordsRead = words;
            } else {
                corrupt(value.first(std::min(value.size(), wordsRead * 2)));
            }
            return read;
        }
        platform::DfuCallResult writePsKey(std::uint16_t key, std::span<const std::uint8_t> value) override {
            const auto fault = owner_.injector_.exchange(ExchangeKind::Send, "write key " + hex(key) + " " + path_);
            if (owner_.gone(fault)) return owner_.injected(platform::DfuError::DeviceGone, false);
            if (fault == Fault::FailedWrite) return owner_.injected(platform::DfuError::KeyWriteFailed, false);
            if (fault == Fault::NoAnswer) {
                // The unit takes the value; its confirmation is lost.
                inner_->writePsKey(key, value);
                return owner_.injected(platform::DfuError::NoAnswer, true);
            }
            return inner_->writePsKey(key, value);
        }

      private:
        static std::string hex(std::uint16_t key) {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            std::string text = "0x0000";
            for (int i = 0; i < 4; ++i) text[static_cast<std::size_t>(5 - i)] = kDigits[(key >> (4 * i)) & 0xF];
            return text;
        }

        FaultyDfuChannel& owner_;
        std::unique_ptr<platform::IDfuConnection> inner_;
        std::string path_;
    };

    // True once the unit is gone: on the unplug fault (which takes it away) and on every call after it.
    bool gone(std::optional<Fault> fault) {
        if (fault == Fault::Unplug) unplug_();
        return fault == Fault::Unplug || injector_.gone();
    }
    platform::DfuCallResult injected(platform::DfuError error, bool silent) const {
        if (silent) clock_.sleep(answerTime_);
        return platform::DfuCallResult::failure(error, silent ? "no answer (injected)" : "injected fault");
    }

    platform::IDfuChannel& inner_;
    FaultInjector& injector_;
    platform::IClock& clock_;
    std::function<void()> unplug_;
    platform::IClock::duration answerTime_;
};

// Every regular file below the folders with its bytes.
inline std::map<std::filesystem::path, std::string> snapshotFiles(const std::vector<std::filesystem::path>& folders) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& folder : folders) {
        std::error_code ec;
        if (!std::filesystem::exists(folder, ec)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files[entry.path()] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    return files;
}

// One operation under a sweep. The runner calls setUp before every run, so each run starts from the same world.
class SweepCase {
  public:
    virtual ~SweepCase() = default;
    // A fresh world whose channels report to injector.
    virtual void setUp(FaultInjector& injector) = 0;
    // The whole operation, to its end.
    virtual void run() = 0;
    // Time the run took on the world's clock, and the most it may take.
    virtual platform::IClock::duration elapsed() = 0;
    virtual platform::IClock::duration bound() = 0;
    // The outcome of the clean run, and of a run with one fault (the failure it reports, in the user's language).
    virtual void checkClean() = 0;
    virtual void checkFaulted(Fault fault, int step, const FaultInjector::Exchange& exchange) = 0;
    // The main window's busy state after a run.
    virtual bool busy() = 0;
    // Folders of stored files that no faulted run may change.
    virtual std::vector<std::filesystem::path> storedFolders() = 0;
    virtual void tearDown() {}
};

// Runs c cleanly, then once per exchange of the clean run and fault of faults that can strike it. Returns the
// number of faulted runs.
inline int RunFaultSweep(SweepCase& c, std::span<const Fault> faults = kAllFaults) {
    FaultInjector injector;
    c.setUp(injector);
    c.run();
    const auto clean = injector.exchanges();
    {
        SCOPED_TRACE("clean run");
        EXPECT_FALSE(clean.empty()) << "the operation has no exchange to fault";
        EXPECT_LE(c.elapsed(), c.bound());
        EXPECT_FALSE(c.busy());
        c.checkClean();
    }
    c.tearDown();

    int runs = 0;
    for (int step = 0; step < static_cast<int>(clean.size()); ++step) {
        for (Fault fault : faults) {
            if (!faultApplies(clean[static_cast<std::size_t>(step)].kind, fault)) continue;
            SCOPED_TRACE(std::string(faultName(fault)) + " at exchange " + std::to_string(step) + " (" +
                         clean[static_cast<std::size_t>(step)].what + ")");
            injector.arm(step, fault);
            c.setUp(injector);
            const auto before = snapshotFiles(c.storedFolders());
            c.run();
            ++runs;
            EXPECT_TRUE(injector.fired()) << "the run took another path before this exchange";
            EXPECT_LE(c.elapsed(), c.bound());
            EXPECT_FALSE(c.busy());
            c.checkFaulted(fault, step, clean[static_cast<std::size_t>(step)]);
            EXPECT_EQ(snapshotFiles(c.storedFolders()), before) << "stored files changed";
            c.tearDown();
        }
    }
    return runs;
}

}  // namespace zt::test
