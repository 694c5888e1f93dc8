/*
 * Simulates a DFU channel whose units keep a key store in memory and can go through a scripted
 * firmware update. The channel finds a unit by path for a connection, which reads and writes keys,
 * and by name for a session, which runs reconfigure, download and manifest on worker threads and
 * reports through IDfuSessionEvents. The unit's update plan decides at which stage a step fails
 * and how, and the unit logs requests, writes and steps. Channel and unit have a mutex each: the
 * channel may call into a unit while holding its own, and a unit releases its own before it calls
 * a read or write hook or the USB mirror.
 */
#include "sim/sim_dfu_channel.h"

#include <algorithm>
#include <cstdio>

namespace zt::sim {

using platform::DfuCallResult;
using platform::DfuError;

namespace {

// Builds a Windows-style device path. The serial keeps units with equal ids apart: serial 1 gives
// "6&2a1c9f4&0&2" in the middle part. As the product id is part of the path, the path changes
// whenever the id does.
std::string makePath(std::uint16_t vendorId, std::uint16_t productId, int serial) {
    char text[128];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_%04x&pid_%04x#6&%x&0&%d#{a5dcbf10-6530-11d2-901f-00c04fb951ed}",
                  vendorId, productId, 0x2A1C9F3 + serial, serial + 1);
    return text;
}

DfuCallResult noAnswer() { return DfuCallResult::failure(DfuError::NoAnswer, "the unit did not answer in time"); }

// A connection lives no longer than the channel that made it.
class SimDfuConnection final : public platform::IDfuConnection {
  public:
    SimDfuConnection(const SimDfuChannel& channel, std::shared_ptr<SimDfuUnit> unit)
        : channel_(channel), unit_(std::move(unit)) {}

    DfuCallResult readPsKey(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) override {
        // Cleared before the check so that a refused read also reports zero words.
        wordsRead = 0;
        if (const auto refused = usable(); !refused.ok()) return refused;
        return unit_->read(key, value, wordsRead);
    }

    DfuCallResult writePsKey(std::uint16_t key, std::span<const std::uint8_t> value) override {
        // The hook runs ahead of the check, so a hook that unplugs the unit or closes the channel
        // makes this very write fail. A write refused here does not reach the unit's request log.
        unit_->beforeWrite(key);
        if (const auto refused = usable(); !refused.ok()) return refused;
        return unit_->write(key, value);
    }

  private:
    // A closed channel is reported ahead of a missing unit. Presence is checked by object, not by
    // path, so a connection survives a change of product id and works again once the same unit is
    // replugged.
    DfuCallResult usable() const {
        if (!channel_.isOpen()) return DfuCallResult::failure(DfuError::NotInitialised, "channel closed");
        if (!channel_.present(unit_.get())) return DfuCallResult::failure(DfuError::DeviceGone, "unit unplugged");
        return DfuCallResult::success();
    }

    const SimDfuChannel& channel_;
    std::shared_ptr<SimDfuUnit> unit_;
};

// One unit's download session. Each step runs on a thread of its own, which the next step (and the destructor)
// joins first, and reports from there.
class SimDfuSession final : public platform::IDfuSession {
  public:
    SimDfuSession(SimDfuChannel& channel, std::shared_ptr<SimDfuUnit> unit, platform::IDfuSessionEvents& events)
        : channel_(channel), unit_(std::move(unit)), events_(events) {}
    ~SimDfuSession() override { join(); }

    // Puts the unit into DFU mode after the planned number of waiting reports. The step is noted
    // before the fault is looked at, so a refused start shows up in updateSteps() too. With a
    // silent or failing fault the worker returns before it touches the unit, which then keeps its
    // application id and stays connectable.
    DfuCallResult startReconfigure(bool, bool, const std::string&) override {
        join();
        unit_->noteUpdateStep("reconfigure");
        const auto fault = faultAt(SimDfuStage::kDetach);
        if (fault && fault->fault == SimDfuFault::kRefuseStart) return refused();
        if (!channel_.present(unit_.get())) return DfuCallResult::failure(DfuError::DeviceGone, "unit unplugged");
        const int waits = unit_->updatePlan().waitReports;
        run([this, fault, waits] {
            for (int i = 0; i < waits; ++i) event(platform::kDfuEventWaitingForUnit, platform::kDfuSessionReconfiguring);
            if (fault && fault->fault == SimDfuFault::kSilent) return;
            if (fault && fault->fault == SimDfuFault::kFailResult) {
                // A result code of 0 in the plan selects the usual code for this stage; the other
                // steps do the same.
                result(platform::kDfuSessionReconfiguring, fault->resultCode ? fault->resultCode
                                                                             : platform::kDfuResultNoDfuDevice);
                return;
            }
            // Connections are switched off before the id changes, because setProductId() tells the
            // USB mirror, and whoever reacts to the new id must already be refused by connect().
            unit_->setConnectable(false);
            // Bit 15 marks DFU mode: 0x4210 becomes 0xC210. restart() clears the bit again.
            unit_->setProductId(static_cast<std::uint16_t>(unit_->productId() | 0x8000));
            event(platform::kDfuEventUnitInDfuMode, platform::kDfuSessionReconfiguring);
            result(platform::kDfuSessionReconfigured, platform::kDfuResultOk);
        });
        return DfuCallResult::success();
    }

