#pragma once
// A HID interface whose answers come from the fuzz input, and a clock whose waits cost nothing.
//
// The input is read as a stream. Each report the host writes (or sets as a feature) takes one byte: 0xFF fails the
// write; otherwise its low two bits are the number of answers the device queues, each a length byte and that many
// bytes. Reads and input-report requests take the queued answers in order; with none queued a read times out and a
// get-report fails. An exhausted stream answers nothing.
#include <algorithm>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "platform/clock.h"
#include "platform/hid.h"

namespace zt::fuzz {

class ByteStream {
  public:
    ByteStream(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::uint8_t take() { return empty() ? 0 : data_[pos_++]; }
    std::vector<std::uint8_t> take(std::size_t n) {
        n = std::min(n, size_ - std::min(pos_, size_));
        std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
        pos_ += n;
        return out;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

class InstantClock final : public platform::IClock {
  public:
    time_point now() const override { return now_; }
    void sleep(duration d) override { now_ += d; }

  private:
    time_point now_{};
};

class FuzzHidDevice final : public platform::IHidDevice {
  public:
    FuzzHidDevice(ByteStream& input, platform::IClock& clock) : input_(input), clock_(clock) {}

    int write(std::span<const std::uint8_t> data) override { return send(data); }
    int setFeatureReport(std::span<const std::uint8_t> data) override { return send(data); }
    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        if (answers_.empty()) {
            clock_.sleep(std::chrono::milliseconds(timeoutMs));
            return 0;
        }
        return deliver(data);
    }
    int getInputReport(std::span<std::uint8_t> data) override { return answers_.empty() ? -1 : deliver(data); }
    int getFeatureReport(std::span<std::uint8_t> data) override { return answers_.empty() ? -1 : deliver(data); }

  private:
    int send(std::span<const std::uint8_t> data) {
        if (input_.empty()) return static_cast<int>(data.size());
        const std::uint8_t control = input_.take();
        if (control == 0xFF) return -1;
        for (int n = control & 3; n > 0 && !input_.empty(); --n) answers_.push_back(input_.take(input_.take()));
        return static_cast<int>(data.size());
    }
    int deliver(std::span<std::uint8_t> data) {
        const std::vector<std::uint8_t> answer = std::move(answers_.front());
        answers_.pop_front();
        const std::size_t n = std::min(answer.size(), data.size());
        std::copy_n(answer.begin(), n, data.begin());
        return static_cast<int>(n);
    }

    ByteStream& input_;
    platform::IClock& clock_;
    std::deque<std::vector<std::uint8_t>> answers_;
};

}  // namespace zt::fuzz
