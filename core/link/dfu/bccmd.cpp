/*
 * Carries BCCMD requests to a USB unit inside HCI vendor packets and uses them to read and write
 * PS keys. readPs and writePs lay out a payload and hand it to transact, which encodes it, sends
 * it as HCI commands over the control pipe and feeds interrupt reads to an EventAssembler until
 * the matching answer comes out whole. The assembler keeps unfinished bytes and fragments between
 * calls, so transact resets it before sending. A unit that left the bus or let a request time out
 * is remembered, and later requests fail at once.
 */
#include "core/link/dfu/bccmd.h"

#include <algorithm>

namespace zt::link::bccmd {

using platform::DfuCallResult;
using platform::DfuError;
using platform::UsbStatus;

namespace {

// An answer in more fragments than this is taken as broken: the longest key's answer takes three.
constexpr std::size_t kMaxAnswerFragments = 64;

// Low byte first: 0x1234 goes out as 34 12.
void putWord(std::vector<std::uint8_t>& out, std::uint16_t word) {
    out.push_back(static_cast<std::uint8_t>(word & 0xFF));
    out.push_back(static_cast<std::uint8_t>(word >> 8));
}

// index counts words, not bytes; the caller must have made sure that 2 * index + 1 lies within
// bytes.
std::uint16_t wordAt(std::span<const std::uint8_t> bytes, std::size_t index) {
    return static_cast<std::uint16_t>(bytes[2 * index] | bytes[2 * index + 1] << 8);
}

// HCI packets of bccmdBytes behind a header of headerBytes (the opcode and length of a command, or the event
// code and length of an event).
std::vector<std::vector<std::uint8_t>> fragmentsOf(std::span<const std::uint8_t> bccmdBytes, bool command) {
    std::vector<std::vector<std::uint8_t>> packets;
    std::size_t at = 0;
    // The body runs once even for no bytes at all, giving one packet that is both first and last
    // fragment.
    do {
        const std::size_t n = std::min(kFragmentBytes, bccmdBytes.size() - at);
        std::vector<std::uint8_t> packet;
        if (command) putWord(packet, kHciVendorOpcode);
        else packet.push_back(kHciVendorEvent);
        // The length covers the descriptor byte too and must fit one byte, so kFragmentBytes may
        // not exceed 254.
        packet.push_back(static_cast<std::uint8_t>(n + 1));
        std::uint8_t descriptor = kChannelBccmd;
        if (at == 0) descriptor |= kFirstFragment;
        if (at + n == bccmdBytes.size()) descriptor |= kLastFragment;
        packet.push_back(descriptor);
        packet.insert(packet.end(), bccmdBytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bccmdBytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        packets.push_back(std::move(packet));
        at += n;
    } while (at < bccmdBytes.size());
    return packets;
}

// A transfer that failed carries no answer of the unit, whatever its status: only a BCCMD status is the unit's
// refusal.
DfuCallResult transportFailure(const platform::UsbResult& result, const char* step) {
    if (result.status == UsbStatus::NoDevice)
        return DfuCallResult::failure(DfuError::DeviceGone, std::string(step) + ": the unit has left the bus");
    if (result.status == UsbStatus::Timeout)
        return DfuCallResult::failure(DfuError::NoAnswer, std::string(step) + ": " + result.message);
    return DfuCallResult::failure(DfuError::TransportFailed, std::string(step) + ": " + result.message);
}

}  // namespace

std::string StatusText(std::uint16_t status) {
    switch (status) {
        case kStatusOk: return "ok";
        case kStatusNoSuchVarid: return "no such variable";
        case kStatusTooBig: return "too big";
        case kStatusNoValue: return "no value";
        case kStatusBadReq: return "bad request";
        case kStatusNoAccess: return "no access";
        case kStatusReadOnly: return "read only";
        case kStatusWriteOnly: return "write only";
        case kStatusError: return "error";
        case kStatusPermissionDenied: return "permission denied";
        default: return "status " + std::to_string(status);
    }
}

std::vector<std::uint8_t> EncodePacket(const Packet& packet) {
    const std::size_t payloadWords = (packet.payload.size() + 1) / 2;
    // The length field counts the whole packet in words, header included, and a short packet is
    // stretched to kMinPacketWords.
    const std::size_t words = std::max(kMinPacketWords, kHeaderWords + payloadWords);
    std::vector<std::uint8_t> out;
    out.reserve(words * 2);
    putWord(out, packet.type);
    putWord(out, static_cast<std::uint16_t>(words));
    putWord(out, packet.sequence);
    putWord(out, packet.varid);
    putWord(out, packet.status);
    out.insert(out.end(), packet.payload.begin(), packet.payload.end());
    // Zeros fill both an odd last byte and the stretch up to the minimum, so the bytes sent match
    // the length field.
    out.resize(words * 2, 0);
    return out;
}

std::optional<Packet> DecodePacket(std::span<const std::uint8_t> bytes, std::string* problem) {
    const auto fail = [&](const char* why) -> std::optional<Packet> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    if (bytes.size() < kHeaderWords * 2) return fail("shorter than a BCCMD header");
    const std::size_t words = wordAt(bytes, 1);
    if (words < kHeaderWords) return fail("BCCMD length below its header");
    if (words * 2 > bytes.size()) return fail("BCCMD packet shorter than its length field");
    Packet packet;
    packet.type = wordAt(bytes, 0);
    packet.sequence = wordAt(bytes, 2);
    packet.varid = wordAt(bytes, 3);
    packet.status = wordAt(bytes, 4);
    // Padding inside the stated length stays in the payload, so a reader such as readPs has to ask
    // for a minimum size, not an exact one.
    packet.payload.assign(bytes.begin() + kHeaderWords * 2, bytes.begin() + static_cast<std::ptrdiff_t>(words * 2));
    return packet;
}

std::vector<std::vector<std::uint8_t>> HciCommandPackets(std::span<const std::uint8_t> bccmdBytes) {
    return fragmentsOf(bccmdBytes, true);
}

std::vector<std::vector<std::uint8_t>> HciEventPackets(std::span<const std::uint8_t> bccmdBytes) {
    return fragmentsOf(bccmdBytes, false);
}

// Undoes HciCommandPackets: strips the four leading bytes of each packet and joins the rest, or
// returns nothing as soon as one packet does not fit the sequence.
std::optional<std::vector<std::uint8_t>> BccmdOfHciCommands(const std::vector<std::vector<std::uint8_t>>& packets) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < packets.size(); ++i) {
        const auto& p = packets[i];
        // Opcode and length byte take three bytes, so a 10-byte packet must state 7: the
        // descriptor and 6 data bytes.
        if (p.size() < 4 || (p[0] | p[1] << 8) != kHciVendorOpcode || p[2] != p.size() - 3) return std::nullopt;
        const std::uint8_t descriptor = p[3];
        if ((descriptor & kChannelMask) != kChannelBccmd) return std::nullopt;
        if (((descriptor & kFirstFragment) != 0) != (i == 0)) return std::nullopt;
        if (((descriptor & kLastFragment) != 0) != (i + 1 == packets.size())) return std::nullopt;
        bytes.insert(bytes.end(), p.begin() + 4, p.end());
    }
    if (packets.empty()) return std::nullopt;
    return bytes;
}

