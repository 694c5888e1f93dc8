/*
 * Lists USB devices by reading three id files from each device folder under a root directory.
 * list() gathers and sorts the folder paths before it opens an id file, so the result does not
 * depend on the order the directory walk yields. Each file goes through readHexFile, which bounds
 * the read, to parseSysfsHex16, which trims and converts. A bad file costs that one device; a
 * failed walk of the root fails the call.
 */
#include "platform/linux/usb_sysfs.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace zt::platform {

namespace {

std::optional<std::uint16_t> readHexFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text;
    // An id file holds a few bytes; anything much longer is not one.
    text.resize(32);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    // A full buffer means 32 bytes or more; "1d6b" with a line end gives 5.
    if (text.size() == 32) return std::nullopt;
    return parseSysfsHex16(text);
}

}  // namespace

std::optional<std::uint16_t> parseSysfsHex16(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // Four digits at most keep value within 0xFFFF, so the final cast loses nothing.
    if (end == begin || end - begin > 4) return std::nullopt;
    unsigned value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return std::nullopt;
        value = value * 16 + static_cast<unsigned>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
    }
    return static_cast<std::uint16_t>(value);
}

SysfsUsbDeviceList::SysfsUsbDeviceList(std::filesystem::path root) : root_(std::move(root)) {}

bool SysfsUsbDeviceList::list(std::vector<UsbDeviceInfo>& out) {
    std::error_code ec;
    std::filesystem::directory_iterator it(root_, ec);
    if (ec) return false;
    std::vector<std::filesystem::path> folders;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(':') == std::string::npos) folders.push_back(it->path());
    }
    // A failed increment(ec) makes the iterator the end iterator, so the loop just stops and the
    // error shows here. out is still untouched.
    if (ec) return false;
    std::sort(folders.begin(), folders.end());

    out.clear();
    for (const std::filesystem::path& folder : folders) {
        const auto vendorId = readHexFile(folder / "idVendor");
        const auto productId = readHexFile(folder / "idProduct");
        const auto revision = readHexFile(folder / "bcdDevice");
        if (!vendorId || !productId || !revision) continue;
        out.push_back({*vendorId, *productId, *revision});
    }
    return true;
}

}  // namespace zt::platform
