/*
 * Plays the device end of two HID command links with scripted answers and faults. The command
 * engine checks a report, takes its result from the configured refusals, handlers, statuses and
 * stored items, and queues the answer as input reports at once. The Airoha engine builds one
 * answer in memory and hands it out in chunks as the host polls. Setters change this state under
 * the base class's lock and shape the exchanges that follow. Item writes may need a separate
 * commit before reads see them.
 */
#include "sim/hid_models.h"

#include <algorithm>

namespace zt::sim {

namespace {
constexpr std::uint8_t kGetVersion = 1;
constexpr std::uint8_t kGetAddress = 2;
constexpr std::uint8_t kGetItem = 3;
constexpr std::uint8_t kSetItem = 4;
constexpr std::uint8_t kCommit = 17;
constexpr std::uint8_t kStatusFailed = 2;
}  // namespace

// Both sizes stay fixed. A reportSize below 4 would leave no item and count bytes to read, and a
// responseSize below 5 would make the unsigned room calculation for item reads wrap.
SimCommandDevice::SimCommandDevice(std::size_t reportSize, std::size_t responseSize, std::uint16_t usagePage,
                                   std::uint16_t usage)
    : SimHidDevice(usagePage, usage, 0), reportSize_(reportSize), responseSize_(responseSize) {}

void SimCommandDevice::setVersion(std::array<std::uint8_t, 8> bytes) {
    auto guard = lock();
    version_ = bytes;
}

void SimCommandDevice::setAddress(std::array<std::uint8_t, 6> bytes) {
    auto guard = lock();
    address_ = bytes;
}

void SimCommandDevice::setByte3(std::uint8_t command, std::uint8_t value) {
    auto guard = lock();
    byte3_[command] = value;
}

// Stores directly, even for an item that requires a commit. A write still pending is kept and
// would replace these words at the next commit.
void SimCommandDevice::setItem(std::uint8_t item, std::vector<std::uint16_t> words) {
    auto guard = lock();
    items_[item] = std::move(words);
}

std::optional<std::vector<std::uint16_t>> SimCommandDevice::item(std::uint8_t item) const {
    auto guard = lock();
    const auto it = items_.find(item);
    if (it == items_.end()) return std::nullopt;
    return it->second;
}

void SimCommandDevice::requireCommit(std::uint8_t item) {
    auto guard = lock();
    commitRequired_.insert(item);
}

// Counts commits the built-in handling took with status 0, including those that found nothing
// pending.
int SimCommandDevice::commits(std::uint8_t item) const {
    auto guard = lock();
    const auto it = commits_.find(item);
    return it == commits_.end() ? 0 : it->second;
}

// A non-zero status also keeps the built-in commands 4 and 17 from changing items, while a read of
// a known item still carries its data.
void SimCommandDevice::setStatus(std::uint8_t command, std::uint8_t status) {
    auto guard = lock();
    status_[command] = status;
}

// Overrides setStatus for command 3 and leaves the data empty, even when the status given is 0.
void SimCommandDevice::setItemReadStatus(std::uint8_t item, std::uint8_t status) {
    auto guard = lock();
    itemReadStatus_[item] = status;
}

void SimCommandDevice::setInProgress(std::uint8_t command, int inProgress) {
    auto guard = lock();
    inProgress_[command] = inProgress;
}

void SimCommandDevice::setAlwaysInProgress(std::uint8_t command) {
    auto guard = lock();
    alwaysInProgress_.insert(command);
}

void SimCommandDevice::setUnanswered(std::uint8_t command) {
    auto guard = lock();
    unanswered_.insert(command);
}

void SimCommandDevice::refuseNext(std::uint8_t command, int count) {
    auto guard = lock();
    refusals_[command] = count;
}

void SimCommandDevice::setHandler(std::uint8_t command, Handler handler) {
    auto guard = lock();
    handlers_[command] = std::move(handler);
}

void SimCommandDevice::setAfterCommand(std::uint8_t command, std::function<void()> action) {
    auto guard = lock();
    after_[command] = std::move(action);
}

// Includes reports that onOutputReport ignored for their size or id; those too short to hold a
// command are skipped.
std::vector<std::uint8_t> SimCommandDevice::commands() const {
    std::vector<std::uint8_t> result;
    for (const Report& report : written())
        if (report.size() > 1) result.push_back(report[1]);
    return result;
}

// Response layout: report id 1, command, status, then data from byte 3. Unused bytes are zero and
// data that does not fit is cut.
void SimCommandDevice::answer(std::uint8_t command, const Answer& a) {
    auto report = [&](std::uint8_t status, const std::vector<std::uint8_t>& data) {
        Report r(responseSize_, 0);
        r[0] = 1;
        r[1] = command;
        r[2] = status;
        for (std::size_t i = 0; i < data.size() && 3 + i < r.size(); ++i) r[3 + i] = data[i];
        return r;
    };
    // The final result is dropped here, but item changes made by the command have already
    // happened.
    if (alwaysInProgress_.count(command)) {
        queueInput(report(1, {}));
        return;
    }
    // The count runs down to zero within one exchange: a count of 2 gives status 1, 1 and the
    // final status, and the next exchange gets just the final one.
    if (auto it = inProgress_.find(command); it != inProgress_.end()) {
        for (; it->second > 0; --it->second) queueInput(report(1, {}));
    }
    queueInput(report(a.status, a.data));
}

// The result comes from the first that applies: a refusal, a handler, or the built-in cases.
// Unanswered commands return before that, with nothing stored and no after-command action.
bool SimCommandDevice::onOutputReport(std::span<const std::uint8_t> report) {
    // A report of another size or report id is taken and never answered, so the host's exchange fails.
    if (report.size() != reportSize_ || report[0] != 1) return true;
    const std::uint8_t command = report[1];
    if (unanswered_.count(command)) return true;

    std::optional<Answer> result;
    // A refusal skips the handler and the built-in cases, so a refused write or commit leaves the
    // items alone. In-progress reports still come ahead of it.
    if (auto refused = refusals_.find(command); refused != refusals_.end() && refused->second > 0) {
        --refused->second;
        result = Answer{kStatusFailed, {}};
    } else if (auto it = handlers_.find(command); it != handlers_.end()) {
        // With nullopt nothing is queued, yet the after-command action still runs.
        result = it->second(report);
    } else {
        Answer a;
        const auto st = status_.find(command);
        a.status = st == status_.end() ? 0 : st->second;
        const std::uint8_t item = report[2];
        switch (command) {
            case kGetVersion: a.data.assign(version_.begin(), version_.end()); break;
            case kGetAddress: a.data.assign(address_.begin(), address_.end()); break;
            case kGetItem: {
                if (auto fault = itemReadStatus_.find(item); fault != itemReadStatus_.end()) {
                    a.status = fault->second;
                    break;
                }
                const auto found = items_.find(item);
                if (found == items_.end()) {
                    if (a.status == 0) a.status = kStatusFailed;
                    break;
                }
                // Five bytes precede the words: id, command, status, a zero and the count. A
                // 67-byte response has room for (67 - 5) / 2 = 31 words, a 65-byte one for 30; the
                // count is lowered to match.
                const std::size_t room = (responseSize_ - 5) / 2;
                const std::size_t count = std::min(found->second.size(), room);
                a.data.assign(2 + 2 * count, 0);
                a.data[1] = static_cast<std::uint8_t>(count);
                for (std::size_t k = 0; k < count; ++k) {
                    a.data[2 + 2 * k] = static_cast<std::uint8_t>(found->second[k] >> 8);
                    a.data[3 + 2 * k] = static_cast<std::uint8_t>(found->second[k]);
                }
                break;
            }
            case kSetItem: {
                if (a.status != 0) break;
                // Requests hold the count in byte 3 and words from byte 4, one byte earlier than
                // responses. The cap prevents reading past the end: a 65-byte report claiming 40
                // words yields (65 - 4) / 2 = 30.
                const std::size_t count = std::min<std::size_t>(report[3], (report.size() - 4) / 2);
                std::vector<std::uint16_t> words(count);
                for (std::size_t k = 0; k < count; ++k)
                    words[k] = static_cast<std::uint16_t>((report[4 + 2 * k] << 8) | report[5 + 2 * k]);
                // A second write before the commit replaces the first; reads return the old words
                // until then.
                if (commitRequired_.count(item)) pending_[item] = std::move(words);
                else items_[item] = std::move(words);
                break;
            }
            case kCommit:
                if (a.status != 0) break;
                ++commits_[item];
                if (auto p = pending_.find(item); p != pending_.end()) {
                    items_[item] = std::move(p->second);
                    pending_.erase(p);
                }
                break;
            default:
                if (auto b = byte3_.find(command); b != byte3_.end()) a.data = {b->second};
                break;
        }
        result = std::move(a);
    }
    if (result) answer(command, *result);
    // Comes after the answer is queued, so the action's effects cannot precede the reply.
    if (auto it = after_.find(command); it != after_.end() && it->second) it->second();
    return true;
}

// ---- Airoha ----

SimAirohaDevice::SimAirohaDevice() : SimHidDevice(0xFF00, 0x0001, 0) {}

void SimAirohaDevice::setVersion(std::uint8_t parameter, std::array<std::uint8_t, 5> payload) {
    auto guard = lock();
    versions_[parameter] = payload;
}

void SimAirohaDevice::setAddress(std::array<std::uint8_t, 6> payload) {
    auto guard = lock();
    address_ = payload;
}

// Cuts longer input too. The length equals the 62-byte report less its 4 header bytes, which is
// what command 4 stores.
void SimAirohaDevice::setBlock(std::uint8_t parameter, std::vector<std::uint8_t> bytes) {
    auto guard = lock();
    bytes.resize(58, 0);
    blocks_[parameter] = std::move(bytes);
}

std::vector<std::uint8_t> SimAirohaDevice::block(std::uint8_t parameter) const {
    auto guard = lock();
    const auto it = blocks_.find(parameter);
    return it == blocks_.end() ? std::vector<std::uint8_t>{} : it->second;
}

void SimAirohaDevice::setStatus(std::uint8_t command, std::uint8_t status) {
    auto guard = lock();
    status_[command] = status;
}

void SimAirohaDevice::setEmptyPolls(int polls) {
    auto guard = lock();
    emptyPolls_ = std::max(polls, 0);
}

// An empty list is ignored because onGetInputReport indexes size() - 1 and needs at least one
// entry.
void SimAirohaDevice::setChunkSizes(std::vector<int> sizes) {
    auto guard = lock();
    if (!sizes.empty()) chunkSizes_ = std::move(sizes);
}

void SimAirohaDevice::setExtraAnswerBytes(int extra) {
    auto guard = lock();
    extra_ = std::max(extra, 0);
}

void SimAirohaDevice::setAnswerReportId(std::uint8_t id) {
    auto guard = lock();
    reportId_ = id;
}

void SimAirohaDevice::setEchoedCommand(std::optional<std::uint8_t> command) {
    auto guard = lock();
    echo_ = command;
}

void SimAirohaDevice::setNoAnswer(bool none) {
    auto guard = lock();
    noAnswer_ = none;
}

void SimAirohaDevice::setHandler(std::uint8_t command, Handler handler) {
    auto guard = lock();
    handlers_[command] = std::move(handler);
}

int SimAirohaDevice::polls() const {
    auto guard = lock();
    return polls_;
}

// Replaces any answer not yet fetched. Layout: echoed command, status, payload of the command's
// fixed length, extra bytes.
bool SimAirohaDevice::onOutputReport(std::span<const std::uint8_t> report) {
    if (report.size() != 62 || report[0] != 1 || report[1] != 60) {
        pendingAnswer_.clear();
        pendingAt_ = 0;
        return true;
    }
    const std::uint8_t command = report[2];
    const std::uint8_t parameter = report[3];
    std::vector<std::uint8_t> payload;
    std::size_t payloadLength = 0;
    switch (command) {
        case 1: {
            payloadLength = 5;
            const auto it = versions_.find(parameter);
            if (it != versions_.end()) payload.assign(it->second.begin(), it->second.end());
            break;
        }
        case 2:
            payloadLength = 6;
            payload.assign(address_.begin(), address_.end());
            break;
        case 3: {
            payloadLength = 58;
            const auto it = blocks_.find(parameter);
            if (it != blocks_.end()) payload = it->second;
            break;
        }
        // Stored before the status and handler are looked up, so those change the answer and not
        // the store.
        case 4: blocks_[parameter] = std::vector<std::uint8_t>(report.begin() + 4, report.end()); break;
        case 6: payloadLength = 2; break;
        case 10: payloadLength = 1; break;
        default: break;
    }
    const auto st = status_.find(command);
    std::uint8_t status = st == status_.end() ? 0 : st->second;
    bool silent = noAnswer_;
    // The switch has already run; the handler replaces its status and payload, but payloadLength
    // stays that of the command.
    if (auto h = handlers_.find(command); h != handlers_.end()) {
        const auto handled = h->second(report);
        if (handled) {
            status = handled->status;
            payload = handled->data;
        } else {
            silent = true;
        }
    }
    payload.resize(payloadLength, 0);
    pendingAnswer_.clear();
    pendingAnswer_.push_back(echo_ ? *echo_ : command);
    pendingAnswer_.push_back(status);
    pendingAnswer_.insert(pendingAnswer_.end(), payload.begin(), payload.end());
    // With two extra bytes, command 3 gives 2 + 58 + 2 = 62 bytes, which the default chunk size
    // splits into 60 and 2.
    pendingAnswer_.insert(pendingAnswer_.end(), static_cast<std::size_t>(extra_), 0xEE);
    pendingAt_ = 0;
    chunkIndex_ = 0;
    emptyLeft_ = emptyPolls_;
    if (silent) pendingAnswer_.clear();
    return true;
}

// Fills data with report id, chunk length and chunk. A length of 0 means nothing to fetch yet, or
// nothing left.
int SimAirohaDevice::onGetInputReport(std::span<std::uint8_t> data) {
    ++polls_;
    std::fill(data.begin(), data.end(), 0);
    data[0] = reportId_;
    if (emptyLeft_ > 0) {
        --emptyLeft_;
        return static_cast<int>(data.size());
    }
    if (pendingAt_ >= pendingAnswer_.size()) return static_cast<int>(data.size());
    // Sizes {10, 20} split a 60-byte answer into 10, 20, 20 and 10.
    const int size = chunkSizes_[std::min(chunkIndex_, chunkSizes_.size() - 1)];
    ++chunkIndex_;
    // A configured size below 1 counts as 1 so that it cannot stall the fetch; the rest of the
    // answer and the buffer less its two header bytes also limit it.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(size, 1)), pendingAnswer_.size() - pendingAt_, data.size() - 2});
    data[1] = static_cast<std::uint8_t>(n);
    std::copy_n(pendingAnswer_.begin() + static_cast<long>(pendingAt_), n, data.begin() + 2);
    pendingAt_ += n;
    // Reached once per fully fetched answer, since later polls return early above.
    if (pendingAt_ >= pendingAnswer_.size()) answerTaken();
    return static_cast<int>(data.size());
}

}  // namespace zt::sim
