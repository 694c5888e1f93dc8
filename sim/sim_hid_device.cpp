/*
 * Plays the device end of a HID interface for host code under test. A write that passes the
 * presence and fault checks is recorded, then answered by the first live script that matches or
 * else handed to the model's hook; answers collect in one input queue that hostRead drains from
 * the front. Control transfers bypass that queue and go straight to their hooks. Presence is
 * worked out on demand from the plug state and the bus clock, and a generation number ties each
 * handle to the plug-in it was opened under. Public calls nest under one recursive lock.
 */
#include "sim/sim_hid_device.h"

#include <algorithm>

namespace zt::sim {

SimHidDevice::SimHidDevice(std::uint16_t usagePage, std::uint16_t usage, int interfaceNumber)
    : usagePage_(usagePage), usage_(usage), interfaceNumber_(interfaceNumber) {}

SimHidDevice::~SimHidDevice() = default;

void SimHidDevice::script(Matcher match, std::vector<Report> answers, int times) {
    auto guard = lock();
    // Entries are tried in the order added, so a broad matcher added early hides a narrower one
    // added later.
    scripts_.push_back({std::move(match), std::move(answers), times});
}

void SimHidDevice::script(std::uint8_t commandByte, std::vector<Report> answers, int times) {
    script(command(commandByte), std::move(answers), times);
}

void SimHidDevice::clearScripts() {
    auto guard = lock();
    scripts_.clear();
}

SimHidDevice::Matcher SimHidDevice::command(std::uint8_t byteAtIndex1) {
    return
        [byteAtIndex1](std::span<const std::uint8_t> report) { return report.size() > 1 && report[1] == byteAtIndex1; };
}

SimHidDevice::Matcher SimHidDevice::prefix(Report leadingBytes) {
    return [leadingBytes = std::move(leadingBytes)](std::span<const std::uint8_t> report) {
        // The size test must come first: this form of std::equal reads as many bytes from the
        // report as the prefix has. An empty prefix matches every report.
        return report.size() >= leadingBytes.size() &&
               std::equal(leadingBytes.begin(), leadingBytes.end(), report.begin());
    };
}

SimHidDevice::Matcher SimHidDevice::exactly(Report bytes) {
    return [bytes = std::move(bytes)](std::span<const std::uint8_t> report) {
        // With both ends given, std::equal also compares lengths, so a longer report with the same
        // beginning does not match.
        return std::equal(bytes.begin(), bytes.end(), report.begin(), report.end());
    };
}

void SimHidDevice::setInputReport(Report report) {
    // Byte 0 is the map key, so an empty report has none to be stored under. A second report with
    // the same id replaces the first.
    if (report.empty()) return;
    auto guard = lock();
    const std::uint8_t id = report[0];
    inputReports_[id] = std::move(report);
}

void SimHidDevice::setFeatureReport(Report report) {
    if (report.empty()) return;
    auto guard = lock();
    const std::uint8_t id = report[0];
    featureReports_[id] = std::move(report);
}

void SimHidDevice::queueInput(Report report) {
    auto guard = lock();
    input_.push_back(std::move(report));
}

std::size_t SimHidDevice::queuedInputCount() const {
    auto guard = lock();
    return input_.size();
}

std::vector<Report> SimHidDevice::written() const {
    auto guard = lock();
    return written_;
}

std::vector<Report> SimHidDevice::featuresSet() const {
    auto guard = lock();
    return featuresSet_;
}

void SimHidDevice::clearRecord() {
    auto guard = lock();
    written_.clear();
    featuresSet_.clear();
}

void SimHidDevice::failNextWrites(int count) {
    auto guard = lock();
    // Replaces what is left of an earlier count instead of adding to it; 0 or less cancels pending
    // faults.
    failWrites_ = std::max(count, 0);
}

void SimHidDevice::failNextReads(int count) {
    auto guard = lock();
    failReads_ = std::max(count, 0);
}

void SimHidDevice::setSilent(bool silent) {
    auto guard = lock();
    silent_ = silent;
}

bool SimHidDevice::silent() const {
    auto guard = lock();
    return silent_;
}

void SimHidDevice::unplug() {
    auto guard = lock();
    unplugged_ = true;
    reappearAt_.reset();
    // Handles compare this number with the one they remembered, so they stay stale even after
    // replug(), which leaves it alone.
    ++generation_;
    // A restart the device was due has happened.
    restartPending_ = false;
}

void SimHidDevice::unplugFor(platform::IClock::duration delay) {
    auto guard = lock();
    // Must precede setting reappearAt_, which unplug() clears.
    unplug();
    if (clock_ != nullptr) reappearAt_ = clock_->now() + delay;
}

void SimHidDevice::restartAfterAnswer(std::optional<platform::IClock::duration> delay) {
    auto guard = lock();
    restartPending_ = true;
    restartDelay_ = delay;
}

void SimHidDevice::answerTaken() {
    auto guard = lock();
    // The restart waits for the whole queue: with two reports queued, the first read leaves one
    // and nothing happens; the second read empties it and the interface goes.
    if (!restartPending_ || !input_.empty()) return;
    restartPending_ = false;
    if (restartDelay_) unplugFor(*restartDelay_);
    else unplug();
}

void SimHidDevice::replug() {
    auto guard = lock();
    unplugged_ = false;
    reappearAt_.reset();
}

bool SimHidDevice::present() const {
    auto guard = lock();
    return presentLocked();
}

bool SimHidDevice::presentLocked() const {
    // No timer brings the device back; the first query at or after the due time does. Unplugged at
    // 100 for 50, it is absent at 149 and present at 150. The fields are mutable for this.
    if (unplugged_ && reappearAt_ && clock_ != nullptr && clock_->now() >= *reappearAt_) {
        unplugged_ = false;
        reappearAt_.reset();
    }
    return !unplugged_;
}

std::uint64_t SimHidDevice::generation() const {
    auto guard = lock();
    return generation_;
}

bool SimHidDevice::usable(std::uint64_t openedGeneration) const {
    auto guard = lock();
    return usableLocked(openedGeneration);
}

bool SimHidDevice::usableLocked(std::uint64_t openedGeneration) const {
    return presentLocked() && openedGeneration == generation_;
}

bool SimHidDevice::takeFault(int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
}

void SimHidDevice::setReportDescriptor(Report descriptor) {
    auto guard = lock();
    reportDescriptor_ = std::move(descriptor);
}

Report SimHidDevice::reportDescriptor() const {
    auto guard = lock();
    return reportDescriptor_;
}

int SimHidDevice::copyOut(const Report& report, std::span<std::uint8_t> data) {
    const std::size_t n = std::min(report.size(), data.size());
    std::copy_n(report.begin(), n, data.begin());
    return static_cast<int>(n);
}

int SimHidDevice::hostWrite(std::uint64_t openedGeneration, std::span<const std::uint8_t> data) {
    auto guard = lock();
    // The order matters: a stale handle or empty data fails before takeFault runs, so it uses up
    // no injected fault.
    if (!usableLocked(openedGeneration) || data.empty() || takeFault(failWrites_)) return -1;
    written_.emplace_back(data.begin(), data.end());
    if (silent_) return static_cast<int>(data.size());
    for (ScriptEntry& entry : scripts_) {
        // An entry with times 2 counts 2, 1, 0 and is then passed over, letting a later entry or
        // the hook answer. A negative count is never lowered.
        if (entry.remaining == 0 || !entry.match(data)) continue;
        if (entry.remaining > 0) --entry.remaining;
        for (const Report& answer : entry.answers) input_.push_back(answer);
        return static_cast<int>(data.size());
    }
    if (!onOutputReport(data)) {
        // The report was recorded before the hook ran, so a refused one is taken out again.
        written_.pop_back();
        return -1;
    }
    return static_cast<int>(data.size());
}

SimHidDevice::Transfer SimHidDevice::hostRead(std::uint64_t openedGeneration, std::span<std::uint8_t> data,
                                              bool first) {
    auto guard = lock();
    if (!usableLocked(openedGeneration)) return {-1, false};
    if (first && takeFault(failReads_)) return {-1, false};
    if (!silent_ && !input_.empty()) {
        // A report longer than the buffer is cut and its rest is lost: 5 bytes read into 3 return
        // 3.
        const int n = copyOut(input_.front(), data);
        input_.pop_front();
        // Comes after the pop, since a pending restart looks for an empty queue.
        answerTaken();
        return {n, false};
    }
    // The first call asks the caller to wait; the second returns a plain 0, the time-out. A silent
    // device lands here too, keeping its queued input.
    return {0, first};
}

int SimHidDevice::hostGetInputReport(std::uint64_t openedGeneration, std::span<std::uint8_t> data) {
    auto guard = lock();
    // The fault is taken before silence is looked at, so a silent device still uses up the count.
    if (!usableLocked(openedGeneration) || data.empty() || takeFault(failReads_) || silent_) return -1;
    return onGetInputReport(data);
}

int SimHidDevice::hostSetFeature(std::uint64_t openedGeneration, std::span<const std::uint8_t> data) {
    auto guard = lock();
    if (!usableLocked(openedGeneration) || data.empty() || takeFault(failWrites_) || silent_) return -1;
    featuresSet_.emplace_back(data.begin(), data.end());
    const int result = onSetFeature(data);
    if (result < 0) featuresSet_.pop_back();
    return result;
}

int SimHidDevice::hostGetFeature(std::uint64_t openedGeneration, std::span<std::uint8_t> data) {
    auto guard = lock();
    if (!usableLocked(openedGeneration) || data.empty() || takeFault(failReads_) || silent_) return -1;
    return onGetFeature(data);
}

void SimHidDevice::attachClock(platform::IClock& clock) {
    auto guard = lock();
    clock_ = &clock;
}

bool SimHidDevice::onOutputReport(std::span<const std::uint8_t>) { return true; }

int SimHidDevice::onGetInputReport(std::span<std::uint8_t> data) {
    // data[0] exists because hostGetInputReport turns empty buffers away.
    const auto it = inputReports_.find(data[0]);
    return it == inputReports_.end() ? -1 : copyOut(it->second, data);
}

int SimHidDevice::onSetFeature(std::span<const std::uint8_t> data) { return static_cast<int>(data.size()); }

int SimHidDevice::onGetFeature(std::span<std::uint8_t> data) {
    const auto it = featureReports_.find(data[0]);
    return it == featureReports_.end() ? -1 : copyOut(it->second, data);
}

}  // namespace zt::sim
