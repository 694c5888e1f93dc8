/*
 * Lists and opens hidraw interfaces through hidapi. Enumeration copies hidapi's list, reduces it
 * to one entry per path and adds each node's report descriptor from sysfs. Opening first checks
 * that the path is a hidraw node, then wraps the hidapi handle in an object that closes it on
 * destruction. One library-wide lock covers enumeration and opening, while each open device has a
 * lock of its own, so transfers on different devices do not hold each other up.
 */
#include "platform/linux/hid_hidapi.h"

#include <hidapi/hidapi.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <unordered_map>

namespace zt::platform {

namespace {

// hidapi's enumeration and open keep library-wide error state.
std::mutex& libraryMutex() {
    static std::mutex mutex;
    return mutex;
}

bool initialiseOnce() {
    // A static local is initialised once even when several threads arrive together, and a failed
    // start is remembered for the life of the process.
    static const bool ok = hid_init() == 0;
    return ok;
}

class HidapiDevice final : public IHidDevice {
  public:
    // Takes ownership of the handle, which must not be null.
    explicit HidapiDevice(hid_device* device) : device_(device) {}
    ~HidapiDevice() override { hid_close(device_); }
    HidapiDevice(const HidapiDevice&) = delete;
    HidapiDevice& operator=(const HidapiDevice&) = delete;

    int write(std::span<const std::uint8_t> data) override {
        if (data.empty()) return -1;
        std::lock_guard guard(mutex_);
        return hid_write(device_, data.data(), data.size());
    }

    int read(std::span<std::uint8_t> data, int timeoutMs) override {
        if (data.empty()) return -1;
        // hidapi reads a negative time-out as "wait for ever".
        std::lock_guard guard(mutex_);
        // A time-out of -1 becomes 0 and returns at once. The lock is held for the whole wait, so
        // a write on the same handle may have to wait as long as the read's time-out.
        return hid_read_timeout(device_, data.data(), data.size(), std::max(timeoutMs, 0));
    }

    int getInputReport(std::span<std::uint8_t> data) override {
        if (data.empty()) return -1;
        std::lock_guard guard(mutex_);
        return hid_get_input_report(device_, data.data(), data.size());
    }

    int setFeatureReport(std::span<const std::uint8_t> data) override {
        if (data.empty()) return -1;
        std::lock_guard guard(mutex_);
        return hid_send_feature_report(device_, data.data(), data.size());
    }

    int getFeatureReport(std::span<std::uint8_t> data) override {
        if (data.empty()) return -1;
        std::lock_guard guard(mutex_);
        return hid_get_feature_report(device_, data.data(), data.size());
    }

  private:
    std::mutex mutex_;  // hidapi keeps the last error of a device in the device
    hid_device* const device_;
};

// hidapi 0.13 crashes in hid_open_path on a node that is not a hidraw device (it frees the device and then
// records the error in it), so only hidraw character devices are handed to it.
bool isHidrawNode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode)) return false;
    // The check goes by device number, not by file name: a node with numbers 240:3 is looked up at
    // /sys/dev/char/240:3/subsystem, and that link must end in "hidraw".
    const std::string subsystem = "/sys/dev/char/" + std::to_string(major(info.st_rdev)) + ":" +
                                  std::to_string(minor(info.st_rdev)) + "/subsystem";
    std::error_code ec;
    const auto target = std::filesystem::read_symlink(subsystem, ec);
    return !ec && target.filename() == "hidraw";
}

// hidapi's error text (a wide string, or null) as UTF-8.
std::string narrow(const wchar_t* text) {
    if (text == nullptr) return "unknown error";
    std::string out;
    for (; *text != 0; ++text) {
        auto c = static_cast<std::uint32_t>(*text);
        // Surrogates and values beyond the Unicode range have no valid UTF-8 form, so they become
        // the replacement character U+FFFD.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            // The shift binds tighter than the OR. For U+00E9, 0xE9 >> 6 is 3 and gives 0xC3, and
            // the low six bits 0x29 give 0xA9.
            out += static_cast<char>(0xC0 | c >> 6);
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | c >> 12);
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | c >> 18);
            out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Ranks entries that share a path: 2 for usage page 0xFF00 with usage 1, 1 for another usage on