void EventAssembler::feed(std::span<const std::uint8_t> bytes) { stream_.insert(stream_.end(), bytes.begin(), bytes.end()); }

void EventAssembler::reset() {
    stream_.clear();
    fragments_.clear();
    inPacket_ = false;
}

// Takes whole events off the stream until a BCCMD packet is complete, something is broken or the
// bytes run out. One feed can hold several events, so call it again after kPacket.
EventAssembler::Outcome EventAssembler::next() {
    for (;;) {
        if (stream_.size() < 2) return Outcome::kNeedMore;
        // Byte 1 is the length of what follows the two header bytes; a partial event stays in
        // stream_ until a later feed completes it.
        const std::size_t eventBytes = 2 + std::size_t{stream_[1]};
        if (stream_.size() < eventBytes) return Outcome::kNeedMore;
        const std::vector<std::uint8_t> event(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(eventBytes));
        // Consumed before it is judged, so a foreign or broken event cannot be met again on the
        // next pass.
        stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(eventBytes));
        // Other events (a command status, a hardware error) are no answer of a BCCMD request.
        if (event[0] != kHciVendorEvent || event.size() < 3) continue;
        const std::uint8_t descriptor = event[2];
        if ((descriptor & kChannelMask) != kChannelBccmd) continue;
        if ((descriptor & kFirstFragment) != 0) {
            // A new first fragment replaces an unfinished packet instead of being appended to it.
            fragments_.clear();
            inPacket_ = true;
        } else if (!inPacket_) {
            problem_ = "a BCCMD fragment without its first fragment";
            return Outcome::kBroken;
        }
        fragments_.insert(fragments_.end(), event.begin() + 3, event.end());
        if ((descriptor & kLastFragment) == 0) {
            if (fragments_.size() > kMaxAnswerFragments * kFragmentBytes) {
                // Besides the fragments this drops the unread bytes in stream_, so assembly
                // restarts with the next feed.
                reset();
                problem_ = "a BCCMD answer of too many fragments";
                return Outcome::kBroken;
            }
            continue;
        }
        inPacket_ = false;
        std::string why;
        auto packet = DecodePacket(fragments_, &why);
        fragments_.clear();
        if (!packet) {
            problem_ = why;
            return Outcome::kBroken;
        }
        packet_ = std::move(*packet);
        return Outcome::kPacket;
    }
}