    DfuCallResult startDownload(platform::DfuFileBytes file) override {
        join();
        unit_->noteUpdateStep("download");
        const auto fault = faultAt(SimDfuStage::kBlock);
        if (fault && fault->fault == SimDfuFault::kRefuseStart) return refused();
        if (!file) return DfuCallResult::failure(DfuError::BadLength, "no file");
        // At least 1, since the block count below divides by it.
        const std::size_t blockSize = std::max<std::size_t>(1, unit_->updatePlan().blockSize);
        run([this, fault, file = std::move(file), blockSize] {
            const std::vector<std::uint8_t>& bytes = *file;
            // Rounds up, with one block even for an empty file. 2500 bytes in blocks of 1024 make
            // 3 blocks, reported as 33, 66 and 100 percent.
            const std::size_t blocks = std::max<std::size_t>(1, (bytes.size() + blockSize - 1) / blockSize);
            for (std::size_t k = 0; k < blocks; ++k) {
                // A fault at block k ends the download after k progress reports, with a result for
                // kFailResult and without one for the other kinds. A block number past the last
                // block is not reached, so the download then succeeds.
                if (fault && static_cast<std::size_t>(fault->block) == k) {
                    if (fault->fault == SimDfuFault::kFailResult)
                        result(platform::kDfuSessionReconfigured,
                               fault->resultCode ? fault->resultCode : platform::kDfuResultTransferFailed);
                    return;
                }
                platform::DfuStepReport report;
                report.state = platform::kDfuSessionReconfigured;
                events_.onProgress(static_cast<int>((k + 1) * 100 / blocks), report);
            }
            // Stored ahead of the result, so that a listener told of success can already read
            // downloaded(), and for restart(), which may derive the new firmware from these bytes.
            unit_->setDownloaded(bytes);
            result(platform::kDfuSessionDownloaded, platform::kDfuResultOk);
        });
        return DfuCallResult::success();
    }

    // Restarts the unit with its new firmware. A manifest fault stops the step before the restart
    // and leaves the unit in DFU mode; a reconnect fault acts after it, so the unit has already
    // restarted when the failure or the silence follows.
    DfuCallResult startManifest() override {
        join();
        unit_->noteUpdateStep("manifest");
        const auto manifest = faultAt(SimDfuStage::kManifest);
        const auto reconnect = faultAt(SimDfuStage::kReconnect);
        if (manifest && manifest->fault == SimDfuFault::kRefuseStart) return refused();
        run([this, manifest, reconnect] {
            if (manifest && manifest->fault == SimDfuFault::kSilent) return;
            if (manifest && manifest->fault == SimDfuFault::kFailResult) {
                result(platform::kDfuSessionDownloaded,
                       manifest->resultCode ? manifest->resultCode : platform::kDfuResultManifestFailed);
                return;
            }
            event(platform::kDfuEventManifesting, platform::kDfuSessionDownloaded);
            const bool comesBack = !(reconnect && reconnect->fault == SimDfuFault::kNeverBack);
            // Taken off the channel before the restart, so the unit is no longer listed when the
            // USB mirror hears that it has gone. With kNeverBack the success result and the
            // finished event are still sent.
            if (!comesBack) channel_.unplug(unit_);
            unit_->restart(comesBack);
            if (reconnect && reconnect->fault == SimDfuFault::kSilent) return;
            if (reconnect && reconnect->fault == SimDfuFault::kFailResult) {
                result(platform::kDfuSessionManifested,
                       reconnect->resultCode ? reconnect->resultCode : platform::kDfuResultManifestFailed);
                return;
            }
            result(platform::kDfuSessionManifested, platform::kDfuResultOk);
            event(platform::kDfuEventFinished, platform::kDfuSessionManifested);
        });
        return DfuCallResult::success();
    }