// that page, 0 for the rest.
int preference(const HidDeviceInfo& entry) {
    if (entry.usagePage != 0xFF00) return 0;
    return entry.usage == 0x0001 ? 2 : 1;
}

}  // namespace

std::vector<HidDeviceInfo> keepEachPathOnce(std::vector<HidDeviceInfo> entries) {
    std::vector<HidDeviceInfo> result;
    std::unordered_map<std::string, std::size_t> placeOfPath;
    for (HidDeviceInfo& entry : entries) {
        // emplace leaves an existing path's index alone, so the map keeps pointing at the first
        // place. Given A with rank 0, B, then A with rank 2, the last entry replaces the first at
        // index 0 and B stays at index 1. The strict comparison lets the earlier entry win a tie.
        const auto [it, inserted] = placeOfPath.emplace(entry.path, result.size());
        if (inserted) {
            result.push_back(std::move(entry));
        } else if (preference(entry) > preference(result[it->second])) {
            result[it->second] = std::move(entry);
        }
    }
    return result;
}

std::vector<std::uint8_t> readHidrawReportDescriptor(const std::string& path, const std::string& sysfsRoot) {
    constexpr std::size_t kMaxDescriptor = 4096;
    const std::string node = std::filesystem::path(path).filename().string();
    // The name must be "hidraw" followed by at least one digit: "hidraw12" passes, while "hidraw"
    // and "hidraw1a" give an empty result.
    if (node.size() <= 6 || node.compare(0, 6, "hidraw") != 0 ||
        !std::all_of(node.begin() + 6, node.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    std::ifstream in(sysfsRoot + "/class/hidraw/" + node + "/device/report_descriptor", std::ios::binary);
    if (!in) return {};
    // One byte more than the limit is asked for, so that an overlong file shows itself: 4096 bytes
    // read are accepted, 4097 are refused instead of being cut short.
    std::vector<std::uint8_t> bytes(kMaxDescriptor + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    // A file shorter than the buffer sets the end and fail flags in normal use, so only bad()
    // tells a real read error.
    if (in.bad() || got > kMaxDescriptor) return {};
    bytes.resize(got);
    return bytes;
}

HidapiHid::HidapiHid() : initialised_(initialiseOnce()) {}

std::vector<HidDeviceInfo> HidapiHid::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    if (!initialised_) return {};
    std::vector<HidDeviceInfo> entries;
    {
        std::lock_guard guard(libraryMutex());
        hid_device_info* list = hid_enumerate(vendorId, productId);
        for (const hid_device_info* it = list; it != nullptr; it = it->next) {
            // Building a std::string from a null pointer is undefined, and an entry without a path
            // could not be opened anyway.
            if (it->path == nullptr) continue;
            HidDeviceInfo info;
            info.path = it->path;
            info.vendorId = it->vendor_id;
            info.productId = it->product_id;
            info.usagePage = it->usage_page;
            info.usage = it->usage;
            info.interfaceNumber = it->interface_number;
            info.releaseNumber = it->release_number;
            entries.push_back(std::move(info));
        }
        // The list owns the path strings, so it is freed only after they have been copied.
        hid_free_enumeration(list);
    }
    std::vector<HidDeviceInfo> result = keepEachPathOnce(std::move(entries));
    // Done after the library lock is released, since these are plain file reads that do not
    // involve hidapi.
    for (HidDeviceInfo& info : result) info.reportDescriptor = readHidrawReportDescriptor(info.path);
    return result;
}

HidOpenResult HidapiHid::openDevice(const std::string& path) {
    if (!initialised_) return {nullptr, "hidapi could not be initialised"};
    if (!isHidrawNode(path)) return {nullptr, path + " is not a hidraw device"};
    std::lock_guard guard(libraryMutex());
    hid_device* device = hid_open_path(path.c_str());
    // The lock is still held here, so the library-wide error text belongs to this open and not to
    // another thread's call.
    if (device == nullptr) return {nullptr, "hid_open_path " + path + ": " + narrow(hid_error(nullptr))};
    return {std::make_unique<HidapiDevice>(device), {}};
}

}  // namespace zt::platform
