#pragma once
// Device models of the maker's HID command link, strict about the bytes they take:
//   SimCommandDevice  the command engine of the 1023/67 form (or, with other sizes, the 65-byte Quov module);
//   SimAirohaDevice   the 62-byte engine of the Airoha-based models, whose answers are fetched in chunks through
//                     polled input reports.
// Both keep an ordered record of every report taken (SimHidDevice::written) and accept the base's fault injection.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "sim/sim_hid_device.h"

namespace zt::sim {

class SimCommandDevice : public SimHidDevice {
  public:
    // The answer to one command: its final status and the bytes from byte 3 of the response on.
    struct Answer {
        std::uint8_t status = 0;
        std::vector<std::uint8_t> data;
    };
    // Runs instead of the built-in handling of a command; nullopt sends no answer at all.
    using Handler = std::function<std::optional<Answer>(std::span<const std::uint8_t> report)>;

    // reportSize / responseSize: 1023 / 67, or 65 / 65 for the Quov module. usagePage 0 models an interface whose
    // capabilities cannot be read.
    explicit SimCommandDevice(std::size_t reportSize = 1023, std::size_t responseSize = 67,
                              std::uint16_t usagePage = 0xFF00, std::uint16_t usage = 0x0001);

    std::size_t reportSize() const { return reportSize_; }

    // Command 1: bytes 3..10 of its answer (major, minor, type, build, fifth number, language pack).
    void setVersion(std::array<std::uint8_t, 8> bytes);
    // Command 2: the six address bytes in printing order.
    void setAddress(std::array<std::uint8_t, 6> bytes);
    // Byte 3 of the answer to commands without other data (18 headset status, 26 FM radio, 27 "AS").
    void setByte3(std::uint8_t command, std::uint8_t value);
    // Items served by command 3 (big-endian words, count in byte 4) and stored by command 4.
    void setItem(std::uint8_t item, std::vector<std::uint16_t> words);
    std::optional<std::vector<std::uint16_t>> item(std::uint8_t item) const;
    // Item writes wait for command 17 with the same item before they are stored.
    void requireCommit(std::uint8_t item);
    int commits(std::uint8_t item) const;
    // The final status of a command (default 0); an unknown item read answers 2.
    void setStatus(std::uint8_t command, std::uint8_t status);
    // Reads (command 3) of one item answer this status.
    void setItemReadStatus(std::uint8_t item, std::uint8_t status);
    // The next exchanges of command answer first `inProgress` times with status 1.
    void setInProgress(std::uint8_t command, int inProgress);
    // Every exchange of command is answered with status 1 without end.
    void setAlwaysInProgress(std::uint8_t command);
    // A command that is taken but never answered.
    void setUnanswered(std::uint8_t command);
    // The next `count` exchanges of command are refused: answered at once with status 2 and no data.
    void refuseNext(std::uint8_t command, int count);
    void setHandler(std::uint8_t command, Handler handler);
    // Called after the engine has answered command (for models whose module appears on a command).
    void setAfterCommand(std::uint8_t command, std::function<void()> action);
    // The command codes of the reports taken, in order.
    std::vector<std::uint8_t> commands() const;

  protected:
    bool onOutputReport(std::span<const std::uint8_t> report) override;

  private:
    void answer(std::uint8_t command, const Answer& a);

    const std::size_t reportSize_;
    const std::size_t responseSize_;
    std::array<std::uint8_t, 8> version_{1, 0, 0, 0, 0, 0, 0, 0};
    std::array<std::uint8_t, 6> address_{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::map<std::uint8_t, std::uint8_t> byte3_;
    std::map<std::uint8_t, std::vector<std::uint16_t>> items_;
    std::map<std::uint8_t, std::vector<std::uint16_t>> pending_;
    std::set<std::uint8_t> commitRequired_;
    std::map<std::uint8_t, int> commits_;
    std::map<std::uint8_t, std::uint8_t> status_;
    std::map<std::uint8_t, int> inProgress_;
    std::map<std::uint8_t, std::uint8_t> itemReadStatus_;
    std::set<std::uint8_t> alwaysInProgress_;
    std::set<std::uint8_t> unanswered_;
    std::map<std::uint8_t, int> refusals_;
    std::map<std::uint8_t, Handler> handlers_;
    std::map<std::uint8_t, std::function<void()>> after_;
};

class SimAirohaDevice : public SimHidDevice {
  public:
    SimAirohaDevice();

    // Command 1 payload per parameter (0 firmware, 1 language pack).
    void setVersion(std::uint8_t parameter, std::array<std::uint8_t, 5> payload);
    void setAddress(std::array<std::uint8_t, 6> payload);
    // Command 3 blocks per parameter, 58 bytes (shorter ones are zero-padded); command 4 stores into them.
    void setBlock(std::uint8_t parameter, std::vector<std::uint8_t> bytes);
    std::vector<std::uint8_t> block(std::uint8_t parameter) const;
    void setStatus(std::uint8_t command, std::uint8_t status);

    // How the next answers are delivered.
    void setEmptyPolls(int polls);  // empty input reports before the first chunk
    void setChunkSizes(std::vector<int> sizes);  // split of each answer; the last size repeats
    void setExtraAnswerBytes(int extra);  // answers longer than the command's length
    void setAnswerReportId(std::uint8_t id);  // report id of the input reports (2 is right)
    void setEchoedCommand(std::optional<std::uint8_t> command);  // another echo than the command sent
    void setNoAnswer(bool none);
    // The number of input reports fetched.
    int polls() const;
    // Runs instead of the built-in handling of a command: the status and payload of the answer (the payload cut or
    // padded to the command's length), or nullopt for no answer at all.
    using Handler = SimCommandDevice::Handler;
    void setHandler(std::uint8_t command, Handler handler);

  protected:
    bool onOutputReport(std::span<const std::uint8_t> report) override;
    int onGetInputReport(std::span<std::uint8_t> data) override;

  private:
    std::map<std::uint8_t, std::array<std::uint8_t, 5>> versions_;
    std::array<std::uint8_t, 6> address_{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
    std::map<std::uint8_t, std::vector<std::uint8_t>> blocks_;
    std::map<std::uint8_t, std::uint8_t> status_;
    std::map<std::uint8_t, Handler> handlers_;
    int emptyPolls_ = 0;
    std::vector<int> chunkSizes_{60};
    int extra_ = 0;
    std::uint8_t reportId_ = 2;
    std::optional<std::uint8_t> echo_;
    bool noAnswer_ = false;
    int polls_ = 0;

    std::vector<std::uint8_t> pendingAnswer_;
    std::size_t pendingAt_ = 0;
    std::size_t chunkIndex_ = 0;
    int emptyLeft_ = 0;
};

}  // namespace zt::sim
