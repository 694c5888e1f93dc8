#include "core/app/verified_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

#include "core/window/pages.h"

namespace zt::app {

namespace {

constexpr std::array<std::string_view, 6> kKeys{"product", "address", "page", "from", "to", "file"};
// The largest number of a version field or a product id.
constexpr int kMaxNumber = 0xFFFF;

bool AddressFits(std::string_view address) {
    for (const char c : address)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::string VersionText(const firmware::FirmwareVersion& v) {
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", v.major, v.minor, v.type, v.build);
    return text;
}

// Decimal digits only, no sign and no leading zero, at most kMaxNumber.
std::optional<int> Number(std::string_view text) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxNumber)
        return std::nullopt;
    return value;
}

std::optional<firmware::FirmwareVersion> Version(std::string_view text) {
    std::array<int, 4> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t dot = i + 1 < fields.size() ? text.find('.') : text.size();
        if (dot == std::string_view::npos) return std::nullopt;
        const auto value = Number(text.substr(0, dot));
        if (!value) return std::nullopt;
        fields[i] = *value;
        text.remove_prefix(std::min(dot + 1, text.size()));
    }
    return firmware::FirmwareVersion{fields[0], fields[1], fields[2], fields[3], true};
}

std::optional<support::MD5Digest> Digest(std::string_view text) {
    support::MD5Digest digest{};
    if (text.size() != 2 * digest.size()) return std::nullopt;
    const auto nibble = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    for (std::size_t i = 0; i < digest.size(); ++i) {
        const int high = nibble(text[2 * i]);
        const int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        digest[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    return digest;
}

}  // namespace

std::optional<std::string> FormatVerifiedRecord(const VerifiedRecord& r) {
    if (!AddressFits(r.address)) return std::nullopt;
    std::string file;
    for (const std::uint8_t byte : r.file) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02x", byte);
        file += hex;
    }
    const std::array<std::string, kKeys.size()> values{
        std::to_string(r.productId), r.address, std::to_string(r.page), VersionText(r.from), VersionText(r.to), file};
    std::string text;
    for (std::size_t i = 0; i < kKeys.size(); ++i) text.append(kKeys[i]).append("=").append(values[i]).append("\n");
    return text;
}

std::optional<VerifiedRecord> ParseVerifiedRecord(std::string_view text) {
    std::array<std::string_view, kKeys.size()> values;
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // Each line whole: its key, "=", its value and the line feed (a cut file lacks at least the last one).
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = text.substr(0, end);
        if (line.size() <= kKeys[i].size() || !line.starts_with(kKeys[i]) || line[kKeys[i].size()] != '=')
            return std::nullopt;
        values[i] = line.substr(kKeys[i].size() + 1);
        text.remove_prefix(end + 1);
    }
    if (!text.empty()) return std::nullopt;
    VerifiedRecord r;
    const auto product = Number(values[0]);
    const auto page = Number(values[2]);
    const auto from = Version(values[3]);
    const auto to = Version(values[4]);
    const auto file = Digest(values[5]);
    if (!product || *product == 0 || !AddressFits(values[1]) || !page || !IsFirmwarePage(*page) || !from || !to ||
        !file)
        return std::nullopt;
    r.productId = *product;
    r.address = values[1];
    r.page = *page;
    r.from = *from;
    r.to = *to;
    r.file = *file;
    return r;
}

}  // namespace zt::app
