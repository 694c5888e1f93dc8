#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/clock.h"

namespace zt::sim {

// The bytes of one HID report, report id at byte 0.
using Report = std::vector<std::uint8_t>;

// One simulated HID interface (a top-level collection). Device models subclass it and override the hooks; a test
// can also drive a plain SimHidDevice by scripts alone:
//
//     device.script(0x21, {{0x00, 0x21, 0x01}});            // request with byte 1 == 0x21 -> one answer
//     device.script(SimHidDevice::prefix({0x00, 0x30}), {{0x00, 0x30, 0x00}, {0x00, 0x31}});
//     ... run the code under test ...
//     EXPECT_EQ(device.written()[0], (Report{0x00, 0x21, 0x05}));
//
// Every call arrives under the device's lock (a recursive mutex), so a model's own state that only the hooks and
// the protected helpers touch needs no lock of its own; a model that offers other setters takes lock() in them.
// Hooks must not sleep and must not call into the bus.
class SimHidDevice {
  public:
    using Matcher = std::function<bool(std::span<const std::uint8_t> report)>;
    static constexpr int kAlways = -1;

    explicit SimHidDevice(std::uint16_t usagePage = 0xFF00, std::uint16_t usage = 0x0001, int interfaceNumber = 0);
    virtual ~SimHidDevice();
    SimHidDevice(const SimHidDevice&) = delete;
    SimHidDevice& operator=(const SimHidDevice&) = delete;

    std::uint16_t usagePage() const { return usagePage_; }
    std::uint16_t usage() const { return usage_; }
    int interfaceNumber() const { return interfaceNumber_; }
    // What enumerate reports as the interface's feature report length; 0 unless a model says.
    virtual std::uint16_t featureReportLength() const { return 0; }
    // What enumerate reports as the interface's report descriptor; empty unless set.
    void setReportDescriptor(Report descriptor);
    Report reportDescriptor() const;

    // --- Scripts: a written output report that matches an entry (the first live one wins) queues that entry's
    // answers as input reports, and the model's onOutputReport is not called. An entry answers `times` times
    // (kAlways: without end).
    void script(Matcher match, std::vector<Report> answers, int times = kAlways);
    // Matches reports whose byte 1 (the first byte after the report id) is command.
    void script(std::uint8_t command, std::vector<Report> answers, int times = kAlways);
    void clearScripts();
    static Matcher command(std::uint8_t byteAtIndex1);
    // Matches reports that begin with these bytes.
    static Matcher prefix(Report leadingBytes);
    static Matcher exactly(Report bytes);

    // What getInputReport / getFeatureReport answer for a report id when the model does not override the hooks.
    void setInputReport(Report report);
    void setFeatureReport(Report report);

    // A report the host reads next (after those already queued).
    void queueInput(Report report);
    std::size_t queuedInputCount() const;

    // --- The record of what the host sent, in order: output reports the device took (a failed write is not
    // recorded) and feature reports set.
    std::vector<Report> written() const;
    std::vector<Report> featuresSet() const;
    void clearRecord();

    // --- Faults. Writes are write() and setFeatureReport(); reads are read(), getInputReport() and
    // getFeatureReport(). Each failing call uses up one of the count.
    void failNextWrites(int count);
    void failNextReads(int count);
    // A silent device takes output reports (they are recorded) but never answers: reads time out, the hooks and
    // scripts are not run, and the control transfers (get input report, set and get feature report) fail.
    void setSilent(bool silent);
    bool silent() const;
    // The interface is gone: enumerate no longer lists it and every call on a handle opened before returns -1,
    // also after it comes back (a real device needs opening again). A restart due after an answer has happened.
    void unplug();
    // Gone, and listed again once the bus clock has moved on by delay. Without a clock (not on a bus) the device
    // stays away until replug().
    void unplugFor(platform::IClock::duration delay);
    void replug();
    // A restart: once the host has taken the answer waiting now (the next answer, when none waits yet), the
    // interface is gone; it is listed again after delay, or never without one.
    void restartAfterAnswer(std::optional<platform::IClock::duration> delay);
    // Whether the interface is present now (a pending reappearance whose time has come counts as present).
    bool present() const;

    // --- The host side, called by the bus's handles. Each returns bytes moved, 0 (read time-out), or -1.
    struct Transfer {
        int result = -1;
        bool waitForInput = false;  // nothing queued: the caller waits out its time-out and asks again
    };
    // The plug generation a handle remembers when it opens; a later unplug() makes it stale.
    std::uint64_t generation() const;
    bool usable(std::uint64_t openedGeneration) const;
    int hostWrite(std::uint64_t openedGeneration, std::span<const std::uint8_t> data);
    // first: true for the call before the wait, false for the call after it (which does not count a fault again).
    Transfer hostRead(std::uint64_t openedGeneration, std::span<std::uint8_t> data, bool first);
    int hostGetInputReport(std::uint64_t openedGeneration, std::span<std::uint8_t> data);
    int hostSetFeature(std::uint64_t openedGeneration, std::span<const std::uint8_t> data);
    int hostGetFeature(std::uint64_t openedGeneration, std::span<std::uint8_t> data);

    // Set by the bus when the interface is added to it.
    void attachClock(platform::IClock& clock);

  protected:
    // A written output report that no script matched. May queue answers. false fails the write (-1).
    virtual bool onOutputReport(std::span<const std::uint8_t> report);
    // data[0] holds the report id asked for; returns the bytes filled or -1. Default: the report set with
    // setInputReport for that id, else -1.
    virtual int onGetInputReport(std::span<std::uint8_t> data);
    // Returns the bytes taken or -1. Default: takes every report.
    virtual int onSetFeature(std::span<const std::uint8_t> data);
    // data[0] holds the report id asked for. Default: the report set with setFeatureReport for that id, else -1.
    virtual int onGetFeature(std::span<std::uint8_t> data);

    std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex_); }
    // A model whose answers the host fetches otherwise than by read() says when one has been taken whole.
    void answerTaken();
    // The bus clock, or nullptr while the interface is on no bus.
    platform::IClock* clock() const { return clock_; }

  private:
    struct ScriptEntry {
        Matcher match;
        std::vector<Report> answers;
        int remaining;
    };

    static int copyOut(const Report& report, std::span<std::uint8_t> data);
    bool presentLocked() const;
    bool usableLocked(std::uint64_t openedGeneration) const;
    bool takeFault(int& counter);

    const std::uint16_t usagePage_;
    const std::uint16_t usage_;
    const int interfaceNumber_;

    mutable std::recursive_mutex mutex_;
    platform::IClock* clock_ = nullptr;
    std::vector<ScriptEntry> scripts_;
    std::map<std::uint8_t, Report> inputReports_;
    std::map<std::uint8_t, Report> featureReports_;
    Report reportDescriptor_;
    std::deque<Report> input_;
    std::vector<Report> written_;
    std::vector<Report> featuresSet_;
    int failWrites_ = 0;
    int failReads_ = 0;
    bool silent_ = false;
    mutable bool unplugged_ = false;
    mutable std::optional<platform::IClock::time_point> reappearAt_;
    std::uint64_t generation_ = 0;
    bool restartPending_ = false;
    std::optional<platform::IClock::duration> restartDelay_;
};

}  // namespace zt::sim
