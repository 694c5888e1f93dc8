/*
 * Matches USB serial adapters and hidraw nodes to physical USB devices through sysfs. bridges()
 * goes down from the device folders to the tty below each one, while locationOfHid() climbs from a
 * hidraw node up to its device folder. Both describe the device through locationOf(), so their
 * results can be compared. Devices may vanish during a scan, so the folder walks use error codes
 * and end early instead of throwing.
 */
#include "platform/linux/serial_ports_sysfs.h"

#include <algorithm>
#include <fstream>

#include "platform/linux/usb_sysfs.h"

namespace zt::platform {

namespace {

namespace fs = std::filesystem;

// Gives at most 256 bytes without the line end that sysfs adds: "1a2b\n" becomes "1a2b". A file
// that cannot be opened gives an empty text, the same as an empty file.
std::string readSmallText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::string text(256, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

// Interface folders and the HID folders below them lack these two files, which is how the climb in
// locationOfHid() knows where to stop.
bool isUsbDeviceFolder(const fs::path& folder) {
    std::error_code ec;
    return fs::exists(folder / "idVendor", ec) && fs::exists(folder / "idProduct", ec);
}

// The folder's name is the port path, such as "1-2"; the serial is empty for a device that has
// none.
UsbLocation locationOf(const fs::path& deviceFolder) {
    return {deviceFolder.filename().string(), readSmallText(deviceFolder / "serial")};
}

bool isTtyName(const std::string& name) { return name.starts_with("ttyUSB") || name.starts_with("ttyACM"); }

// The tty a driver made below one of the device's interfaces: "<if>/ttyUSB0" (usb-serial drivers) or
// "<if>/tty/ttyACM0" (the modem class driver).
std::string ttyBelow(const fs::path& deviceFolder) {
    // For device "1-2" the prefix "1-2:" matches its interface "1-2:1.0" but not "1-2.3", a device
    // plugged in behind it.
    const std::string prefix = deviceFolder.filename().string() + ":";
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(deviceFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->path().filename().string().starts_with(prefix)) continue;
        // The "tty" folder is often absent; that sets only innerError, so the outer walk goes on.
        for (const fs::path& inner : {it->path(), it->path() / "tty"}) {
            std::error_code innerError;
            for (fs::directory_iterator t(inner, innerError), tend; !innerError && t != tend; t.increment(innerError))
                if (isTtyName(t->path().filename().string())) found.push_back(t->path().filename().string());
        }
    }
    // Directory order is not fixed, so sorting makes the choice repeatable when a device has
    // several ttys. The order is that of text: "ttyACM0" comes before "ttyUSB0".
    std::sort(found.begin(), found.end());
    return found.empty() ? std::string() : found.front();
}

}  // namespace

SysfsSerialPorts::SysfsSerialPorts(fs::path sys, fs::path dev) : sys_(std::move(sys)), dev_(std::move(dev)) {}

std::vector<UsbSerialBridge> SysfsSerialPorts::bridges(std::uint16_t vendorId, std::uint16_t productId) {
    std::vector<UsbSerialBridge> result;
    const fs::path devices = sys_ / "bus" / "usb" / "devices";
    std::vector<fs::path> folders;
    std::error_code ec;
    for (fs::directory_iterator it(devices, ec), end; !ec && it != end; it.increment(ec)) {
        // Names with a colon, such as "1-2:1.0", are interfaces, not devices.
        const std::string name = it->path().filename().string();
        if (name.find(':') == std::string::npos) folders.push_back(it->path());
    }
    std::sort(folders.begin(), folders.end());
    for (const fs::path& folder : folders) {
        if (!isUsbDeviceFolder(folder)) continue;
        const auto vendor = parseSysfsHex16(readSmallText(folder / "idVendor"));
        const auto product = parseSysfsHex16(readSmallText(folder / "idProduct"));
        if (!vendor || !product || *vendor != vendorId || *product != productId) continue;
        UsbSerialBridge bridge;
        bridge.location = locationOf(folder);
        const std::string tty = ttyBelow(folder);
        // A device without a tty, for instance because no driver has taken it, is still returned;
        // its node is just not filled in.
        if (!tty.empty()) bridge.node = (dev_ / tty).string();
        result.push_back(std::move(bridge));
    }
    return result;
}

std::optional<UsbLocation> SysfsSerialPorts::locationOfHid(const std::string& hidPath) {
    const std::string node = fs::path(hidPath).filename().string();
    // Only a node directly in /dev is accepted, so the name put into the sysfs path below is a
    // plain file name.
    if (fs::path(hidPath).parent_path() != "/dev" || !node.starts_with("hidraw")) return std::nullopt;
    std::error_code ec;
    // The class entry is reached through links; canonical gives the real folder, whose parents are
    // the interface and the USB device. The climb ends at the nearest device, before any hub above
    // it.
    fs::path folder = fs::canonical(sys_ / "class" / "hidraw" / node / "device", ec);
    if (ec) return std::nullopt;
    // Up from the HID device through the interface to the USB device.
    for (int depth = 0; depth < 8 && folder.has_relative_path(); ++depth, folder = folder.parent_path())
        if (isUsbDeviceFolder(folder)) return locationOf(folder);
    return std::nullopt;
}

}  // namespace zt::platform