  private:
    // The plan holds at most one fault, so a step asks for its own stage and runs normally when
    // the fault belongs to another. The result is a copy taken before the worker starts, and
    // changing the plan's fault later does not affect a step under way.
    std::optional<SimDfuFaultPlan> faultAt(SimDfuStage stage) const {
        const auto fault = unit_->updatePlan().fault;
        if (!fault || fault->stage != stage) return std::nullopt;
        return fault;
    }
    static DfuCallResult refused() { return DfuCallResult::failure(DfuError::ConnectFailed, "step refused"); }
    void event(int code, int state) {
        platform::DfuStepReport report;
        report.state = state;
        report.notification = code;
        events_.onEvent(0, report);
    }
    void result(int state, int code) {
        platform::DfuStepReport report;
        report.state = state;
        report.resultCode = code;
        report.resultText = code == platform::kDfuResultOk ? "" : "simulated step failure";
        events_.onResult(0, report);
    }
    // Needs join() first, because assigning to a thread that is still joinable terminates the
    // program. The step is counted on the caller's thread, so a waitIdle() right after the start
    // cannot miss it, and it is counted as ended after its last report.
    template <class Fn>
    void run(Fn fn) {
        channel_.stepStarted();
        worker_ = std::thread([this, fn = std::move(fn)] {
            fn();
            channel_.stepEnded();
        });
    }
    // Reports arrive on the worker thread, so a listener must not start the next step or destroy
    // the session from inside one: the thread would be joining itself.
    void join() {
        if (worker_.joinable()) worker_.join();
    }

    SimDfuChannel& channel_;
    std::shared_ptr<SimDfuUnit> unit_;
    platform::IDfuSessionEvents& events_;
    std::thread worker_;
};

}  // namespace

SimDfuUnit::SimDfuUnit(std::string name, std::uint16_t vendorId, std::uint16_t productId, int serial)
    : name_(std::move(name)),
      vendorId_(vendorId),
      serial_(serial),
      productId_(productId),
      path_(makePath(vendorId, productId, serial)) {}

std::uint16_t SimDfuUnit::productId() const {
    std::lock_guard guard(mutex_);
    return productId_;
}

std::string SimDfuUnit::internalPath() const {
    std::lock_guard guard(mutex_);
    return path_;
}

void SimDfuUnit::setProductId(std::uint16_t productId) {
    std::function<void(std::uint16_t)> mirror;
    {
        std::lock_guard guard(mutex_);
        productId_ = productId;
        path_ = makePath(vendorId_, productId, serial_);
        mirror = usbMirror_;
    }
    // Called on a copy after the lock is released, so the mirror may ask the unit for its id or
    // path without deadlocking.
    if (mirror) mirror(productId);
}

// Product id 0 tells the mirror that the device is gone from the bus. The unit's own id and path
// stay as they are, and it remains listed on the channel until unplug().
void SimDfuUnit::leaveUsb() {
    std::function<void(std::uint16_t)> mirror;
    {
        std::lock_guard guard(mutex_);
        mirror = usbMirror_;
    }
    if (mirror) mirror(0);
}

void SimDfuUnit::setUsbMirror(std::function<void(std::uint16_t productId)> mirror) {
    std::lock_guard guard(mutex_);
    usbMirror_ = std::move(mirror);
}

void SimDfuUnit::setUpdatePlan(SimDfuUpdatePlan plan) {
    std::lock_guard guard(mutex_);
    plan_ = std::move(plan);
}

SimDfuUpdatePlan SimDfuUnit::updatePlan() const {
    std::lock_guard guard(mutex_);
    return plan_;
}

std::vector<std::uint8_t> SimDfuUnit::downloaded() const {
    std::lock_guard guard(mutex_);
    return downloaded_;
}

void SimDfuUnit::setDownloaded(std::vector<std::uint8_t> bytes) {
    std::lock_guard guard(mutex_);
    downloaded_ = std::move(bytes);
}

std::vector<std::string> SimDfuUnit::updateSteps() const {
    std::lock_guard guard(mutex_);
    return updateSteps_;
}

void SimDfuUnit::noteUpdateStep(std::string step) {
    std::lock_guard guard(mutex_);
    updateSteps_.push_back(std::move(step));
}

