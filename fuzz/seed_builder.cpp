// Writes the seed corpus: a few small valid inputs per parser (made by the program's own writers where it has
// them) and a few broken ones. Usage: zt_fuzz_seeds <corpus folder>. Each seed is corpus/<target>/<name>; files of
// other names (inputs that once crashed a target) are left alone.
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "core/app/configuration.h"
#include "core/app/verified_record.h"
#include "core/device/device_data.h"
#include "core/firmware/settings_archive.h"
#include "core/link/dfu/bccmd.h"
#include "core/support/crc32.h"
#include "core/support/text_codecs.h"
#include "core/window/main_state.h"
#include "tests/support/firmware_containers.h"
#include "tests/support/older_archives.h"

namespace {

// Builds a table of small inputs in memory and writes each one to a file of its own under the
// folder named on the command line. The helpers turn records, device answers, descriptors and file
// images into plain byte strings; several of them take a change function that damages finished
// bytes. The table in seeds() joins such a string to a target and a name, and main alone touches
// the disk. Because the values are fixed in the code, a changed helper alters the seeds of those
// entries that call it, so look up its uses in the table first.
struct Seed {
    // Becomes the folder below the corpus root, so it has to be a plain folder name that matches
    // the fuzz target meant to read it.
    const char* target;
    // Becomes the file name. Two entries with the same target and name would write the same file,
    // and the later one would replace the earlier.
    const char* name;
    // Held as a std::string because it carries its own length: many seeds contain zero bytes,
    // which would end a C string early.
    std::string bytes;
};

// Narrows each value to one byte, so callers keep to 0 to 255; a larger value would lose its upper
// bits. Zeros are appended like other bytes, and character constants such as 'U' can stand among
// the numbers.
std::string bytesOf(std::initializer_list<unsigned> values) {
    std::string s;
    for (unsigned v : values) s += static_cast<char>(v);
    return s;
}

// Adding '\0' as a single character puts a real zero byte into the string. Both arguments are C
// strings and are read up to their own end, so the result holds exactly one zero.
std::string withZero(const char* before, const char* after) { return std::string(before) + '\0' + after; }

// Goes through the program's own writer, so the seed follows its format when that changes. Fields
// of the state not set here keep the defaults the type gives them.
std::string configurationOf(int language, int productId, const char* firmwareLanguage, const char* path) {
    zt::app::TovixState state;
    state.m_nLanguage = language;
    state.m_nProductId = productId;
    state.m_strFirmwareLanguage = firmwareLanguage;
    state.m_strCurrentPath = path;
    return zt::app::ConfigurationText(state);
}

// The two plain uses in the table cover different padding: 13 bytes give 20 characters ending in
// two pad signs, while the 2 bytes of "ab" give 4 characters ending in one.
std::string base64Of(const std::string& bytes) {
    return zt::support::Base64EncodeAlloc({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

// The 40 bytes a device stores for a number of Latin-1 characters.
std::string speedDialOf(const std::string& latin1) {
    // Two bytes per unit, zero-filled first, so the high byte of each character and the unused
    // units at the end are already right. "+49 30 1234567" has 14 characters: they land at even
    // offsets 0 to 26, and the rest stays zero.
    std::string bytes(2 * zt::device::kSpeedDialUnits, '\0');
    // The second bound cuts text longer than the field instead of writing past it. Twenty
    // characters fill the field completely, leaving no zero unit to mark the end, which is the
    // case "stored-full" is there for.
    for (std::size_t i = 0; i < latin1.size() && i < zt::device::kSpeedDialUnits; ++i) bytes[2 * i] = latin1[i];
    return bytes;
}

// An answer of the 1023/67 form: the command echoed, status 0, an item answer of words.
std::string statusAnswer(unsigned command, std::initializer_list<unsigned> words) {
    // Starts from 67 zero bytes, so bytes 2 and 3 and the tail after the last word need no
    // writing. The words begin at offset 5 and nothing checks the room: 31 of them (62 bytes) fit,
    // and callers must not pass more.
    std::string a(67, '\0');
    a[0] = 1;
    a[1] = static_cast<char>(command);
    a[4] = static_cast<char>(words.size());
    std::size_t at = 5;
    for (unsigned w : words) {
        // High byte first. The words 0x1C21, 0x0001 and 0xFFFF become 1C 21 00 01 FF FF at offsets
        // 5 to 10, with the count 3 at offset 4.
        a[at++] = static_cast<char>(w >> 8);
        a[at++] = static_cast<char>(w);
    }
    return a;
}

// One Airoha chunk holding a whole answer of payload bytes.
std::string airohaAnswer(unsigned command, std::initializer_list<unsigned> payload) {
    // The chunk has a fixed 62 bytes with the payload from offset 4, so at most 58 payload bytes
    // fit; the loop does not check this.
    std::string a(62, '\0');
    a[0] = 2;
    // The length counts the command byte and the zero byte after it as well as the payload: five
    // payload bytes give 7.
    a[1] = static_cast<char>(payload.size() + 2);
    a[2] = static_cast<char>(command);
    std::size_t at = 4;
    for (unsigned b : payload) a[at++] = static_cast<char>(b);
    return a;
}

// The stream of the fuzz HID device: one answer queued for the write.
std::string oneAnswer(const std::string& answer) {
    // Layout: the number of answers, then a length byte and the answer itself. One length byte
    // allows answers up to 255 bytes; those passed here have 62, 65 or 67. Entries that need two
    // answers for one write build the same layout by hand, with a count of 2.
    return std::string(1, '\x01') + static_cast<char>(answer.size()) + answer;
}

// A DFU file: an image of imageLength bytes whose own length stands at its offset 10, and the USB DFU 1.1 suffix
// with its CRC (crcDelta added to it).
std::string dfuFileOf(std::size_t imageLength, std::uint32_t crcDelta = 0) {
    // The image content is a constant filler; apart from it, only the length field and the suffix
    // vary with the arguments.
    std::string file(imageLength, '\x5A');
    // Writes the length low byte first: 200 becomes C8 00 00 00 at offsets 10 to 13. The second
    // condition keeps the writes inside a short image; with length 0 nothing is written and the
    // file is the suffix alone.
    for (int k = 0; k < 4 && 10 + k < static_cast<int>(imageLength); ++k)
        file[10 + static_cast<std::size_t>(k)] = static_cast<char>(imageLength >> (8 * k));
    // These twelve bytes and the four of the CRC appended below make up the 16 that the last value
    // states. The signature stands in reversed order, as the DFU suffix requires.
    file += bytesOf({0x00, 0x01, 0x01, 0x70, 0x7A, 0x2F, 0x00, 0x01, 'U', 'F', 'D', 16});
    zt::support::CCrc32 crc;
    // The start value must be set before Update. The sum covers the image and the twelve suffix
    // bytes, which is everything in front of the CRC, so the suffix has to be appended before this
    // point.
    crc.SetValue(0xFFFFFFFF);
    // The delta is added after the sum is taken, so a delta of 1 leaves all other bytes as in the
    // valid file and makes just the stored CRC disagree.
    const std::uint32_t value = crc.Update(file.data(), file.size()) + crcDelta;
    // The CRC is stored low byte first and must come last, since it is not part of the bytes it
    // covers.
    for (int k = 0; k < 4; ++k) file += static_cast<char>(value >> (8 * k));
    return file;
}

// A container for product 0x5510 with three images; `change` edits its bytes afterwards.
std::string containerOf(std::int32_t modelId, void (*change)(std::vector<std::uint8_t>&) = nullptr) {
    // The images have 64, 3 and 200 bytes, so a small one with an odd length lies between two
    // larger ones. The test builder lays out the whole container; here only the model id varies
    // between calls.
    zt::test::ContainerDef layout;
    layout.modelId = modelId;
    layout.images = {{0, 1, zt::test::testImage(64, 1), {1, 2, 0, 0, 3}},
                     {2, 5, zt::test::testImage(3, 2), {}},
                     {1, 9, zt::test::testImage(200, 3), {}}};
    std::vector<std::uint8_t> bytes = zt::test::buildContainer(layout);
    // Runs on the finished bytes, and nothing is computed again afterwards. That is how flipping
    // one bit of the last byte makes the "bad-digest" seed: the container still carries what was
    // worked out for the unchanged data.
    if (change) change(bytes);
    return {bytes.begin(), bytes.end()};
}

// The archive the writer makes of a record with a few settings, an FM radio and speed-dial numbers.
std::string archiveOf(int productId, const char* name) {
    // Fields not assigned here keep the defaults of the record type. The name is handed to the
    // writer as given, line ends included; "injected-name" relies on this to see what becomes of a
    // name that looks like further settings lines.
    zt::device::CDeviceData d;
    d.m_nManagerVersionMajor = 4;
    d.m_nManagerVersionMinor = 4;
    d.m_nProductId = productId;
    d.m_strDeviceName = name;
    d.m_nFwMajor = 2;
    d.m_nFwMinor = 1;
    d.m_nEDR = 1;
    d.m_naBasicSettingWujarn = {0x1234, 0x00A5, 7};
    d.m_naBasicSettingJexavoCamera = {0x0FE1, 2, 0xC5, 0x301};
    d.m_nFMRadioRegion = 4;
    d.m_naFMRadioPreset = {8750, 8810, 10110};
    d.m_strSpeedDial = {"0123456789", "", "+44 20 7946 0000"};
    return zt::firmware::FormatSettingsArchive(d, 1709370307);
}

// The camera's update record the writer makes: 2.1 (release, build 5) to 3.4 (release candidate, build 2), or 2.1
// with the unit not yet found back.
std::string verifiedRecordOf(const char* address, int page, bool foundBack = true) {
    zt::app::VerifiedRecord r;
    r.from = {2, 1, 0, 5, true};
    // Without this assignment the target version stays unset, which is how the record says that
    // the unit has not been found back.
    if (foundBack) r.to = zt::firmware::FirmwareVersion{3, 4, 1, 2, true};
    // 0x3020 is 12320 in decimal, the form in which the hand-written product lines of the table
    // repeat it.
    r.productId = 0x3020;
    r.address = address;
    r.page = page;
    // The cast keeps the low eight bits, so the digest begins 0F, 4B, 87, C3, FF, 3B. Written as
    // hex text it contains letters as well as digits, without which changing the case would change
    // nothing.
    for (std::size_t i = 0; i < r.file.size(); ++i) r.file[i] = static_cast<std::uint8_t>(0x3C * i + 0x0F);
    // A record the writer refuses becomes an empty string. The helpers below search this text for
    // lines and cut its last character off, so their arguments must make a record the writer
    // accepts.
    return zt::app::FormatVerifiedRecord(r).value_or("");
}

// The camera's record with the one line of key replaced by line (which holds its own line feed, or is empty for
// a record without that line).
std::string recordWithLine(const std::string& key, const std::string& line) {
    // Starts from a fresh valid record, so that the replaced line is the single difference between
    // the seed and a good one.
    std::string text = verifiedRecordOf("000B5B[123456]", 3);
    // The first line has no line feed in front of it and needs the separate test. Elsewhere the
    // search includes the line feed, so a key is not matched in the middle of a line, and the + 1
    // steps over it. The key must be in the record: a failed search plus 1 wraps to 0, and the
    // first line would be replaced instead.
    const std::size_t at = text.starts_with(key + "=") ? 0 : text.find("\n" + key + "=") + 1;
    // The count reaches through the line's own line feed. For "page=3\n" the feed is found at at +
    // 6, so 7 characters go. This is why the new line has to bring its own feed, and why an empty
    // one removes the line without leaving a blank.
    text.replace(at, text.find('\n', at) + 1 - at, line);
    return text;
}

// The record's file line with its digest changed by change.
std::string recordWithDigest(void (*change)(std::string&)) {
    const std::string text = verifiedRecordOf("000B5B[123456]", 3);
    // Six characters are skipped, the line feed and "file=", to reach the first digit of the
    // digest.
    const std::size_t at = text.find("\nfile=") + 6;
    // Takes the rest of the text except its final line feed, which works because the file line is
    // the last one. A line added after it in the format would end up inside the digest.
    std::string digest = text.substr(at, text.size() - 1 - at);
    change(digest);
    // The line is put together again rather than edited in place, so change may shorten or
    // lengthen the digest freely.
    return recordWithLine("file", "file=" + digest + "\n");
}

// A unit's BCCMD answer as the HCI vendor events that carry it, read in pieces of piece bytes (the first byte);
// before it an event of another kind.
std::string bccmdAnswerOf(std::size_t valueBytes, unsigned piece, void (*change)(std::vector<std::uint8_t>&) = nullptr) {
    // With 6 value bytes the answer is short, while 300 are meant to spread over more than one
    // event. Pass an even number, since the payload is counted in words of two bytes.
    zt::link::bccmd::Packet packet;
    packet.type = zt::link::bccmd::kGetResp;
    packet.sequence = 7;
    packet.varid = zt::link::bccmd::kVaridPs;
    // The third byte is the number of value words: 6 bytes give 3 and 300 give 150. It is a single
    // byte, so more than 255 words would not be stated correctly.
    packet.payload = {0x08, 0x01, static_cast<std::uint8_t>(valueBytes / 2), 0, 0, 0};
    // Letters repeating from A to Z make a lost or misplaced piece of the value easy to spot in a
    // dump.
    for (std::size_t i = 0; i < valueBytes; ++i) packet.payload.push_back(static_cast<std::uint8_t>('A' + i % 26));
    // The fuzz target takes the first byte modulo 64 and adds 1: 15 means pieces of 16 bytes, 63
    // pieces of 64, and 0 single bytes. The other six bytes are the unrelated event, whose second
    // byte gives the 4 bytes that follow, so the answer starts at offset 7.
    std::vector<std::uint8_t> stream{static_cast<std::uint8_t>(piece), 0x0E, 0x04, 0x01, 0x00, 0xFC, 0x00};
    // The encoder decides how many events are needed; they are joined without separators, as a
    // reader of the endpoint would collect them.
    for (const auto& event : zt::link::bccmd::HciEventPackets(zt::link::bccmd::EncodePacket(packet)))
        stream.insert(stream.end(), event.begin(), event.end());
    // The change sees the whole stream, with the piece byte and the leading event. Offsets into
    // the answer therefore begin at 7, as in "length-beyond-event".
    if (change) change(stream);
    return {stream.begin(), stream.end()};
}

// Configuration descriptors of a unit: in its application (HCI interface, DFU run-time interface) and in DFU mode.
std::string unitConfiguration(bool dfuMode) {
    // The two zeros after the type are the total length, not known until the interfaces are
    // appended. The next value is the number of interfaces: two in the application, one in DFU
    // mode.
    std::vector<std::uint8_t> d{0x09, 0x02, 0, 0, static_cast<std::uint8_t>(dfuMode ? 1 : 2), 0x01, 0x00, 0x80, 0x32};
    // In DFU mode the HCI interface and its endpoint are absent, so the DFU interface below takes
    // number 0 instead of 1.
    if (!dfuMode)
        d.insert(d.end(), {0x09, 0x04, 0x00, 0x00, 0x01, 0xE0, 0x01, 0x01, 0x00, 0x07, 0x05, 0x81, 0x03, 0x10, 0x00,
                           0x01});
    // An interface descriptor and the DFU functional descriptor, 9 bytes each. The protocol value
    // tells the modes apart: 1 for run-time, 2 for DFU mode.
    d.insert(d.end(), {0x09, 0x04, static_cast<std::uint8_t>(dfuMode ? 0 : 1), 0x00, 0x00, 0xFE, 0x01,
                       static_cast<std::uint8_t>(dfuMode ? 2 : 1), 0x00, 0x09, 0x21, 0x05, 0xF4, 0x01, 0x00, 0x01,
                       0x10, 0x01});
    // Must come after the last insert. The total is 43 bytes in the application (9 + 16 + 18) and
    // 27 in DFU mode (9 + 18). Both fit in the low byte, so the high byte stays zero; a set longer
    // than 255 bytes would need it too.
    d[2] = static_cast<std::uint8_t>(d.size());
    return {d.begin(), d.end()};
}

// Plain literals convert up to their first zero byte, so entries with zeros use bytesOf, withZero
// or an explicit length. A hex escape swallows all hex digits after it, which is why some literals
// are split, as in "\xe7" "ais". The lambdas are called on the spot and leave their finished bytes
// in the table. Entries of one target need not stand together, but their names must differ.
std::vector<Seed> seeds() {
    return {
        {"bccmd_event", "one-event", bccmdAnswerOf(6, 15)},
        {"bccmd_event", "two-fragments", bccmdAnswerOf(300, 63)},
        {"bccmd_event", "byte-by-byte", bccmdAnswerOf(2, 0)},
        {"bccmd_event", "length-beyond-event",
         bccmdAnswerOf(6, 15, [](std::vector<std::uint8_t>& s) { s[7 + 3 + 2] += 4; })},
        {"bccmd_event", "middle-fragment-first", bytesOf({0x10, 0xFF, 0x03, 0x82, 0x01, 0x00})},
        {"dfu_descriptor", "application", unitConfiguration(false)},
        {"dfu_descriptor", "dfu-mode", unitConfiguration(true)},
        {"dfu_descriptor", "cut-short", unitConfiguration(false).substr(0, 30)},
        {"dfu_descriptor", "zero-length", bytesOf({0x09, 0x02, 0x12, 0x00, 0x01, 0x01, 0x00, 0x80, 0x32, 0x00, 0x04})},
        {"update_index", "version-and-build", "ZarnTessivarForWindows:v4.5:Setup.exe\r\nZarnTessivarForWindows:2\r\n"},
        {"update_index", "other-products-first", "\n\nAlpha:v9.0:A.exe\n  ZarnTessivarForWindows : v4.6 : Z.exe \n"},
        {"update_index", "path-in-file-name", "ZarnTessivarForWindows:v5.0:../../.bashrc\n"},
        {"update_index", "zero-byte", withZero("ZarnTessivarForWindows:v4.4:S.exe", "\nZarnTessivarForWindows:9")},
        {"update_index", "huge-build", "ZarnTessivarForWindows:v4.4:S.exe\nZarnTessivarForWindows:99999999999999"},
        {"update_index", "colons-only", ":::\n:\n::"},

        {"server_firmware_list", "single-file-and-build", "OTHER:v9.9:o.img\r\nQELVO:v1.2:fw/QELVO v1.2.img\r\nQELVO:3\r\n"},
        {"server_firmware_list", "languages", "QELVO:v3.1:English:en.img\nQELVO:v3.1:french:fr.img\nQELVO:v3.1:FRENCH:x.img\n"
                                              "QELVO:v3.1:German:de:v2.img\nQELVO:12\n"},
        {"server_firmware_list", "unsafe-files", "QELVO:v1.2:../x.img\nQELVO:v1.2:https://e.example/x\n"
                                                 "QELVO:v1.2:a\\b.img\nQELVO:v1.2://h/x\nQELVO:v1.2:...\n"},
        {"server_firmware_list", "blank-lines", "\n\nQELVO:v1.0:a.img\n\r\nQELVO:4\n\n"},
        {"server_firmware_list", "zero-byte", withZero("QELVO:v1.0:a.img", "\nQELVO:7")},
        {"server_firmware_list", "colons", ":::\nQELVO::x\nQELVO:v:\n:QELVO:v1:a\nQELVO:v1.2: \n"},
        {"server_firmware_list", "latin1", "QELVO:v1.0:Fran\xe7" "ais:f\xe9" ".img\n"},

        {"revision_list", "single-files", "OTHER:v1.2:o.img\r\nQELVO:v1.1:fw/a.img\r\nQELVO:v1.2:fw/QELVO v1.2.img\r\n"},
        {"revision_list", "language-group", "QELVO:v1.2:English:en.img\nQELVO:v1.2:french:fr.img\n\n"
                                            "QELVO:v1.2:FRENCH:x.img\nQELVO:v1.2:German:de:v2.img\nQELVO:v1.3:Czech:c.img\n"},
        {"revision_list", "four-part", "QELVO:v1.2.1.2:a.img\nQELVO:v1.3.1.2:English:b.img\nQELVO:v1.2.2.2:c.img\n"},
        {"revision_list", "unsafe-paths", "QELVO:v1.2:../x.img\nQELVO:v1.2:https://e.example/x\nQELVO:v1.2:a\\b.img\n"
                                          "QELVO:v1.2:English://h/x\nQELVO:v1.2:French:/etc/x\n"},
        {"revision_list", "interrupted", "QELVO:v2.3:English:e.img\r\n\r\nQELVO:v2.3:French:f.img\nOTHER:x\n"},
        {"revision_list", "zero-byte", withZero("QELVO:v1.2:a.img", "\nQELVO:v1.2:b.img")},
        {"revision_list", "colons", ":::\nQELVO::x\nQELVO:v:\n:QELVO:v1:a\nQELVO:v1.2: \nQELVO:1.2:a.img\n"},

        {"configuration", "written", configurationOf(3, 0x4D10, "Deutsch", "/home/user/backups")},
        {"configuration", "written-defaults", configurationOf(0, 0, "", "")},
        {"configuration", "unknown-language", "keyManagerLanguage=Klingon\nkeyDeviceTarget=-99999999999\n"},
        {"configuration", "no-equals", "keyDeviceTarget\n=5\n\r\n==\n"},
        {"configuration", "signs", "keyDeviceTarget=+-5\nkeyApplyToFirmwareLanguage=+0\n"},

        {"program_settings", "all-keys",
         "makerVendorId=0x2F7A\nfirmwareServerHost=fw.example\nmirrorHost=m.example\n"
         "supportEmailAddress=a@b.example\nwebSiteUrl=https://w.example/\nconnectTimeoutSeconds=5\n"
         "stallTimeoutSeconds=600\ninstallerPublicKeyFile=/etc/key.pem\n"},
        {"program_settings", "refused-values",
         "makerVendorId=12345\nfirmwareServerHost=evil.example/path\nmirrorHost=\nwebSiteUrl=http://w.example/\n"
         "connectTimeoutSeconds=0\nstallTimeoutSeconds=601\nsupportEmailAddress=a@b?cc=x\n"},
        {"program_settings", "overflow", "connectTimeoutSeconds=99999999999999999999\nmakerVendorId=0x\n"},

        {"key_value_lines", "pairs", "a=1\r\n b = 2 \n=no key\nnoequals\nc==3\n"},
        {"key_value_lines", "blank-lines", "\n\n\r\n\t=\t\n"},
        {"key_value_lines", "no-final-line-end", "key=value"},

        {"os_release", "debian",
         "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"},
        {"os_release", "name-only-crlf", "NAME=Fedora\r\nID=fedora\r\n"},
        {"os_release", "lone-quote", "PRETTY_NAME=\"\nNAME='\n"},

        {"kernel_release", "debian", "6.1.0-18-amd64"},
        {"kernel_release", "short", "5."},
        {"kernel_release", "huge", "99999999999999999999.4294967296.1"},

        {"usb_hardware_id", "chip-vendor", "USB\\VID_0A12&PID_4D10&REV_0100"},
        {"usb_hardware_id", "lower-case", "usb\\vid_2f7a&pid_ffff"},
        {"usb_hardware_id", "too-long", "USB\\VID_123456789&PID_1"},
        {"usb_hardware_id", "no-product", "USB\\VID_0A12&PID_"},
        {"usb_hardware_id", "zero-byte", withZero("USB\\VID_0A12", "&PID_4D10")},

        {"versions", "two-part", "4.10"},
        {"versions", "four-part", "1.2.3.4"},
        {"versions", "signs-and-blanks", " -3 . +7 .x. "},
        {"versions", "overflow", "99999999999.99999999999.1.2"},
        {"versions", "point-first", ".5"},

        {"sysfs_hex16", "id", "0a12\n"},
        {"sysfs_hex16", "blanks", "  FFFF \t\n"},
        {"sysfs_hex16", "too-long", "12345\n"},
        {"sysfs_hex16", "sign", "-1"},

        {"tz_value", "plain", "Europe/Berlin"},
        {"tz_value", "path", ":/usr/share/zoneinfo/right/America/New_York"},
        {"tz_value", "outside", "/etc/localtime"},
        {"tz_value", "folder-only", "zoneinfo/"},

        {"base64", "encoded", base64Of("Zarn Tessivar")},
        {"base64", "padded", base64Of("ab")},
        {"base64", "bad-padding", "ab=c"},
        {"base64", "blanks", "QU Jj\nRA==\n"},
        {"base64", "binary", bytesOf({0x00, 0xFF, 0x80, 0x3D, 0x3D})},

        {"url_encode", "text", "a b&c=d/e?f"},
        {"url_encode", "utf8", "K\xC3\xA4yt\xC3\xA4j\xC3\xA4"},
        {"url_encode", "binary", bytesOf({0x00, 0x25, 0xFF, 0x7F})},

        {"utf8_text", "well-formed", "Zarn \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 ~1"},
        {"utf8_text", "overlong", bytesOf({'a', 0xC0, 0xAF, 0xE0, 0x80, 0xAF, 0xF0, 0x80, 0x80, 0xAF, 'b'})},
        {"utf8_text", "surrogate-and-above", bytesOf({0xED, 0xA0, 0x80, 0xF4, 0x90, 0x80, 0x80, 0xF5, 0x80})},
        {"utf8_text", "cut", bytesOf({'x', 0xE2, 0x82, 0x80, 0xC3})},
        {"utf8_text", "latin1", bytesOf({'Q', 0xE9, 0x00, 0xFF, '~'})},

        {"hex_text", "prefixed", "0x1F"},
        {"hex_text", "colour", "#11AA33"},
        {"hex_text", "too-long", "123456789"},
        {"hex_text", "lower-case", "0xab"},
        {"hex_text", "prefix-only", "0x"},

        {"web_token", "zeros", std::string(800, '\0')},
        {"web_token", "ones", std::string(800, '\xFF')},
        {"web_token", "short", std::string(40, '\x07')},

        {"speed_dial_number", "stored", speedDialOf("+49 30 1234567")},
        {"speed_dial_number", "stored-latin1", speedDialOf("\xE9\xFF 1")},
        {"speed_dial_number", "stored-full", speedDialOf("12345678901234567890")},
        {"speed_dial_number", "typed-utf8", "+33 \xC3\xA9 \xF0\x9F\x93\x9E 12"},
        {"hid_answers", "item-answer", bytesOf({0, 3, 4}) + oneAnswer(statusAnswer(3, {0x1C21, 0x0001, 0xFFFF}))},
        {"hid_answers", "overlong-word-count", bytesOf({0, 3, 4}) + oneAnswer([] {
                                                   auto a = statusAnswer(3, {1});
                                                   // The count now claims 255 words, or 510 bytes, in
                                                   // an answer that has room for 31.
                                                   a[4] = '\xFF';
                                                   return a;
                                               }())},
        {"hid_answers", "in-progress-then-ok",
         bytesOf({0, 1, 0, 2}) + static_cast<char>(67) +
             [] {
                 auto a = statusAnswer(1, {});
                 // This byte is the sole difference between the two answers: 1 in the first, 0 in
                 // the second, which reports the command as done.
                 a[2] = 1;
                 return a;
             }() +
             static_cast<char>(67) + statusAnswer(1, {})},
        {"hid_answers", "report65", bytesOf({1, 1, 0}) + oneAnswer(statusAnswer(1, {}).substr(0, 65))},
        {"hid_answers", "airoha-version", bytesOf({2, 1, 0}) + oneAnswer(airohaAnswer(1, {1, 2, 0, 3, 4}))},
        {"hid_answers", "airoha-two-chunks",
         bytesOf({2, 2, 0, 2}) + static_cast<char>(62) + airohaAnswer(2, {1, 2, 3}) + static_cast<char>(62) +
             airohaAnswer(2, {4, 5, 6})},
        {"hid_answers", "failed-write", bytesOf({0, 3, 4, 0xFF})},
        {"hid_answers", "item-write-report", bytesOf({3, 0, 0, 0, 0xFF, 0x12, 0x34})},

        {"hid_recognition", "ok-answers",
         [] {
             std::string s = bytesOf({6, 0});
             // Eight records, answering eight writes in this order. The replies are matched by
             // position, so the sequence of commands matters; the two words are the same each
             // time.
             for (unsigned command : {1u, 2u, 3u, 3u, 3u, 3u, 3u, 3u})
                 s += oneAnswer(statusAnswer(command, {0x0102, 0x0304}));
             return s;
         }()},
        {"hid_recognition", "airoha",
         [] {
             std::string s = bytesOf({11, 0});
             // The answer to command 1 has to precede the one to command 2, because the stream is
             // consumed from the front.
             s += oneAnswer(airohaAnswer(1, {1, 2, 0, 3, 4}));
             s += oneAnswer(airohaAnswer(2, {1, 2, 3, 4, 5, 6}));
             return s;
         }()},
        {"hid_recognition", "pair-silent", bytesOf({3, 1})},
        {"hid_recognition", "failed-writes", std::string(2, '\x05') + std::string(64, '\xFF')},

        {"dfu_file", "valid", dfuFileOf(200)},
        {"dfu_file", "valid-one-block", dfuFileOf(40)},
        {"dfu_file", "bad-crc", dfuFileOf(200, 1)},
        {"dfu_file", "suffix-only", dfuFileOf(0)},
        {"dfu_file", "too-short", "UFD"},

        {"ps_key_store", "every-key-missing", std::string(16, '\xFF')},
        {"ps_key_store", "every-read-fails", std::string(16, '\xFE')},
        {"ps_key_store", "unit-4d10",
         [] {
             // After this first byte the values follow one another, each behind its length byte.
             // No key is named in the stream, so the order alone decides which value answers which
             // read.
             std::string s = bytesOf({0});
             // Low byte first: 10 4D is 0x4D10.
             s += bytesOf({2, 0x10, 0x4D});  // product id
             // The length 6 counts the five letters and the closing zero, which is added as a
             // character because the literal would not bring it along.
             s += std::string(1, '\x06') + "QELVO" + '\0';  // name
             s += bytesOf({8, 0x30, 0x55, 0x3D, 0x2C, 0x00, 0x1B, 0x00, 0x00});  // address
             s += bytesOf({4, 0x02, 0x00, 0x01, 0x00});  // firmware version
             s += bytesOf({0xFF});  // legacy version
             s += bytesOf({4, 0x71, 0x00, 0x00, 0x00});  // feature words
             // Two values in one line, both two bytes long and holding the word 1.
             s += bytesOf({2, 1, 0, 2, 1, 0});  // VOX keys
             s += bytesOf({8, 0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83});  // EDR on
             // 0x1E is 30: the 2 and the 28 bytes that follow. Change the three numbers together,
             // or the values after this one will be read from the wrong place.
             s += std::string(1, '\x1E') + std::string(2, '\xE9') + std::string(28, '\x22');  // FM record
             // 0x28 is 40, the fixed size speedDialOf returns however short the number is.
             s += std::string(1, '\x28') + speedDialOf("5550100");
             s += std::string(1, '\x28') + speedDialOf("+49301234");
             s += bytesOf({0, 2, 15, 0, 2, 5, 0});
             return s;
         }()},

        {"ps_key_values", "name", std::string("QELVO\0\0\0", 8)},
        {"ps_key_values", "edr-on", bytesOf({0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83})},
        {"ps_key_values", "latin1-name-no-zero", std::string(256, '\xE9')},
        {"ps_key_values", "short", "ab"},

        {"speed_dial_number", "typed-broken-utf8", "\xE0\x80\x80\xED\xA0\x80\xC3"},

        {"firmware_container", "valid", containerOf(0x5510)},
        {"firmware_container", "valid-4210-header", containerOf(0x4220)},
        {"firmware_container", "no-entries",
         [] {
             // Thirty-six bytes are just enough to reach the end of the image count at offset 32,
             // which stays zero. The "too-short" seed is one byte smaller.
             std::string s(36, '\0');
             // The product id 0x5510, low byte first. With it in place the empty image list, not
             // an unknown product, is what sets this seed apart.
             s[28] = 0x10;
             s[29] = 0x55;
             return s;
         }()},
        {"firmware_container", "too-short", std::string(35, '\0')},
        {"firmware_container", "negative-count",
         containerOf(0x5510, [](std::vector<std::uint8_t>& b) { zt::test::putInt32(b, 32, -1); })},
        {"firmware_container", "count-wraps-32-bits",
         containerOf(0x5510, [](std::vector<std::uint8_t>& b) { zt::test::putInt32(b, 32, 12485371); })},
        {"firmware_container", "offset-wraps-32-bits",
         containerOf(0x5510,
                     [](std::vector<std::uint8_t>& b) {
                         // The block of the third of three images, counting from 0.
                         const std::size_t block = zt::test::containerBlockAt(3, 2);
                         // 0xFFFFFFF0 and the 0x20 stored next add up to 0x100000010, which is
                         // 0x10 in 32 bits. A bounds check on the 32-bit sum would take the range
                         // for one near the start of the file.
                         zt::test::putInt32(b, block + 8, static_cast<std::int32_t>(0xFFFFFFF0u));
                         zt::test::putInt32(b, block + 12, 0x20);
                     })},
        {"firmware_container", "bad-digest", containerOf(0x5510, [](std::vector<std::uint8_t>& b) { b.back() ^= 1; })},
        {"firmware_container", "truncated", containerOf(0x5510, [](std::vector<std::uint8_t>& b) { b.pop_back(); })},

        {"settings_archive", "headset", archiveOf(0x2010, "Wen-Quor")},
        {"settings_archive", "camera-lf-only",
         [] {
             // Copies the archive without its carriage returns, so that lines end in a bare line
             // feed.
             std::string s;
             for (char c : archiveOf(0x5510, "Jexavo"))
                 if (c != '\r') s += c;
             return s;
         }()},
        {"settings_archive", "older-form", zt::test::OlderArchiveForm(archiveOf(0x3030, "Yestrel"))},
        {"settings_archive", "cut-in-half", archiveOf(0x2010, "Wen-Quor").substr(0, 700)},
        {"settings_archive", "unknown-product", archiveOf(0x1234, "Nobody")},
        {"settings_archive", "injected-name", archiveOf(0x3030, "Yestrel\nkeyEDR=0\rkeyPLC=1")},
        {"settings_archive", "out-of-group-keys",
         "keyBasicSettingWujarn11=5\nkeyBasicSettingWujarn00=1\nkeyFMRadioPreset7=3\nkeySpeedDial04=9\n"
         "keyBasicSettingJexavoCamera05=1\nkeyFMRadioRegion=6\n"},
        {"settings_archive", "dates",
         "keyDateArchived=12/21/2012 17:35:56\nkeyDateArchived=02/31/9999 23:59:59\nkeyDateArchived=1/2/3 4:5:6\n"},
        {"settings_archive", "versions-and-overflow",
         "keyManagerVersion=.4\nkeyDeviceVersion=-2147483648.99999999999\nkeyEDR=+-1\n = \n=\n"},
        {"settings_archive", "zero-bytes", withZero("keyDeviceName=a", "b\nkeySpeedDial01=\0\n")},

        // The camera's update record: the writer's forms, then one fault each.
        {"verified_record", "camera", verifiedRecordOf("000B5B[123456]", 3)},
        {"verified_record", "not-found-back", verifiedRecordOf("000B5B[123456]", 3, false)},
        {"verified_record", "restore-no-address", verifiedRecordOf("", 4)},
        {"verified_record", "no-last-line-feed",
         [] {
             std::string s = verifiedRecordOf("000B5B[123456]", 3);
             // Removes the final line feed, leaving the digest complete but its line unfinished.
             s.pop_back();
             return s;
         }()},
        {"verified_record", "crlf", recordWithLine("product", "product=12320\r\n")},
        {"verified_record", "line-missing", recordWithLine("page", "")},
        {"verified_record", "line-added", verifiedRecordOf("000B5B[123456]", 3) + "page=3\n"},
        {"verified_record", "lines-swapped",
         [] {
             std::string s = verifiedRecordOf("000B5B[123456]", 3);
             const std::string pair = "from=2.1.0.5\nto=3.4.1.2\n";
             // The pair must match the writer's text exactly. If it were not found, replace would
             // throw for the position, so a changed version or line order shows up as a failed
             // run.
             return s.replace(s.find(pair), pair.size(), "to=3.4.1.2\nfrom=2.1.0.5\n");
         }()},
        {"verified_record", "key-renamed", recordWithLine("product", "produkt=12320\n")},
        {"verified_record", "no-equals-sign", recordWithLine("page", "page:3\n")},
        {"verified_record", "key-only", recordWithLine("page", "page\n")},
        {"verified_record", "empty-number", recordWithLine("page", "page=\n")},
        {"verified_record", "product-zero", recordWithLine("product", "product=0\n")},
        {"verified_record", "product-too-large", recordWithLine("product", "product=65536\n")},
        {"verified_record", "leading-zero", recordWithLine("page", "page=03\n")},
        {"verified_record", "signed-number", recordWithLine("page", "page=+3\n")},
        {"verified_record", "not-a-firmware-page", recordWithLine("page", "page=8\n")},
        {"verified_record", "address-control-character", recordWithLine("address", "address=000B5B\t[123456]\n")},
        {"verified_record", "address-zero-byte", recordWithLine("address", withZero("address=000B5B", "[123456]\n"))},
        {"verified_record", "address-high-byte", recordWithLine("address", "address=000B5B\xB5[123456]\n")},
        {"verified_record", "version-field-too-large", recordWithLine("from", "from=2.1.0.65536\n")},
        {"verified_record", "version-field-negative", recordWithLine("to", "to=3.4.1.-2\n")},
        {"verified_record", "version-three-fields", recordWithLine("from", "from=2.1.0\n")},
        {"verified_record", "version-five-fields", recordWithLine("from", "from=2.1.0.5.1\n")},
        {"verified_record", "version-empty-field", recordWithLine("from", "from=2..0.5\n")},
        {"verified_record", "to-another-word", recordWithLine("to", "to=None\n")},
        {"verified_record", "file-upper-case",
         recordWithDigest([](std::string& d) {
             // toupper is defined for unsigned char values and EOF, so the character is converted
             // first. Digits come back unchanged.
             for (char& c : d) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         })},
        {"verified_record", "file-short", recordWithDigest([](std::string& d) { d.pop_back(); })},
        {"verified_record", "file-long", recordWithDigest([](std::string& d) { d += '0'; })},
        {"verified_record", "file-not-hex", recordWithDigest([](std::string& d) { d[5] = 'g'; })},

        // The HID-based DFU interface: feature report 1 of 64 bytes, input report 2 of 64, in one vendor
        // collection; a keyboard beside a vendor collection; push and pop with a long item; broken ones.
        {"hid_report_descriptor", "dfu-interface",
         bytesOf({0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x3F, 0x09, 0x01, 0xB1,
                  0x02, 0x85, 0x02, 0x95, 0x3F, 0x09, 0x01, 0x81, 0x02, 0xC0})},
        {"hid_report_descriptor", "two-collections",
         bytesOf({0x05, 0x01, 0x09, 0x06, 0xA1, 0x01, 0x85, 0x01, 0x75, 0x08, 0x95, 0x01, 0xB1, 0x02, 0x91, 0x02,
                  0xC0, 0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x85, 0x02, 0x96, 0xFE, 0x03, 0x09, 0x01, 0xB1,
                  0x02, 0xC0})},
        {"hid_report_descriptor", "push-pop-long-item",
         bytesOf({0x0B, 0x01, 0x00, 0x00, 0xFF, 0xA1, 0x01, 0xFE, 0x02, 0x10, 0xAA, 0xBB, 0x85, 0x03, 0x75, 0x08,
                  0x95, 0x02, 0xA4, 0x75, 0x10, 0xB1, 0x02, 0xB4, 0xB1, 0x02, 0xA1, 0x00, 0xB1, 0x02, 0xC0, 0xC0})},
        {"hid_report_descriptor", "cut-short", bytesOf({0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x26, 0xFF})},
        {"hid_report_descriptor", "pop-and-end-unmatched", bytesOf({0xB4, 0xC0})},
        {"hid_report_descriptor", "huge-report", bytesOf({0xA1, 0x01, 0x85, 0x01, 0x75, 0x20, 0x96, 0xFF, 0xFF,
                                                          0xB1, 0x02, 0xB1, 0x02, 0xC0})},
    };
}

}  // namespace

// Returns 0 when all seeds are written, 1 at the first file that cannot be written and 2 for wrong
// usage. A run that stops early leaves the seeds written so far in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zt_fuzz_seeds <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    for (const Seed& seed : seeds()) {
        const auto folder = root / seed.target;
        // An existing folder is not an error, so the program can run again over a corpus in use. A
        // folder that cannot be created throws, and nothing here catches it.
        std::filesystem::create_directories(folder);
        // Binary mode keeps line feeds from being translated on Windows, which would alter the
        // bytes. Truncation replaces an older seed of the same name without leaving its tail
        // behind.
        std::ofstream out(folder / seed.name, std::ios::binary | std::ios::trunc);
        // Writes by length, so zero bytes inside a seed do not end it.
        out.write(seed.bytes.data(), static_cast<std::streamsize>(seed.bytes.size()));
        // A failed open is caught here as well, since writing to a stream that did not open leaves
        // it in the failed state.
        if (!out) {
            std::cerr << "cannot write " << (folder / seed.name) << "\n";
            return 1;
        }
    }
    return 0;
}
