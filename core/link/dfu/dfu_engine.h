#pragma once
// Our layer in place of the chip vendor's DFU library, under the library's class names: enumerating the vendor's
// USB devices, the internal path of a device name, a BCCMD connection and persistent-store key reads and writes.
// It runs on a platform DFU channel (platform/dfu_channel.h). A DFUEngine object carries the firmware download of
// one unit (reconfiguration, download, manifest), reported through DFUEngine::Callback.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "platform/dfu_channel.h"

namespace zt::link {

class DFUEngine {
  public:
    // The outcome of a library call: a code (0 success, else the platform's DfuError) and a text.
    class Result {
      public:
        Result() = default;
        Result(int code, std::string text) : code_(code), text_(std::move(text)) {}
        static Result From(const platform::DfuCallResult& call) { return {static_cast<int>(call.error), call.message}; }

        explicit operator bool() const { return code_ == 0; }
        int GetCode() const { return code_; }
        // A failure without the unit's answer: it left the bus, it did not answer in time or gave an answer that
        // cannot be read, the transport failed, or no channel or connection carried the request. Only a unit that
        // refused (no such key, a write it did not take) did answer.
        bool UnitUnreachable() const;
        const std::string& GetText() const { return text_; }

      private:
        int code_ = 0;
        std::string text_;
    };

    // A step of a firmware download as the library reports it.
    struct Status {
        int state = 0;
        Result result;
        int notification = 0;
    };

    // What the library calls while a firmware download runs, possibly on a thread of its own.
    class Callback {
      public:
        virtual ~Callback() = default;
        virtual void OnDfuNotify1(int, const Status&) {}
        virtual void OnDfuNotify2(int, const Status&) {}
        virtual void OnDfuNotify3(int, const Status&) {}
    };

    explicit DFUEngine(platform::IDfuChannel& channel);
    ~DFUEngine();
    DFUEngine(const DFUEngine&) = delete;
    DFUEngine& operator=(const DFUEngine&) = delete;

    // True for a file the download accepts: a USB DFU 1.1 suffix whose CRC matches the file.
    static bool IsDFUFileValid(std::span<const std::uint8_t> file);
    // The names of the vendor's devices present now, in the channel's order (names emptied first); their number,
    // 0 when there is none or the channel cannot be used.
    static int GetUSBDeviceNames(platform::IDfuChannel& channel, std::vector<std::string>& names);

    // Binds the engine to the device of name, releasing the device bound before; false when the channel makes no
    // session for it (the engine then stays unbound and every start fails).
    bool CreateUSB(const std::string& name);
    // From now on the engine reports to callback (null: to nobody). callback must outlive the binding.
    void SetCallback(Callback* callback);
    // Each start returns at once; true = the step started, its outcome arrives through the callback.
    bool StartReconfigure(bool bNoReset, bool bAutoDownload, const std::string& path);
    // Sends the image of file, the bytes the caller checked.
    bool StartDownload(platform::DfuFileBytes file);
    bool StartManifest();
    // Releases the device. Returns once no callback runs and none will follow.
    void Destroy();
    bool IsBound() const { return session_ != nullptr; }

  private:
    class Events;

    platform::IDfuChannel& channel_;
    std::unique_ptr<Events> events_;
    std::unique_ptr<platform::IDfuSession> session_;
};

// A device path as the library compares it.
class Device {
  public:
    // With bUpperCase the path's ASCII letters upper-cased, else the path as given.
    static std::string Canonicalise(const std::string& path, bool bUpperCase);
};

// The library's USB side: init and deinit bracket every use of enumeration, connection and key requests. A
// transport that is destroyed while initialised de-initialises the channel.
class DFUTransportUSB {
  public:
    explicit DFUTransportUSB(platform::IDfuChannel& channel) : channel_(channel) {}
    ~DFUTransportUSB();
    DFUTransportUSB(const DFUTransportUSB&) = delete;
    DFUTransportUSB& operator=(const DFUTransportUSB&) = delete;

    DFUEngine::Result init();
    void deinit();
    // The internal path of a listed device name; it carries the USB ids as "VID_" and "PID_" with four hex
    // digits each. Empty for an unknown name or before init.
    std::string PathInternal(const std::string& name) const;

    platform::IDfuChannel& channel() const { return channel_; }

  private:
    platform::IDfuChannel& channel_;
    bool initialised_ = false;
};

// A BCCMD connection, made by DFURequestsUSB::ConnectDevice. Connecting it again replaces the connection it
// held; destroying it ends the connection. Lengths are in bytes.
class DFUTransportCOM {
  public:
    DFUTransportCOM() = default;
    DFUTransportCOM(const DFUTransportCOM&) = delete;
    DFUTransportCOM& operator=(const DFUTransportCOM&) = delete;

    // On success buffer holds the key's value from byte 0 and wordsRead the number of words the unit returned.
    DFUEngine::Result BCCMDGetPS(std::uint16_t key, std::span<std::uint8_t> buffer, std::uint16_t& wordsRead);
    DFUEngine::Result BCCMDSetPS(std::uint16_t key, std::span<const std::uint8_t> buffer);

  private:
    friend class DFURequestsUSB;
    std::unique_ptr<platform::IDfuConnection> connection_;
};

class DFURequestsUSB {
  public:
    // Fills names with the devices present, in the channel's order (emptied first); returns their number.
    static int EnumerateDevices(DFUTransportUSB& usb, std::vector<std::string>& names);
    // Connects transport to the device of path (from PathInternal). On failure transport holds no connection.
    static DFUEngine::Result ConnectDevice(DFUTransportUSB& usb, const std::string& path, DFUTransportCOM& transport);
};

}  // namespace zt::link