// Brings the unit back in application mode, connectable and under its old id and path. This also
// happens when it does not come back, where the mirror gets 0 instead of the id; a later replug()
// then lists a unit that can be connected to.
void SimDfuUnit::restart(bool comesBack) {
    std::function<void(std::uint16_t)> mirror;
    std::uint16_t application = 0;
    {
        std::lock_guard guard(mutex_);
        std::optional<std::array<std::uint8_t, 4>> firmware = plan_.newFirmware;
        // A firmware fixed in the plan comes first, then one worked out from the downloaded bytes;
        // with neither, the stored key keeps its old value. The plan's function runs under the
        // unit's lock, so it must work from the bytes alone and not call the unit.
        if (!firmware && plan_.firmwareOfDownload && !downloaded_.empty()) firmware = plan_.firmwareOfDownload(downloaded_);
        if (firmware) keys_[0x02A4] = std::vector<std::uint8_t>(firmware->begin(), firmware->end());
        application = static_cast<std::uint16_t>(productId_ & 0x7FFF);
        productId_ = application;
        path_ = makePath(vendorId_, application, serial_);
        connectable_ = true;
        mirror = usbMirror_;
    }
    if (mirror) mirror(comesBack ? application : 0);
}

void SimDfuUnit::setConnectable(bool connectable) {
    std::lock_guard guard(mutex_);
    connectable_ = connectable;
}

bool SimDfuUnit::connectable() const {
    std::lock_guard guard(mutex_);
    return connectable_;
}

int SimDfuUnit::connections() const {
    std::lock_guard guard(mutex_);
    return connections_;
}

void SimDfuUnit::setKey(std::uint16_t key, std::vector<std::uint8_t> value) {
    std::lock_guard guard(mutex_);
    keys_[key] = std::move(value);
}

// Stores each word low byte first: 0x0312 becomes the bytes 12 03.
void SimDfuUnit::setKeyWords(std::uint16_t key, const std::vector<std::uint16_t>& words) {
    std::vector<std::uint8_t> bytes;
    for (std::uint16_t word : words) {
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    setKey(key, std::move(bytes));
}

void SimDfuUnit::setKeyText(std::uint16_t key, const std::string& text) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // The terminating zero is part of the value, so "AB" takes 3 bytes and is read back as 2
    // words.
    bytes.push_back(0);
    setKey(key, std::move(bytes));
}

void SimDfuUnit::eraseKey(std::uint16_t key) {
    std::lock_guard guard(mutex_);
    keys_.erase(key);
}

bool SimDfuUnit::hasKey(std::uint16_t key) const {
    std::lock_guard guard(mutex_);
    return keys_.count(key) != 0;
}

// Returns an empty value both for a missing key and for one stored empty; hasKey() tells them
// apart.
std::vector<std::uint8_t> SimDfuUnit::key(std::uint16_t key) const {
    std::lock_guard guard(mutex_);
    const auto found = keys_.find(key);
    return found == keys_.end() ? std::vector<std::uint8_t>{} : found->second;
}

std::map<std::uint16_t, std::vector<std::uint8_t>> SimDfuUnit::store() const {
    std::lock_guard guard(mutex_);
    return keys_;
}

void SimDfuUnit::setReadFails(std::uint16_t key, bool fails) {
    std::lock_guard guard(mutex_);
    if (fails) failingReads_.insert(key);
    else failingReads_.erase(key);
}

void SimDfuUnit::setWriteFails(std::uint16_t key, bool fails) {
    std::lock_guard guard(mutex_);
    if (fails) failingWrites_.insert(key);
    else failingWrites_.erase(key);
}

// A dropped write reports success and appears in writes(), but the store keeps the old value, so a
// caller notices it by reading back.
void SimDfuUnit::setWriteDropped(std::uint16_t key, bool dropped) {
    std::lock_guard guard(mutex_);
    if (dropped) droppedWrites_.insert(key);
    else droppedWrites_.erase(key);
}

std::vector<SimDfuUnit::Write> SimDfuUnit::writes() const {
    std::lock_guard guard(mutex_);
    return writes_;
}

void SimDfuUnit::clearWrites() {
    std::lock_guard guard(mutex_);
    writes_.clear();
}

// Filters the request log, which is filled before any check, so failed and unanswered reads are
// included.
std::vector<std::uint16_t> SimDfuUnit::reads() const {
    std::lock_guard guard(mutex_);
    std::vector<std::uint16_t> keys;
    for (const Request& request : requests_)
        if (request.kind == 'R') keys.push_back(request.key);
    return keys;
}