BccmdClient::BccmdClient(platform::IUsbDevice& device, platform::IClock& clock, ClientOptions options)
    : device_(device), clock_(clock), options_(options) {}

// Sends one request and waits for its answer; a status other than ok comes back as refusal, the
// error its caller chose. answer is written on success alone.
DfuCallResult BccmdClient::transact(std::uint16_t type, std::uint16_t varid, std::span<const std::uint8_t> payload,
                                    Packet& answer, DfuError refusal) {
    if (gone_) return DfuCallResult::failure(DfuError::DeviceGone, "the unit has left the bus");
    // silent_ is set by a request that ran into its deadline; a refusal or an unreadable answer
    // leaves the client usable.
    if (silent_) return DfuCallResult::failure(DfuError::NoAnswer, "the unit did not answer an earlier request");
    Packet request;
    request.type = type;
    // A fresh number per request lets a late answer to an earlier one be told apart even when both
    // name the same varid.
    request.sequence = sequence_++;
    request.varid = varid;
    request.payload.assign(payload.begin(), payload.end());
    // Taken before the sending, so the time the commands use counts against the wait for the
    // answer.
    const auto deadline = clock_.now() + options_.requestTimeout;
    // Bytes of an event cut off by an earlier failure are no start of this answer.
    events_.reset();
    for (const auto& command : HciCommandPackets(EncodePacket(request))) {
        const auto sent = device_.controlOut(platform::kUsbTypeClass | platform::kUsbRecipientDevice, 0, 0, 0,
                                             command, options_.requestTimeout);
        if (!sent.ok()) {
            if (sent.status == UsbStatus::NoDevice) gone_ = true;
            return transportFailure(sent, "BCCMD command");
        }
    }
    std::vector<std::uint8_t> buffer(options_.eventPacketBytes);
    while (clock_.now() < deadline) {
        // Waiting in slices lets the loop look at the deadline between reads; a slice that times
        // out is no failure, and what it brought is still fed.
        const auto read = device_.interruptIn(options_.eventEndpoint, buffer, options_.readSlice);
        if (!read.ok() && read.status != UsbStatus::Timeout) {
            if (read.status == UsbStatus::NoDevice) gone_ = true;
            return transportFailure(read, "BCCMD answer");
        }
        events_.feed(std::span(buffer).first(std::min(read.transferred, buffer.size())));
        for (;;) {
            const auto outcome = events_.next();
            if (outcome == EventAssembler::Outcome::kNeedMore) break;
            if (outcome == EventAssembler::Outcome::kBroken)
                return DfuCallResult::failure(DfuError::NoAnswer, "BCCMD answer unreadable: " + events_.problem());
            const Packet& packet = events_.packet();
            // A late answer of an earlier request, or one for somebody else, is passed over.
            if (packet.type != kGetResp || packet.sequence != request.sequence || packet.varid != varid) continue;
            if (packet.status != kStatusOk)
                return DfuCallResult::failure(refusal, "the unit answered " + StatusText(packet.status));
            answer = packet;
            return DfuCallResult::success();
        }
    }
    silent_ = true;
    return DfuCallResult::failure(DfuError::NoAnswer, "no BCCMD answer within " +
                                                          std::to_string(options_.requestTimeout.count()) + " ms");
}

