#include "core/firmware/settings_archive.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <set>
#include <span>

#include "core/device/archive_keys.h"
#include "core/device/product_catalogue.h"
#include "core/device/product_table.h"
#include "core/device/versions.h"
#include "core/support/files.h"
#include "core/support/text_lines.h"
#include "core/support/trace.h"

namespace zt::firmware {

namespace {

using device::CDeviceData;
namespace key = device::archive;

enum class Kind {
    kVersion,  // "major.minor" into two fields
    kInteger,
    kText,
    kDate,  // m_timeArchived
    kWords,  // numbered integers NN = 01.. into one array
    kTexts,  // numbered texts
};

constexpr int kEveryLine = -1;

// One line of the archive (or, for the numbered kinds, one group of lines) and the record field behind it. The
// writer writes the rows in this order; the reader finds a key's row here, so both always agree.
struct Field {
    const char* key;
    Kind kind;
    int CDeviceData::*first = nullptr;  // kInteger, and the major part of kVersion
    int CDeviceData::*second = nullptr;  // the minor part of kVersion
    std::string CDeviceData::*text = nullptr;  // kText
    std::span<int> (*words)(CDeviceData&) = nullptr;  // kWords
    std::span<std::string> (*texts)(CDeviceData&) = nullptr;  // kTexts
    // How many of the row's lines, from the first, older archives hold: they were written before this program
    // added camera words 3 and 4 and the four keys after HD voice. kEveryLine: all of them.
    int olderLines = kEveryLine;
};

// A row of which older archives hold only the first `lines` lines.
constexpr Field olderHolds(int lines, Field f) {
    f.olderLines = lines;
    return f;
}

constexpr Field integer(const char* k, int CDeviceData::*field) { return {k, Kind::kInteger, field}; }

template <std::size_t N, std::array<int, N> CDeviceData::*member>
std::span<int> wordsOf(CDeviceData& d) {
    return d.*member;
}

constexpr Field words(const char* k, std::span<int> (*group)(CDeviceData&)) {
    return {k, Kind::kWords, nullptr, nullptr, nullptr, group};
}

std::span<std::string> speedDials(CDeviceData& d) { return d.m_strSpeedDial; }

constexpr std::array kFields = {
    Field{key::keyManagerVersion, Kind::kVersion, &CDeviceData::m_nManagerVersionMajor,
          &CDeviceData::m_nManagerVersionMinor},
    integer(key::keyDeviceRecognized, &CDeviceData::m_nProductId),
    Field{key::keyDeviceName, Kind::kText, nullptr, nullptr, &CDeviceData::m_strDeviceName},
    Field{key::keyDeviceVersion, Kind::kVersion, &CDeviceData::m_nFwMajor, &CDeviceData::m_nFwMinor},
    integer(key::keyDeviceSecondaryVersionType, &CDeviceData::m_nFwType),
    integer(key::keyDeviceSecondaryVersion, &CDeviceData::m_nFwBuild),
    Field{key::keyDateArchived, Kind::kDate},
    integer(key::keyIntercomVOX, &CDeviceData::m_nIntercomVOX),
    integer(key::keyHandsfreeVOX, &CDeviceData::m_nHandsfreeVOX),
    integer(key::keyEDR, &CDeviceData::m_nEDR),
    integer(key::keyVoicePrompt, &CDeviceData::m_nVoicePrompt),
    integer(key::keyPLC, &CDeviceData::m_nPLC),
    integer(key::keyBitpoolRate, &CDeviceData::m_nBitpoolRate),
    integer(key::keyMicrophoneBoost, &CDeviceData::m_nMicrophoneBoost),
    integer(key::keySidetone, &CDeviceData::m_nSidetone),
    integer(key::keyMirrowendHush, &CDeviceData::m_nMirrowendHush),
    integer(key::keyAutoGainControl, &CDeviceData::m_nAutoGainControl),
    words(key::keyBasicSettingWujarn, wordsOf<10, &CDeviceData::m_naBasicSettingWujarn>),
    words(key::keyBasicSettingZandrelVOXSensitivity, wordsOf<2, &CDeviceData::m_naBasicSettingZandrelVOXSensitivity>),
    words(key::keyBasicSettingJovrakSmartVolumeControl,
          wordsOf<2, &CDeviceData::m_naBasicSettingJovrakSmartVolumeControl>),
    olderHolds(2, words(key::keyBasicSettingJexavoCamera, wordsOf<4, &CDeviceData::m_naBasicSettingJexavoCamera>)),
    integer(key::keyRadioTransmitGain, &CDeviceData::m_nRadioTransmitGain),
    integer(key::keyAudioChannelTimeout, &CDeviceData::m_nAudioChannelTimeout),
    integer(key::keyAudioBoost, &CDeviceData::m_nAudioBoost),
    integer(key::keyAutoStartRecording, &CDeviceData::m_nAutoStartRecording),
    integer(key::keyHDIntercom, &CDeviceData::m_nHDIntercom),
    integer(key::keyFMStationGuide, &CDeviceData::m_nFMStationGuide),
    integer(key::keyHDVoice, &CDeviceData::m_nHDVoice),
    olderHolds(0, integer(key::keyAudioSourcePriority, &CDeviceData::m_nAudioSourcePriority)),
    olderHolds(0, integer(key::keySorvaneBlend, &CDeviceData::m_nSorvaneBlend)),
    olderHolds(0, integer(key::keyKestlynDorrow, &CDeviceData::m_nKestlynDorrow)),
    olderHolds(0, integer(key::keyAutoOnOff, &CDeviceData::m_nAutoOnOff)),
    integer(key::keyFMRadioRegion, &CDeviceData::m_nFMRadioRegion),
    integer(key::keyFMRadioMagicCode, &CDeviceData::m_nFMRadioMagicCode),
    integer(key::keyFMRadioCurrentFrequency, &CDeviceData::m_nFMRadioCurrentFrequency),
    integer(key::keyFMRadioCurrentPreset, &CDeviceData::m_nFMRadioCurrentPreset),
    words(key::keyFMRadioPreset, wordsOf<10, &CDeviceData::m_naFMRadioPreset>),
    integer(key::keyFMRadioRDS, &CDeviceData::m_nFMRadioRDS),
    Field{key::keySpeedDial, Kind::kTexts, nullptr, nullptr, nullptr, nullptr, speedDials},
};

// Older archives hold the last row too: an archive of this program cut after any line lacks a line that both
// forms hold, so that no cut of it passes for an older archive.
static_assert(kFields.back().olderLines == kEveryLine, "the lines older archives lack stand before the last one");

// The fixed form of the date, whatever the UI language: the reader takes it back by position.
constexpr std::size_t kDateLength = 19;  // MM/DD/YYYY hh:mm:ss

std::string formatDate(std::time_t t) {
    std::tm local{};
    if (!::localtime_r(&t, &local)) return {};
    char out[64];
    std::snprintf(out, sizeof out, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mon + 1, local.tm_mday,
                  local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
    return out;
}

// Two or four digits at `at`, or -1.
int digitsAt(std::string_view s, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        value = value * 10 + (s[i] - '0');
    }
    return value;
}

// The archives that are no restore point in this run: their update's backup could not be written.
std::mutex g_noRestorePointMutex;
std::set<std::filesystem::path> g_noRestorePoint;

bool IsRestorePoint(const std::filesystem::path& archive) {
    std::lock_guard lock(g_noRestorePointMutex);
    return !g_noRestorePoint.contains(archive.lexically_normal());
}

void SetRestorePoint(const std::filesystem::path& archive, bool isRestorePoint) {
    std::lock_guard lock(g_noRestorePointMutex);
    if (isRestorePoint) g_noRestorePoint.erase(archive.lexically_normal());
    else g_noRestorePoint.insert(archive.lexically_normal());
}

// "MM/DD/YYYY hh:mm:ss" as local time; nothing for any other form.
std::optional<std::time_t> parseDate(std::string_view s) {
    if (s.size() != kDateLength || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    const int month = digitsAt(s, 0, 2), day = digitsAt(s, 3, 2), year = digitsAt(s, 6, 4);
    const int hour = digitsAt(s, 11, 2), minute = digitsAt(s, 14, 2), second = digitsAt(s, 17, 2);
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1900 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::tm local{};
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_year = year - 1900;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // the system decides whether daylight saving applied
    return std::mktime(&local);
}

// A device-supplied text on one line: CR, LF and NUL would end or cut the line.
std::string oneLine(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    return out;
}

void appendLine(std::string& out, std::string_view k, std::string_view value) {
    out.append(k).append("=").append(value).append("\r\n");
}

std::string numbered(const char* name, std::size_t index) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%02zu", index);
    return std::string(name) + suffix;
}

// The group index of a numbered key ("keyFMRadioPreset07" gives 7): the name followed by exactly two digits.
int indexOf(std::string_view k, std::string_view name) {
    if (k.size() != name.size() + 2 || k.substr(0, name.size()) != name) return -1;
    return digitsAt(k, name.size(), 2);
}

bool isNumbered(Kind kind) { return kind == Kind::kWords || kind == Kind::kTexts; }

struct FieldMatch {
    const Field* field = nullptr;
    int index = 0;  // of a numbered key, from 1
};

// The row a key belongs to: its exact key, or the name of its numbered group followed by two digits.
FieldMatch findField(std::string_view k) {
    for (const Field& f : kFields) {
        if (!isNumbered(f.kind)) {
            if (k == f.key) return {&f, 0};
        } else if (const int index = indexOf(k, f.key); index >= 0) {
            return {&f, index};
        }
    }
    return {};
}

// Stores a line's value; false when its number names no line of its group.
bool store(CDeviceData& d, const FieldMatch& m, const std::string& value) {
    const Field& f = *m.field;
    switch (f.kind) {
        case Kind::kVersion: device::ParseVersion2(value, d.*f.first, d.*f.second); return true;
        case Kind::kInteger: d.*f.first = device::ReadDecimal(value); return true;
        case Kind::kText: d.*f.text = value; return true;
        case Kind::kDate:
            // A date in another form still is the archive's date line.
            if (const auto t = parseDate(value)) d.m_timeArchived = *t;
            return true;
        case Kind::kWords: {
            // A number outside the group names no word of it.
            const std::span<int> group = f.words(d);
            if (m.index < 1 || m.index > static_cast<int>(group.size())) return false;
            group[m.index - 1] = device::ReadDecimal(value);
            return true;
        }
        case Kind::kTexts: {
            const std::span<std::string> group = f.texts(d);
            if (m.index < 1 || m.index > static_cast<int>(group.size())) return false;
            group[m.index - 1] = value;
            return true;
        }
    }
    return false;
}

// The number of lines of a row.
int linesOf(const Field& f, CDeviceData& d) {
    switch (f.kind) {
        case Kind::kWords: return static_cast<int>(f.words(d).size());
        case Kind::kTexts: return static_cast<int>(f.texts(d).size());
        default: return 1;
    }
}

// The lines an archive held, per row of kFields one bit per line (bit 0 the first).
using LinesHeld = std::array<std::uint32_t, kFields.size()>;

constexpr std::uint32_t firstLines(int count) { return count >= 32 ? ~0u : (1u << count) - 1u; }

CDeviceData parse(std::string_view text, LinesHeld& held) {
    CDeviceData d;
    support::forEachKeyValue(std::string(text), [&](const std::string& k, const std::string& value) {
        const FieldMatch m = findField(k);
        if (m.field && store(d, m, value))
            held[static_cast<std::size_t>(m.field - kFields.data())] |= 1u << std::max(m.index - 1, 0);
    });
    if (d.m_nFMRadioRegion < 0 || d.m_nFMRadioRegion >= device::kFmRegionCount) d.m_nFMRadioRegion = 0;
    return d;
}

// Whether held is every line of this program's form or, when it holds none of the lines this program added,
// every line of the older form.
bool holdsEveryLineOfItsForm(const LinesHeld& held, CDeviceData& d) {
    bool older = true;
    bool own = true;
    for (std::size_t i = 0; i < kFields.size(); ++i) {
        const int lines = linesOf(kFields[i], d);
        const std::uint32_t every = firstLines(lines);
        const std::uint32_t olderLines =
            firstLines(kFields[i].olderLines == kEveryLine ? lines : kFields[i].olderLines);
        own = own && (held[i] & every) == every;
        older = older && (held[i] & every) == olderLines;
    }
    return own || older;
}

}  // namespace

std::string SettingsArchiveFileName(int nProductId) {
    return device::GetProductName(nProductId, true) + "." + kSettingsArchiveExtension;
}

std::string FormatSettingsArchive(const CDeviceData& data, std::time_t archived) {
    CDeviceData d = data;  // the group accessors hand out writable views
    std::string out;
    for (const Field& f : kFields) {
        switch (f.kind) {
            case Kind::kVersion:
                appendLine(out, f.key, std::to_string(d.*f.first) + "." + std::to_string(d.*f.second));
                break;
            case Kind::kInteger: appendLine(out, f.key, std::to_string(d.*f.first)); break;
            case Kind::kText: appendLine(out, f.key, oneLine(d.*f.text)); break;
            case Kind::kDate: appendLine(out, f.key, formatDate(archived)); break;
            case Kind::kWords: {
                const std::span<int> group = f.words(d);
                for (std::size_t i = 0; i < group.size(); ++i)
                    appendLine(out, numbered(f.key, i + 1), std::to_string(group[i]));
                break;
            }
            case Kind::kTexts: {
                const std::span<std::string> group = f.texts(d);
                for (std::size_t i = 0; i < group.size(); ++i)
                    appendLine(out, numbered(f.key, i + 1), oneLine(group[i]));
                break;
            }
        }
    }
    return out;
}

bool WriteSettingsArchive(const std::filesystem::path& folder, int nProductId, CDeviceData& data, std::time_t now) {
    return WriteSettingsArchive(
        folder, nProductId, data, now, [](const std::filesystem::path& path, std::string_view text) {
            std::string error;
            if (support::writeFileAtomically(path, text, &error)) return true;
            support::Trace(support::TraceArea::Files, "Settings archive %s not written: %s", path.string().c_str(),
                           error.c_str());
            return false;
        });
}

bool WriteSettingsArchive(const std::filesystem::path& folder, int nProductId, CDeviceData& data, std::time_t now,
                          const ArchiveFileWriter& writeFile) {
    if (!writeFile(folder / SettingsArchiveFileName(nProductId), FormatSettingsArchive(data, now))) return false;
    data.m_timeArchived = now;
    return true;
}

bool WriteUpdateBackup(const std::filesystem::path& folder, int nProductId, CDeviceData& data, std::time_t now) {
    const std::filesystem::path archive = folder / SettingsArchiveFileName(nProductId);
    const bool written = WriteSettingsArchive(folder, nProductId, data, now);
    SetRestorePoint(archive, written);
    if (written) return true;
    std::string error;
    if (support::removeFile(archive, &error))
        support::Trace(support::TraceArea::Files, "Settings archive %s of an earlier update removed: no backup",
                       archive.string().c_str());
    else
        support::Trace(support::TraceArea::Files, "Settings archive %s of an earlier update kept (%s): no backup in "
                       "this run", archive.string().c_str(), error.c_str());
    return false;
}

CDeviceData ParseSettingsArchive(std::string_view text) {
    LinesHeld held{};
    return parse(text, held);
}

std::optional<CDeviceData> ParseWholeSettingsArchive(std::string_view text) {
    LinesHeld held{};
    CDeviceData d = parse(text, held);
    // A cut inside a line leaves that line without its line end.
    if (text.empty() || text.back() != '\n' || !holdsEveryLineOfItsForm(held, d)) return std::nullopt;
    if (device::FindProduct(d.m_nProductId) == nullptr) return std::nullopt;
    return d;
}

bool LoadSettingsArchive(const std::filesystem::path& folder, int nProductId, CDeviceData& record) {
    const std::filesystem::path path = folder / SettingsArchiveFileName(nProductId);
    if (!IsRestorePoint(path)) {
        support::Trace(support::TraceArea::Files, "Settings archive %s is no backup of the last update",
                       path.string().c_str());
        record = CDeviceData{};
        return false;
    }
    const std::optional<std::string> text = support::readWholeFile(path);
    std::optional<CDeviceData> whole = text ? ParseWholeSettingsArchive(*text) : std::nullopt;
    if (text && !whole)
        support::Trace(support::TraceArea::Files, "Settings archive %s is cut or no archive: no backup",
                       path.string().c_str());
    // A file that is no backup is left as it is; the next update's backup replaces it.
    record = whole.value_or(CDeviceData{});
    if (!whole) return false;
    const device::ProductInfo* product = device::FindProduct(record.m_nProductId);
    const device::FirmwareFloor oldest = product->restoreFrom;
    return (oldest.major == 0 && oldest.minor == 0) || record.CompareFirmwareVersion(oldest.major, oldest.minor) >= 0;
}

}  // namespace zt::firmware