std::vector<SimDfuUnit::Request> SimDfuUnit::requests() const {
    std::lock_guard guard(mutex_);
    return requests_;
}

void SimDfuUnit::setAfterRead(std::function<void(std::uint16_t key)> action) {
    std::lock_guard guard(mutex_);
    afterRead_ = std::move(action);
}

void SimDfuUnit::setBeforeWrite(std::function<void(std::uint16_t key)> action) {
    std::lock_guard guard(mutex_);
    beforeWrite_ = std::move(action);
}

void SimDfuUnit::beforeWrite(std::uint16_t key) {
    std::function<void(std::uint16_t)> action;
    {
        std::lock_guard guard(mutex_);
        action = beforeWrite_;
    }
    if (action) action(key);
}

void SimDfuUnit::setSilent(bool silent) {
    std::lock_guard guard(mutex_);
    silent_ = silent;
}

// The answer is complete before the hook runs, so a hook that changes the key affects the next
// read and not this one. It runs after failed reads as well, and without the lock, so it may call
// the unit's setters.
DfuCallResult SimDfuUnit::read(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) {
    const DfuCallResult result = answerRead(key, value, wordsRead);
    std::function<void(std::uint16_t)> afterRead;
    {
        std::lock_guard guard(mutex_);
        afterRead = afterRead_;
    }
    if (afterRead) afterRead(key);
    return result;
}

DfuCallResult SimDfuUnit::answerRead(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) {
    std::lock_guard guard(mutex_);
    requests_.push_back({'R', key});
    wordsRead = 0;
    if (silent_) return noAnswer();
    if (value.empty() || value.size() > platform::kMaxPsValueBytes)
        return DfuCallResult::failure(DfuError::BadLength, "bad length");
    const auto found = keys_.find(key);
    if (found == keys_.end() || failingReads_.count(key) != 0)
        return DfuCallResult::failure(DfuError::KeyReadFailed, "key not readable");
    // A value longer than the buffer is cut without an error, and a shorter one is padded with
    // zeros. A stored value of 5 bytes read into 8 gives 3 words with the last three bytes zero;
    // read into 4 bytes it gives 2 words.
    const std::size_t n = std::min(value.size(), found->second.size());
    std::fill(value.begin(), value.end(), std::uint8_t{0});
    std::copy_n(found->second.begin(), n, value.begin());
    wordsRead = (n + 1) / 2;
    return DfuCallResult::success();
}

DfuCallResult SimDfuUnit::write(std::uint16_t key, std::span<const std::uint8_t> value) {
    std::lock_guard guard(mutex_);
    requests_.push_back({'W', key});
    if (silent_) return noAnswer();
    if (value.empty() || value.size() > platform::kMaxPsValueBytes)
        return DfuCallResult::failure(DfuError::BadLength, "bad length");
    // Checked before the write is logged, so a failing key leaves a trace in requests() but not in
    // writes().
    if (failingWrites_.count(key) != 0) return DfuCallResult::failure(DfuError::KeyWriteFailed, "key not writable");
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    writes_.push_back({key, bytes});
    if (droppedWrites_.count(key) == 0) keys_[key] = std::move(bytes);
    return DfuCallResult::success();
}

// Testing and counting under one lock keeps connections() at the number accepted; refused attempts
// are not counted.
bool SimDfuUnit::acceptConnection() {
    std::lock_guard guard(mutex_);
    if (!connectable_) return false;
    ++connections_;
    return true;
}

std::shared_ptr<SimDfuUnit> SimDfuChannel::addUnit(std::uint16_t vendorId, std::uint16_t productId) {
    std::lock_guard guard(mutex_);
    const int serial = nextSerial_++;
    // The name comes from the serial and not from the ids, so it stays the same through an update
    // while the path changes.
    auto unit = std::make_shared<SimDfuUnit>("dfu-usb-" + std::to_string(serial), vendorId, productId, serial);
    units_.push_back(unit);
    return unit;
}

// Drops the channel's reference alone. Open connections and sessions hold their own, so the unit
// lives on and their calls report it as gone. The USB mirror is not told; leaveUsb() does that.
void SimDfuChannel::unplug(const std::shared_ptr<SimDfuUnit>& unit) {
    std::lock_guard guard(mutex_);
    units_.erase(std::remove(units_.begin(), units_.end(), unit), units_.end());
}

std::vector<std::shared_ptr<SimDfuUnit>> SimDfuChannel::units() const {
    std::lock_guard guard(mutex_);
    return units_;
}

