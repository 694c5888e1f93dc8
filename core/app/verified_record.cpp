/*
 * Turns the record of a camera update into six lines of text and back, and decides from it whether
 * a run retries that update. Text that fails in one field gives no record at all. A
 * CameraUpdateRecord loads the file once, when constructed, and from then on works from its copy
 * in memory, which Keep and End change together with the file. A run has to go through MeetDevice
 * first, which drops another device's record: IsRetry relies on this, as it compares no device
 * itself.
 */
#include "core/app/verified_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "core/support/files.h"
#include "core/support/trace.h"
#include "core/window/pages.h"

namespace zt::app {

namespace {

// Both directions index by this order: the values array in FormatVerifiedRecord and values[0] to
// values[5] in ParseVerifiedRecord have to change along with it.
constexpr std::array<std::string_view, 6> kKeys{"product", "address", "page", "from", "to", "file"};
// The largest number of a version field or a product id.
constexpr int kMaxNumber = 0xFFFF;
// The value of "to" while the unit has not been found back.
constexpr std::string_view kNotFoundYet = "none";
// The most a record file may hold (it holds less than 200 bytes).
constexpr std::size_t kMaxRecordFileSize = 1024;

// Printable ASCII only, so no line feed can split the line. A byte from 0x80 up is refused whether
// char is signed (negative, below 0x20) or unsigned (above 0x7E). An empty address fits.
bool AddressFits(std::string_view address) {
    for (const char c : address)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

std::string VersionText(const firmware::FirmwareVersion& v) {
    // Four ints of at most 11 characters, three dots and the terminating zero come to 48, so even
    // negative fields are not cut.
    char text[48];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", v.major, v.minor, v.type, v.build);
    return text;
}

// Decimal digits only, no sign and no leading zero, at most kMaxNumber.
std::optional<int> Number(std::string_view text) {
    if (text.empty() || text.size() > 5 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // has to be compared too: "12a" would otherwise read as 12.
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxNumber)
        return std::nullopt;
    return value;
}

std::optional<firmware::FirmwareVersion> Version(std::string_view text) {
    std::array<int, 4> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The first three fields end at a dot and the last takes all that remains, so a fifth
        // field fails: in "1.2.3.4.5" the last one is "4.5", which Number refuses.
        const std::size_t dot = i + 1 < fields.size() ? text.find('.') : text.size();
        if (dot == std::string_view::npos) return std::nullopt;
        const auto value = Number(text.substr(0, dot));
        if (!value) return std::nullopt;
        fields[i] = *value;
        // For the last field dot is the text's length, and dot + 1 would pass the end, which
        // remove_prefix does not allow.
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

// The record of a run that is not the retry: the unit as it began, not yet found back.
VerifiedRecord RecordOf(const CameraUpdateRecord::Run& run) {
    return {run.before, std::nullopt, run.productId, run.address, run.page, run.file.value_or(support::MD5Digest{})};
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
    const std::array<std::string, kKeys.size()> values{std::to_string(r.productId),
                                                       r.address,
                                                       std::to_string(r.page),
                                                       VersionText(r.from),
                                                       r.to ? VersionText(*r.to) : std::string(kNotFoundYet),
                                                       file};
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
        // The size comparison comes first because it makes the index of "=" valid. An empty value,
        // as in "address=", passes here and is left to the field's own check.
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
    // An empty to can mean "none" or a version that does not parse; this flag tells them apart, so
    // that only the first is accepted.
    const bool notFoundYet = values[4] == kNotFoundYet;
    const auto to = notFoundYet ? std::nullopt : Version(values[4]);
    const auto file = Digest(values[5]);
    if (!product || *product == 0 || !AddressFits(values[1]) || !page || !IsFirmwarePage(*page) || !from ||
        (!to && !notFoundYet) || !file)
        return std::nullopt;
    r.productId = *product;
    r.address = values[1];
    r.page = *page;
    r.from = *from;
    r.to = to;
    r.file = *file;
    return r;
}

CameraUpdateRecord::CameraUpdateRecord(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {
    const std::filesystem::path path = folder_ / kVerifiedRecordFileName;
    std::error_code error;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and is removed below instead of staying behind unnoticed.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return;
    std::string why = "it does not parse";
    const std::optional<std::string> text = support::readWholeFile(path, &why, kMaxRecordFileSize);
    record_ = text ? ParseVerifiedRecord(*text) : std::nullopt;
    if (record_) return;
    support::Trace(support::TraceArea::Update, "camera update record %s dropped: %s", path.c_str(), why.c_str());
    std::filesystem::remove(path, error);
}

// While the record has no version found yet, the unit's version is not compared here, so the
// record outlives a restart into another version; IsRetry judges that case.
void CameraUpdateRecord::MeetDevice(int productId, const std::string& address,
                                    const firmware::FirmwareVersion& before) {
    // (Recognition fills the address a camera shows, not m_strAddress.)
    if (record_ &&
        (record_->productId != productId || record_->address != address || (record_->to && *record_->to != before)))
        End();
}

bool CameraUpdateRecord::IsRetry(const Run& run) const {
    if (!record_ || record_->page != run.page || !run.file || UpdateEndedAt(run, run.before)) return false;
    // A file that names the version the unit runs now takes it nowhere else.
    const bool namesWhereTheUnitIs = run.named && firmware::RunsExpectedFirmware(run.named, run.before, run.before);
    return *run.file == record_->file || !run.named || namesWhereTheUnitIs;
}

void CameraUpdateRecord::Begin(const Run& run) { Keep(RecordOf(run)); }

void CameraUpdateRecord::Verified(const Run& run, const firmware::FirmwareVersion& running) {
    // The retry keeps the record's first version and file.
    VerifiedRecord record = IsRetry(run) ? *record_ : RecordOf(run);
    record.to = running;
    Keep(std::move(record));
}

void CameraUpdateRecord::NotUpdated(const Run& run, const firmware::FirmwareVersion& running) {
    if (record_ && UpdateEndedAt(run, running)) End();
}

// Reads record_ unchecked, so callers test it first. With no version found yet, only a run with
// the record's file supplies a target; without one, only a return to the first version is an end.
// For a record from 1.0 with no to, and its file naming 1.2, running 1.0 ends it, while 1.2 does
// not if RunsExpectedFirmware accepts it.
bool CameraUpdateRecord::UpdateEndedAt(const Run& run, const firmware::FirmwareVersion& running) const {
    std::optional<firmware::FirmwareVersion> leadsTo = record_->to;
    if (!leadsTo && run.file == record_->file) leadsTo = run.named;
    return running == record_->from || (leadsTo && !firmware::RunsExpectedFirmware(leadsTo, running, running));
}

firmware::FirmwareVersion CameraUpdateRecord::VersionBefore(const Run& run,
                                                            const firmware::FirmwareVersion& running) const {
    // Another file must take the unit to another version, whatever the record's update left.
    if (!IsRetry(run) || *run.file != record_->file) return run.before;
    // With a record from 1.0 to 1.2 and a retry begun at 1.2, a unit still at 1.2 is compared with
    // 1.0, since 1.2 against itself would show no change. At 1.3 it is compared with 1.2, where
    // the run began.
    return running == record_->to.value_or(run.before) ? record_->from : run.before;
}

void CameraUpdateRecord::End() {
    record_.reset();
    std::error_code error;
    // remove returns false without an error when there was no file, so ending a record that was
    // never written leaves no trace line.
    if (!std::filesystem::remove(folder_ / kVerifiedRecordFileName, error) && error)
        support::Trace(support::TraceArea::Update, "camera update record not removed: %s", error.message().c_str());
}

// Memory is set first, so IsRetry and the others see the new record even when writing fails. An
// address that does not fit gives no text, and why then keeps its initial words.
void CameraUpdateRecord::Keep(VerifiedRecord record) {
    record_ = std::move(record);
    const std::optional<std::string> text = FormatVerifiedRecord(*record_);
    std::string why = "the device's address does not fit its line";
    if (text && support::ensureFolder(folder_, &why) &&
        support::writeFileAtomically(folder_ / kVerifiedRecordFileName, *text, &why))
        return;
    // This session still has it.
    support::Trace(support::TraceArea::Update, "camera update record not written: %s", why.c_str());
    std::error_code error;
    std::filesystem::remove(folder_ / kVerifiedRecordFileName, error);
}

}  // namespace zt::app