// Asks for the key's length, then for the key at exactly that length. wordsRead is the key's full
// length, not the amount copied: a 4-word key read into 6 bytes gives 6 bytes and wordsRead 4.
// After a failure it is 0 and value is untouched.
DfuCallResult BccmdClient::readPs(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead) {
    wordsRead = 0;
    if (value.empty() || value.size() > platform::kMaxPsValueBytes)
        return DfuCallResult::failure(DfuError::BadLength, "bad key length");
    // The key's own length first: a read of another length is refused by the unit.
    std::vector<std::uint8_t> sizeRequest;
    putWord(sizeRequest, key);
    putWord(sizeRequest, kStoresDefault);
    Packet sized;
    if (auto r = transact(kGetReq, kVaridPsSize, sizeRequest, sized, DfuError::KeyReadFailed); !r.ok()) return r;
    // The answer repeats the key in word 0 and gives its length in word 1, so two words are the
    // least that can be read.
    if (sized.payload.size() < 4 || wordAt(sized.payload, 0) != key)
        return DfuCallResult::failure(DfuError::NoAnswer, "key length answer of another key");
    const std::size_t keyWords = wordAt(sized.payload, 1);
    if (keyWords == 0) return DfuCallResult::failure(DfuError::KeyReadFailed, "the key is empty");
    if (keyWords * 2 > platform::kMaxPsValueBytes)
        return DfuCallResult::failure(DfuError::KeyReadFailed, "the key is longer than a request carries");

    std::vector<std::uint8_t> request;
    putWord(request, key);
    putWord(request, static_cast<std::uint16_t>(keyWords));
    putWord(request, kStoresDefault);
    // Zeroed room for the value follows the three leading words: a 4-word key makes a request of 6
    // + 8 = 14 bytes.
    request.resize(request.size() + keyWords * 2, 0);
    Packet answer;
    if (auto r = transact(kGetReq, kVaridPs, request, answer, DfuError::KeyReadFailed); !r.ok()) return r;
    if (answer.payload.size() < 6 + keyWords * 2 || wordAt(answer.payload, 0) != key ||
        wordAt(answer.payload, 1) != keyWords)
        return DfuCallResult::failure(DfuError::NoAnswer, "key answer of another key or length");
    // The rest of a buffer longer than the key stays zero: 12 bytes for a 4-word key end in 4
    // zeros.
    std::fill(value.begin(), value.end(), std::uint8_t{0});
    const std::size_t n = std::min(value.size(), keyWords * 2);
    std::copy_n(answer.payload.begin() + 6, n, value.begin());
    wordsRead = keyWords;
    return DfuCallResult::success();
}

// Unlike readPs this asks for no length first; success rests on the status that transact checks.
DfuCallResult BccmdClient::writePs(std::uint16_t key, std::span<const std::uint8_t> value) {
    if (value.empty() || value.size() > platform::kMaxPsValueBytes)
        return DfuCallResult::failure(DfuError::BadLength, "bad key length");
    const std::size_t words = (value.size() + 1) / 2;
    std::vector<std::uint8_t> request;
    putWord(request, key);
    putWord(request, static_cast<std::uint16_t>(words));
    putWord(request, kStoresDefault);
    request.insert(request.end(), value.begin(), value.end());
    // An odd value gets a zero byte: 5 bytes are sent as 3 words in a 12-byte payload.
    request.resize(6 + words * 2, 0);
    Packet answer;
    return transact(kSetReq, kVaridPs, request, answer, DfuError::KeyWriteFailed);
}

}  // namespace zt::link::bccmd