void SimDfuChannel::setOpenFails(bool fails) {
    std::lock_guard guard(mutex_);
    openFails_ = fails;
}

bool SimDfuChannel::isOpen() const {
    std::lock_guard guard(mutex_);
    return open_;
}

int SimDfuChannel::opens() const {
    std::lock_guard guard(mutex_);
    return opens_;
}

int SimDfuChannel::closes() const {
    std::lock_guard guard(mutex_);
    return closes_;
}

bool SimDfuChannel::present(const SimDfuUnit* unit) const {
    std::lock_guard guard(mutex_);
    return std::any_of(units_.begin(), units_.end(), [&](const auto& u) { return u.get() == unit; });
}

DfuCallResult SimDfuChannel::open() {
    std::lock_guard guard(mutex_);
    // Counts attempts, including those refused. The open state is a single flag and not a count,
    // so one close() ends it after several opens.
    ++opens_;
    if (openFails_) return DfuCallResult::failure(DfuError::Unavailable, "simulated channel refuses to open");
    open_ = true;
    return DfuCallResult::success();
}

void SimDfuChannel::close() {
    std::lock_guard guard(mutex_);
    ++closes_;
    open_ = false;
}

DfuCallResult SimDfuChannel::listDevices(std::vector<std::string>& names) {
    std::lock_guard guard(mutex_);
    names.clear();
    if (!open_) return DfuCallResult::failure(DfuError::NotInitialised, "channel not open");
    for (const auto& unit : units_) names.push_back(unit->name());
    return DfuCallResult::success();
}

std::string SimDfuChannel::internalPath(const std::string& name) {
    std::lock_guard guard(mutex_);
    if (!open_) return {};
    for (const auto& unit : units_)
        if (unit->name() == name) return unit->internalPath();
    return {};
}

// Any connection passed in is dropped first, even if the call then fails. A path noted before the
// unit entered DFU mode no longer matches and gives NoSuchDevice, while its DFU-mode path is found
// but refused as ConnectFailed.
DfuCallResult SimDfuChannel::connect(const std::string& path, std::unique_ptr<platform::IDfuConnection>& connection) {
    connection.reset();
    std::shared_ptr<SimDfuUnit> unit;
    {
        std::lock_guard guard(mutex_);
        if (!open_) return DfuCallResult::failure(DfuError::NotInitialised, "channel not open");
        for (const auto& u : units_)
            if (u->internalPath() == path) unit = u;
    }
    if (!unit) return DfuCallResult::failure(DfuError::NoSuchDevice, "no unit at " + path);
    if (!unit->acceptConnection()) return DfuCallResult::failure(DfuError::ConnectFailed, "unit in DFU mode");
    connection = std::make_unique<SimDfuConnection>(*this, std::move(unit));
    return DfuCallResult::success();
}

// Looks the unit up by name, so a session can also be made for a unit already in DFU mode. The
// session keeps references to this channel and to events, so both must outlive it.
DfuCallResult SimDfuChannel::createSession(const std::string& name, platform::IDfuSessionEvents& events,
                                           std::unique_ptr<platform::IDfuSession>& session) {
    session.reset();
    std::shared_ptr<SimDfuUnit> unit;
    {
        std::lock_guard guard(mutex_);
        for (const auto& u : units_)
            if (u->name() == name) unit = u;
    }
    if (!unit) return DfuCallResult::failure(DfuError::NoSuchDevice, "no unit named " + name);
    session = std::make_unique<SimDfuSession>(*this, std::move(unit), events);
    return DfuCallResult::success();
}

// Lists the same object again with its store, plan and logs intact; a unit still listed is not
// added twice.
void SimDfuChannel::replug(const std::shared_ptr<SimDfuUnit>& unit) {
    std::lock_guard guard(mutex_);
    if (std::find(units_.begin(), units_.end(), unit) == units_.end()) units_.push_back(unit);
}

// Waits for the running steps of all sessions on this channel together, so another session's step
// also holds it up.
void SimDfuChannel::waitIdle() const {
    std::unique_lock guard(mutex_);
    idle_.wait(guard, [&] { return runningSteps_ == 0; });
}

void SimDfuChannel::stepStarted() {
    std::lock_guard guard(mutex_);
    ++runningSteps_;
}

void SimDfuChannel::stepEnded() {
    {
        std::lock_guard guard(mutex_);
        --runningSteps_;
    }
    idle_.notify_all();
}

}  // namespace zt::sim
