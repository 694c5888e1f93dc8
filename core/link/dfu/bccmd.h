#pragma once
// BCCMD, the chip vendor's command protocol, carried as HCI vendor commands over the USB HCI transport: a command
// is a class request on endpoint 0 holding an HCI command packet (opcode 0xFC00), the answer an HCI vendor event
// (0xFF) read from the HCI interface's interrupt endpoint. Both carry a payload descriptor byte (channel 2 for
// BCCMD, with first and last fragment flags) and then the BCCMD packet: five little-endian words (type, length
// in words, sequence number, variable id, status) and the variable's payload. A packet longer than one HCI packet
// holds is sent and received in fragments.
//
// BccmdClient reads and writes persistent-store keys with it, one request at a time, each answered within its
// time-out by the event with its own sequence number.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/dfu_channel.h"
#include "platform/usb_transport.h"

namespace zt::link::bccmd {

inline constexpr std::uint16_t kHciVendorOpcode = 0xFC00;
inline constexpr std::uint8_t kHciVendorEvent = 0xFF;
inline constexpr std::uint8_t kChannelBccmd = 0x02;
inline constexpr std::uint8_t kFirstFragment = 0x40;
inline constexpr std::uint8_t kLastFragment = 0x80;
inline constexpr std::uint8_t kChannelMask = 0x3F;
// The most bytes of a BCCMD packet one HCI command or event carries (255 parameter bytes, one of them the
// payload descriptor).
inline constexpr std::size_t kFragmentBytes = 254;

inline constexpr std::uint16_t kGetReq = 0x0000;
inline constexpr std::uint16_t kGetResp = 0x0001;
inline constexpr std::uint16_t kSetReq = 0x0002;

inline constexpr std::uint16_t kVaridPs = 0x7003;  // a persistent-store key: key, length in words, stores, value
inline constexpr std::uint16_t kVaridPsSize = 0x3006;  // a key's length: key, then its length in words
inline constexpr std::uint16_t kStoresDefault = 0x0000;  // the unit's own search order of its stores

inline constexpr std::size_t kHeaderWords = 5;
inline constexpr std::size_t kMinPacketWords = 9;  // shorter packets are padded with zero words

enum Status : std::uint16_t {
    kStatusOk = 0,
    kStatusNoSuchVarid = 1,
    kStatusTooBig = 2,
    kStatusNoValue = 3,
    kStatusBadReq = 4,
    kStatusNoAccess = 5,
    kStatusReadOnly = 6,
    kStatusWriteOnly = 7,
    kStatusError = 8,
    kStatusPermissionDenied = 9,
};
// "no value", "bad request", ...; "status N" for another value.
std::string StatusText(std::uint16_t status);

struct Packet {
    std::uint16_t type = kGetReq;
    std::uint16_t sequence = 0;
    std::uint16_t varid = 0;
    std::uint16_t status = kStatusOk;
    std::vector<std::uint8_t> payload;  // the bytes after the header (padding included when decoded)

    bool operator==(const Packet&) const = default;
};

// The packet's bytes: the header with the length in words (at least kMinPacketWords), the payload padded to
// whole words and to the minimum length.
std::vector<std::uint8_t> EncodePacket(const Packet& packet);
// The packet in bytes; nullopt when they are fewer than the header or than its length field says. Bytes beyond
// the length field are not part of the packet.
std::optional<Packet> DecodePacket(std::span<const std::uint8_t> bytes, std::string* problem = nullptr);

// The HCI command packets that carry bccmdBytes: opcode 0xFC00, parameter length, descriptor, fragment.
std::vector<std::vector<std::uint8_t>> HciCommandPackets(std::span<const std::uint8_t> bccmdBytes);
// The HCI vendor events that carry bccmdBytes (the unit's side of HciCommandPackets).
std::vector<std::vector<std::uint8_t>> HciEventPackets(std::span<const std::uint8_t> bccmdBytes);
// The BCCMD bytes of HCI command packets, reassembled; nullopt for a packet that is no vendor command on the
// BCCMD channel, a broken parameter length or fragments out of order.
std::optional<std::vector<std::uint8_t>> BccmdOfHciCommands(const std::vector<std::vector<std::uint8_t>>& packets);

// Builds BCCMD packets out of the bytes of the HCI event stream, as they come from the interrupt endpoint in
// pieces of any size. Events other than BCCMD vendor events are passed over.
class EventAssembler {
  public:
    enum class Outcome {
        kNeedMore,  // no whole packet yet
        kPacket,  // packet() holds one
        kBroken,  // an event or packet that cannot be read (problem() says why); what was gathered is dropped
    };
    // Takes the next bytes; bytes after a whole packet stay queued for the next call of next().
    void feed(std::span<const std::uint8_t> bytes);
    Outcome next();
    const Packet& packet() const { return packet_; }
    const std::string& problem() const { return problem_; }
    void reset();

  private:
    std::vector<std::uint8_t> stream_;  // HCI event bytes not yet taken
    std::vector<std::uint8_t> fragments_;  // BCCMD bytes gathered from fragments
    bool inPacket_ = false;
    Packet packet_;
    std::string problem_;
};

struct ClientOptions {
    std::uint8_t eventEndpoint = 0x81;
    std::size_t eventPacketBytes = 64;  // one read of the interrupt endpoint
    std::chrono::milliseconds requestTimeout{2000};  // the whole request, from the command to its answer
    std::chrono::milliseconds readSlice{100};  // one interrupt read within it
};

// Persistent-store requests on one opened unit whose HCI interface is claimed. Not for use from several threads
// at once. A request that is not answered within its time-out leaves the unit marked silent: later requests fail
// at once rather than wait again.
class BccmdClient {
  public:
    BccmdClient(platform::IUsbDevice& device, platform::IClock& clock, ClientOptions options = {});

    // A request and its answer (a GETRESP with the request's sequence number and variable id). An answer with a
    // status other than ok, the unit's refusal, fails with refusal; no answer in time, one that cannot be read and
    // a failed transfer fail with NoAnswer, TransportFailed or DeviceGone.
    platform::DfuCallResult transact(std::uint16_t type, std::uint16_t varid, std::span<const std::uint8_t> payload,
                                     Packet& answer, platform::DfuError refusal);
    // The key's value into value (its first value.size() bytes, the rest zero); wordsRead = words the unit gave.
    platform::DfuCallResult readPs(std::uint16_t key, std::span<std::uint8_t> value, std::size_t& wordsRead);
    platform::DfuCallResult writePs(std::uint16_t key, std::span<const std::uint8_t> value);
    bool silent() const { return silent_; }

  private:
    platform::IUsbDevice& device_;
    platform::IClock& clock_;
    const ClientOptions options_;
    std::uint16_t sequence_ = 0;
    bool silent_ = false;
    bool gone_ = false;
    EventAssembler events_;
};

}  // namespace zt::link::bccmd
