/*
 * Turns the downloaded firmware list into the latest version, build and files of one product and
 * hands them to the status record. SplitServerList cuts the bytes into lines of up to four fields,
 * ScanServerFirmwareList walks these once, and ApplyServerFirmwareScan copies the result over.
 * ServerFileUrlPath decides which paths are acceptable, so a line with a refused path cannot match
 * a product. EntryLanguages keeps the languages unique while it fills the scan's own entries.
 */
#include "core/firmware/server_firmware_list.h"

#include "core/device/product_table.h"
#include "core/device/versions.h"
#include "core/net/server.h"
#include "core/support/text_codecs.h"
#include "core/text/language_names.h"

namespace zt::firmware {

namespace {

// std::isspace would depend on the locale and is undefined for negative char values, which UTF-8
// bytes can be.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string versionText(const std::string& field) { return field.empty() ? std::string() : field.substr(1); }

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

}  // namespace

std::string TrimServerListField(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return std::string(s);
}

std::vector<ServerListLine> SplitServerList(std::string_view bytes) {
    if (const auto zero = bytes.find('\0'); zero != std::string_view::npos) bytes = bytes.substr(0, zero);
    const std::string text = support::Latin1ToUtf8(bytes);
    std::vector<ServerListLine> lines;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view raw = rest.substr(0, end);
        // The npos case needs its own branch: end + 1 would wrap to 0, rest would stay whole and
        // the loop would never end.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!raw.empty()) lines.push_back(SplitServerListLine(raw));
    }
    return lines;
}

namespace {

// Bytes of multi-byte UTF-8 characters stay as they are, so "É" and "é" count as different
// letters.
std::string asciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace

int EntryLanguages::Find(std::string_view language) const {
    const auto it = index_.find(asciiLower(language));
    return it == index_.end() ? -1 : it->second;
}

// The index grows only together with entries_, so a stored index is the entry's position as long
// as nothing else adds to or removes from the vector. The lower-case key is built before language
// is moved.
int EntryLanguages::Add(std::string language, std::string file) {
    const int index = static_cast<int>(entries_.size());
    if (!index_.emplace(asciiLower(language), index).second) return -1;
    entries_.push_back({std::move(file), std::move(language)});
    return index;
}

ServerListLine SplitServerListLine(std::string_view line) {
    ServerListLine out;
    std::string_view rest = line;
    int splits = 0;
    while (splits < 3) {
        const std::size_t colon = rest.find(':');
        // In "p:v1.2::f.bin" two splits leave ":f.bin", whose leading colon stops the loop: count
        // is 3 and the last field is ":f.bin", which ServerFileUrlPath refuses.
        if (colon == std::string_view::npos || colon == 0) break;
        out.fields[static_cast<std::size_t>(splits)] = std::string(rest.substr(0, colon));
        rest.remove_prefix(colon + 1);
        ++splits;
    }
    if (splits == 0) return out;
    out.fields[static_cast<std::size_t>(splits)] = std::string(rest);
    out.count = splits + 1;
    return out;
}

std::optional<std::string> ServerFileUrlPath(std::string_view file) {
    if (file.empty() || file.front() == '/') return std::nullopt;
    for (char c : file)
        if (c == '\\' || isControl(static_cast<unsigned char>(c))) return std::nullopt;
    // A first segment of the form "letters:" would read as a scheme wherever the text is taken as an address.
    const std::string_view first = file.substr(0, file.find('/'));
    // Only the first segment may not hold a colon: "x:1/f.bin" is refused, "fw/x:1.bin" passes
    // this test.
    if (first.find(':') != std::string_view::npos) return std::nullopt;
    std::string path;
    std::string_view rest = file;
    while (true) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
        path += net::PercentEncodeSegment(segment);
        if (slash == std::string_view::npos) break;
        path += '/';
        rest.remove_prefix(slash + 1);
    }
    return path;
}

std::string ServerFileSaveName(std::string_view file) {
    if (!ServerFileUrlPath(file)) return {};
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is the name. A
    // segment such as "..." passes the path check but trims to nothing.
    std::string_view name = file.substr(file.rfind('/') + 1);
    while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.remove_suffix(1);
    return std::string(name);
}

ServerFirmwareScan ScanServerFirmwareList(std::string_view bytes, std::string_view productName,
                                          std::string_view storedLanguage) {
    ServerFirmwareScan scan;
    // Neither flag, a single-file line matched, or a language line matched.
    enum class Matched { kNone, kEntry, kLanguage } matched = Matched::kNone;
    const auto ours = [&](const ServerListLine& line, const std::string& file) {
        return TrimServerListField(line.fields[0]) == productName && !productName.empty() &&
               ServerFileUrlPath(file).has_value();
    };
    EntryLanguages languages(scan.entries);

    for (const ServerListLine& line : SplitServerList(bytes)) {
        // Until the product's first line is met, other lines are passed over, build lines
        // included. That first line fixes the version; later language lines are not compared with
        // it.
        if (matched == Matched::kNone) {
            if (line.count == 3 && ours(line, TrimServerListField(line.fields[2]))) {
                scan.found = true;
                scan.version = versionText(TrimServerListField(line.fields[1]));
                scan.file = TrimServerListField(line.fields[2]);
                matched = Matched::kEntry;
            } else if (line.count == 4 && ours(line, TrimServerListField(line.fields[3]))) {
                scan.found = true;
                scan.version = versionText(TrimServerListField(line.fields[1]));
                scan.file = TrimServerListField(line.fields[3]);
                scan.selected = languages.Add(TrimServerListField(line.fields[2]), scan.file);
                matched = Matched::kLanguage;
            }
            continue;
        }
        // The first two-field line after the match ends the scan; its number is taken only if it
        // names this product.
        if (line.count == 2) {
            if (TrimServerListField(line.fields[0]) == productName) scan.build = device::ReadDecimal(line.fields[1]);
            break;
        }
        if (matched == Matched::kLanguage && line.count == 4 && ours(line, TrimServerListField(line.fields[3]))) {
            const std::string language = TrimServerListField(line.fields[2]);
            const std::string file = TrimServerListField(line.fields[3]);
            const int added = languages.Add(language, file);
            if (added < 0) continue;
            if (support::EqualsIgnoringAsciiCase(language, storedLanguage)) {
                scan.selected = languages.Find(text::TranslateLanguageName(language, 0));
                if (scan.selected < 0) scan.selected = added;
                scan.file = file;
            }
            continue;
        }
        // After a single-file line the very next line is the last one looked at: it either gives
        // the build or ends the scan here.
        break;
    }
    return scan;
}

void ApplyServerFirmwareScan(const ServerFirmwareScan& scan, int nProductId, CFirmwareStatus& status) {
    if (!scan.found) return;
    if (device::ProductHas(nProductId, device::kFourPartVersion)) (void)status.ParseVersion4(scan.version);
    else (void)status.ParseVersion(scan.version);
    for (const auto& entry : scan.entries) status.AddEntry(entry.file, entry.language);
    // Runs after the version is parsed, so a build line has the last word on m_nBuild; without one
    // this step leaves the field alone.
    status.Update([&](FirmwareStatusFields& f) {
        if (scan.build) f.m_nBuild = *scan.build;
        f.m_strServerFile = scan.file;
    });
}

}  // namespace zt::firmware
