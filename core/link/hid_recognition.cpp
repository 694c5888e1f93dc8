#include "core/link/hid_recognition.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/device/product_catalogue.h"
#include "core/device/update_products.h"
#include "core/device/versions.h"
#include "core/link/hid_transport.h"
#include "core/link/recognition.h"
#include "core/link/recognition_tables.h"
#include "core/link/settings_write_table.h"
#include "core/link/unit_identity.h"
#include "core/link/variant_queries.h"
#include "core/support/text_codecs.h"
#include "core/support/trace.h"
#include "core/text/general_texts.h"
#include "core/text/recognition_texts.h"

namespace zt::link {

using device::AsState;
using device::FmRadioState;
using support::Trace;
using support::TraceArea;

namespace {

using namespace std::chrono_literals;

// Caps a name read word by word at 255 bytes: the loop in readName keeps one place of the 256
// free.
constexpr std::size_t kNameBufferSize = 256;
// A pause follows each failed attempt, so a module that does not appear costs 20 s at the 1 s
// interval and 10 s at 500 ms, plus the time of the attempts themselves.
constexpr int kModuleOpenAttempts = 20;

// b must point to at least six bytes and the format must take exactly six integers. The longest
// format used here gives 14 characters, well inside the buffer.
std::string hex6(const std::uint8_t* b, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, b[0], b[1], b[2], b[3], b[4], b[5]);
    return text;
}

// Fills five consecutive ints in the order major, minor, type, build, extra, which is the order
// readVersions and takeOlderModule copy them out again.
void setVersion(int* v, int a, int b, int c, int d, int e) {
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
    v[4] = e;
}

// Declared ahead because HidRoad's private methods take it by reference, while its definition
// stands further down with the settings code.
struct Features;

// State of a single run. It holds references into the caller's context, so results land in the
// window state at once, also when the run ends early, and the context must outlive the object.
class HidRoad {
  public:
    HidRoad(RecognitionContext& c) : c_(c), s_(c.state), d_(c.state.m_data), pid_(c.state.m_nProductId) {}

    // A null record means read only; otherwise the record is written between reading the versions
    // and reading the addresses.
    HidRoadOutcome run(const device::CDeviceData* record);

    // Exchanges on handle 1, handle 2 or a module handle.
    platform::IHidDevice* h(int n) const { return n == 2 ? s_.m_hDevice2.get() : s_.m_hDevice.get(); }
    // Clears r before the exchange, so one response can serve several calls without bytes of an
    // earlier answer staying in it. Callers find the answer's data from byte 3 on.
    bool command(platform::IHidDevice* dev, std::uint8_t cmd, std::uint8_t param, StatusResponse& r) {
        CommandReport report = MakeCommandReport(cmd, param);
        r.fill(0);
        return ExecuteHidCommand(dev, report, r);
    }
    // Asks for one item; the two Quov items are requested with a count of 1, the others with 0.
    // The answer's words are swapped only on success, so callers must check the result before they
    // use ResponseWord.
    bool item(platform::IHidDevice* dev, std::uint8_t number, StatusResponse& r) {
        const std::uint8_t count = (number == ITEM_QUOV_VOLUME || number == ITEM_QUOV_CHANNEL) ? 1 : 0;
        CommandReport report = MakeCommandReport(COMMAND_GET_ITEM, number, count);
        r.fill(0);
        if (!ExecuteHidCommand(dev, report, r)) return false;
        SwapResponseWords(r);
        return true;
    }
    // The Airoha counterpart of command(). Nothing is swapped here: callers take single bytes
    // starting at kAirohaAnswerPayload.
    bool airoha(platform::IHidDevice* dev, std::uint8_t cmd, std::uint8_t param, AirohaReport& answer) {
        AirohaReport report = MakeAirohaReport(cmd, param);
        return ExecuteAirohaCommand(dev, report, answer, c_.clock);
    }
    // Polls for a module that has a product id of its own and may not be present at the first try.
    // The caller owns the returned handle; after the last attempt it is null, and only the latest
    // error is traced.
    platform::HidHandle openModule(int moduleId, std::chrono::milliseconds interval, const char* failTrace) {
        std::string reason;
        for (int attempt = 0; attempt < kModuleOpenAttempts; ++attempt) {
            auto module = OpenHidDevice(c_.hid, c_.vendorId, moduleId);
            if (module) return std::move(module.handle);
            reason = std::move(module.error);
            c_.clock.sleep(interval);
        }
        Trace(TraceArea::Recognition, "%s", failTrace);
        Trace(TraceArea::Recognition, "module %04X: %s\n", moduleId, reason.c_str());
        return nullptr;
    }

  private:
    // Identity and versions.
    void readStates();
    void readName();
    void readVersions();
    // Stores language pack values in the record itself when asked to, so calls for a second module
    // pass false and leave the main device's values alone.
    bool readVersion(platform::IHidDevice* dev, int* v, bool withLanguagePack, int failType = 0);
    bool readAirohaVersion(platform::IHidDevice* dev, int* v);
    void takeOlderModule();
    // Address, partner's edition, hardware version.
    bool readAddresses();
    // Gives an empty string when the address cannot be read; the joined display text then ends
    // after its " _ " separator.
    std::string readSecondAddress(platform::IHidDevice* dev);
    bool partnerEditionRefused(const std::uint8_t* address);
    void readHardwareVersion();
    void sendModeCommands();
    // Settings, one kind at a time.
    void readSettings();
    // Runs before readSettingWords, which writes to the same word array and therefore has the last
    // say on words 0 and 1 where its row covers them.
    void readPortWords();
    bool readSettingWords(const SettingsReadRow& row, Features& f);
    void readVoxAndSmart(const SettingsReadRow& row, bool settingWordsRead);
    void readFurtherPairs();
    void readFmRadio();
    void readSpeedDials();

    RecognitionContext& c_;
    app::TovixState& s_;
    device::CDeviceData& d_;
    // Copied at construction, so each step of the run branches on the same product even if the
    // state's id should change meanwhile.
    const int pid_;
};

// ---- identity ----

void HidRoad::readStates() {
    // The manager version is the fixed 4.4; it is not asked from the device.
    d_.m_nManagerVersionMajor = 4;
    d_.m_nManagerVersionMinor = 4;
    d_.m_nProductId = pid_;
    s_.m_eFmRadioState = FmRadioState::kShown;
    // A first answer for each product; Wujarn and the products that ReadsFmStateFromCommand26
    // accepts replace it below.
    s_.m_eFmRadioState = GetFmRadioState(pid_, h(1));
    // Only Wujarn is asked for this state further down, so other products keep kShown.
    s_.m_eAsState = AsState::kShown;
    // Stays 0 unless readSettingWords succeeds on a row that has speakerType set.
    s_.m_nRecognizedSpeakers = 0;

    StatusResponse r{};
    // Wujarn answers for the radio on its second handle and for the AS state on its first. In both
    // answers a zero in byte 3 hides the feature and any other value shows it; a failed command
    // shows it as well.
    if (pid_ == device::kWujarnProductId) {
        if (!command(h(2), COMMAND_GET_FM_RADIO_STATE, 0, r)) {
            s_.m_eFmRadioState = FmRadioState::kShown;
            Trace(TraceArea::Recognition, "Wujarn command fail FM show\n");
        } else {
            s_.m_eFmRadioState = r[3] != 0 ? FmRadioState::kShown : FmRadioState::kHidden;
            Trace(TraceArea::Recognition, r[3] != 0 ? "Wujarn FM Show\n" : "Wujarn FM Hide\n");
        }
        if (!command(h(1), COMMAND_GET_AS_STATE, 0, r)) {
            s_.m_eAsState = AsState::kShown;
            Trace(TraceArea::Recognition, "Wujarn command fail AS show\n");
        } else {
            s_.m_eAsState = r[3] != 0 ? AsState::kShown : AsState::kHidden;
            Trace(TraceArea::Recognition, r[3] != 0 ? "Wujarn AS Show\n" : "Wujarn AS Hide\n");
        }
    } else if (ReadsFmStateFromCommand26(pid_)) {
        if (!command(h(1), COMMAND_GET_FM_RADIO_STATE, 0, r)) {
            s_.m_eFmRadioState = FmRadioState::kShown;
            Trace(TraceArea::Recognition, "not Wujarn command fail FM show\n");
        } else {
            s_.m_eFmRadioState = r[3] != 0 ? FmRadioState::kShown : FmRadioState::kHidden;
            Trace(TraceArea::Recognition, r[3] != 0 ? "not Wujarn FM Show\n" : "not Wujarn FM Hide\n");
        }
    }
    s_.m_nHardwareVariant = 0;
    s_.m_nHardwareVariant = GetHardwareVariant(pid_, h(1));
}

// Takes the name from a fixed text, an Airoha block or a name item, depending on the product. When
// none of these gives one, the catalogue name is used.
void HidRoad::readName() {
    const ProductGroup group = GetProductGroup(pid_);
    std::string name;
    bool named = false;
    if (pid_ == device::kTwoModuleProductId) {
        name = "OZVE";
        named = true;
    } else if (group == ProductGroup::Airoha) {
        AirohaReport answer{};
        // A payload that starts with a zero byte counts as no name, which leads to the catalogue
        // name.
        if (airoha(h(1), AIROHA_READ_BLOCK, 2, answer) && answer[kAirohaAnswerPayload] != 0) {
            // The text may fill the whole block without a closing zero, so its length is bounded
            // by the block size.
            const auto* payload = reinterpret_cast<const char*>(answer.data() + kAirohaAnswerPayload);
            name = support::KeepValidUtf8(std::string(payload, strnlen(payload, kAirohaBlockSize)));
            named = true;
        }
    } else {
        // These three groups keep the name under another item number than the rest.
        const bool qccName =
            group == ProductGroup::Qcc || group == ProductGroup::Module65 || group == ProductGroup::Droqvane;
        StatusResponse r{};
        const bool ok =
            item(h(group == ProductGroup::TwoInterface ? 2 : 1), qccName ? ITEM_DEVICE_NAME_QCC : ITEM_DEVICE_NAME, r);
        const int n = ResponseWordCount(r);
        if (ok && n != 0) {
            std::string bytes;
            // Word 0 is not part of the name. Each further word gives one character from its low
            // byte, up to the first zero: words 5, 0x41, 0x42, 0 give "AB". An answer of word 0
            // alone still counts as named, with an empty name.
            for (int k = 1; k < n && bytes.size() + 1 < kNameBufferSize; ++k) {
                const char byte = static_cast<char>(ResponseWord(r, k) & 0xFF);
                if (byte == 0) break;
                bytes += byte;
            }
            name = support::KeepValidUtf8(bytes);
            named = true;
        }
    }
    d_.m_strDeviceName = named ? name : device::GetProductName(pid_, false);
}

// The answer carries the version in bytes 3 to 7 and the language pack's type, major and minor in
// bytes 8 to 10. On failure the version becomes 1.0.failType.0.0 and a requested language pack
// becomes all zero.
bool HidRoad::readVersion(platform::IHidDevice* dev, int* v, bool withLanguagePack, int failType) {
    StatusResponse r{};
    const bool ok = command(dev, COMMAND_GET_VER, 0, r);
    if (ok) setVersion(v, r[3], r[4], r[5], r[6], r[7]);
    else setVersion(v, 1, 0, failType, 0, 0);
    if (withLanguagePack) {
        d_.langPackType = ok ? r[8] : 0;
        d_.m_nLangPackMajor = ok ? r[9] : 0;
        d_.m_nLangPackMinor = ok ? r[10] : 0;
    }
    return ok;
}

// Five payload bytes in the same order as in readVersion, with 1.0.0.0.0 on failure. The language
// pack needs a query of its own, made in readVersions.
bool HidRoad::readAirohaVersion(platform::IHidDevice* dev, int* v) {
    AirohaReport answer{};
    const bool ok = airoha(dev, AIROHA_GET_VERSION, 0, answer);
    const std::uint8_t* p = answer.data() + kAirohaAnswerPayload;
    if (ok) setVersion(v, p[0], p[1], p[2], p[3], p[4]);
    else setVersion(v, 1, 0, 0, 0, 0);
    return ok;
}

void HidRoad::readVersions() {
    // Collected locally and copied to the record after the switch.
    int fw[5] = {1, 0, 0, 0, 0};
    // Points straight into the record, so the second module's version is stored as soon as it is
    // set. The TwoInterface group gets its second version later, in takeOlderModule.
    auto second = d_.m_naSecondModuleVersion.data();
    StatusResponse r{};
    switch (GetProductGroup(pid_)) {
        case ProductGroup::Generic:
        case ProductGroup::TwoInterface:
        case ProductGroup::Qcc:
            readVersion(h(1), fw, true);
            if (GetProductGroup(pid_) == ProductGroup::Qcc)
                Trace(TraceArea::Recognition, "qcc TIRQFM ver %d.%d.%d.%d.%d\n", fw[0], fw[1], fw[2], fw[3], fw[4]);
            break;
        case ProductGroup::TwoModule:
            // Each module is told to hold its USB link before it is asked for its version, and a
            // failed hold is only traced.
            for (int n = 1; n <= 2; ++n) {
                Trace(TraceArea::Recognition, "%d.COMMAND_USB_HOLD_0_handle[%p]\n", n, static_cast<void*>(h(n)));
                if (!command(h(n), COMMAND_USB_HOLD, 0, r))
                    Trace(TraceArea::Recognition, "%d.COMMAND_USB_HOLD_FAIL_1\n", n);
                int* v = n == 1 ? fw : second;
                const bool ok = command(h(n), COMMAND_GET_VER, 0, r);
                // These modules send four numbers, and the type is set to 2 here: answer bytes 1,
                // 4, 7, 0 from byte 3 on become 1.4.2.7.0.
                if (ok) setVersion(v, r[3], r[4], 2, r[5], r[6]);
                else setVersion(v, 1, 0, 2, 0, 0);
                Trace(TraceArea::Recognition,
                      n == 1 ? "1.BEFORE_HODL_COMMAND_GET_VER_SUCCESS_M00 %d.%d.%d.%d.%d\n"
                             : "2.BEFORE_HODL_COMMAND_GET_VER_SUCCESS_M11 %d.%d.%d.%d.%d\n",
                      v[0], v[1], v[2], v[3], v[4]);
            }
            break;
        case ProductGroup::Airoha: {
            readAirohaVersion(h(1), fw);
            AirohaReport answer{};
            // Parameter 1 asks for the language pack instead of the firmware. Its order differs
            // from readVersion: major and minor come first and the type is payload byte 4.
            const bool ok = airoha(h(1), AIROHA_GET_VERSION, 1, answer);
            const std::uint8_t* p = answer.data() + kAirohaAnswerPayload;
            d_.langPackType = ok ? p[4] : 0;
            d_.m_nLangPackMajor = ok ? p[0] : 0;
            d_.m_nLangPackMinor = ok ? p[1] : 0;
            Trace(TraceArea::Recognition, "LANGUAGE %d\n", d_.langPackType);
            break;
        }
        case ProductGroup::Module65: {
            readVersion(h(1), fw, false);
            Trace(TraceArea::Recognition, "Xofrand, JaqmirX ver %d.%d.%d.%d.%d\n", fw[0], fw[1], fw[2], fw[3], fw[4]);
            // Sent to the main device before its module is opened under a product id of its own. A
            // failure is traced and the opening is tried all the same. readAddresses sends
            // COMMAND_QUOV_NORMAL_MODE to this group once it has read the module's address.
            if (!command(h(1), COMMAND_QUOV_DFU_MODE, 0, r))
                Trace(TraceArea::Recognition, "Xofrand XofrandR COMMAND_QUOV_DFU_MODE error\n");
            c_.clock.sleep(2s);
            // The handle lasts only until the end of this case, which is why readAddresses opens
            // the module again.
            platform::HidHandle module =
                openModule(GetQuovModuleProductId(pid_), 1s, "Xofrandr QUOV_OPEN_FAILED_END_RECOGNITION \n");
            // A COMMAND_NOP goes to the freshly opened module ahead of the version query. Its
            // outcome is traced but decides nothing.
            Report65 report = MakeReport65(COMMAND_NOP);
            Report65 answer{};
            if (!ExecuteHidCommand(module.get(), report, answer)) Trace(TraceArea::Recognition, "COMMAND_NOP error \n");
            report = MakeReport65(COMMAND_GET_VER);
            if (ExecuteHidCommand(module.get(), report, answer)) {
                setVersion(second, answer[3], answer[4], answer[5], answer[6], answer[7]);
            } else {
                Trace(TraceArea::Recognition, "xofrand quov Could not get version information.\n");
                setVersion(second, 1, 0, 0, 0, 0);
            }
            break;
        }
        case ProductGroup::Droqvane: {
            readVersion(h(1), fw, false);
            Trace(TraceArea::Recognition, "Xofrand, JaqmirX ver %d.%d.%d.%d.%d\n", fw[0], fw[1], fw[2], fw[3], fw[4]);
            // This group gets the mode command twice with a pause after each, so at least 4 s pass
            // before the first attempt to open the module.
            for (int i = 0; i < 2; ++i) {
                if (!command(h(1), COMMAND_QUOV_DFU_MODE, 0, r))
                    Trace(TraceArea::Recognition, "Xofrand XofrandR COMMAND_QUOV_DFU_MODE error\n");
                c_.clock.sleep(2s);
            }
            platform::HidHandle module =
                openModule(GetQuovModuleProductId(pid_), 1s, "Xofrandr QUOV_OPEN_FAILED_END_RECOGNITION \n");
            // The main device answers the ordinary version command, but its module speaks the
            // Airoha protocol.
            readAirohaVersion(module.get(), second);
            break;
        }
        case ProductGroup::V2Quov: {
            readVersion(h(1), fw, false);
            Trace(TraceArea::Recognition, "KuzmarlV2 %X, ver %d.%d.%d.%d.%d", pid_, fw[0], fw[1], fw[2], fw[3], fw[4]);
            // Here the module is switched on with COMMAND_QUOV_ENABLE rather than put into DFU
            // mode, and it is polled every 500 ms.
            if (!command(h(1), COMMAND_QUOV_ENABLE, 0, r)) Trace(TraceArea::Recognition, "COMMAND_QUOV_ENABLE error\n");
            c_.clock.sleep(2s);
            platform::HidHandle module =
                openModule(GetQuovModuleProductId(pid_), 500ms, "QUOV_OPEN_FAILED_END_RECOGNITION \n");
            if (!readAirohaVersion(module.get(), second))
                Trace(TraceArea::Recognition, "Could not get version information.\n");
            break;
        }
        case ProductGroup::QuovModule: {
            readVersion(h(1), fw, true);
            Trace(TraceArea::Recognition, "Joqtar ver %d.%d.%d.%d.%d", fw[0], fw[1], fw[2], fw[3], fw[4]);
            if (!command(h(1), COMMAND_QUOV_ENABLE, 0, r)) Trace(TraceArea::Recognition, "COMMAND_QUOV_ENABLE error\n");
            c_.clock.sleep(2s);
            platform::HidHandle module =
                openModule(GetQuovModuleProductId(pid_), 500ms, "QUOV_OPEN_FAILED_END_RECOGNITION \n");
            // Unlike the V2Quov group, this module answers the ordinary version command. The
            // language pack was already taken from the main device, hence false.
            if (!readVersion(module.get(), second, false))
                Trace(TraceArea::Recognition, "Could not get version information.\n");
            break;
        }
    }
    // The main version goes to two places. takeOlderModule may replace the m_nFw fields, while
    // m_naMainModuleVersion keeps what the first handle reported.
    d_.m_nFwMajor = fw[0];
    d_.m_nFwMinor = fw[1];
    d_.m_nFwType = fw[2];
    d_.m_nFwBuild = fw[3];
    d_.m_nFwExtra = fw[4];
    std::copy(std::begin(fw), std::end(fw), d_.m_naMainModuleVersion.begin());
}

// For devices made of two parts, the lower of the two versions becomes the record's firmware
// version, so later version checks go by the older part. The TwoInterface group reads its second
// version here; the TwoModule group has it from readVersions.
void HidRoad::takeOlderModule() {
    const ProductGroup group = GetProductGroup(pid_);
    if (group == ProductGroup::TwoInterface) readVersion(h(2), d_.m_naSecondModuleVersion.data(), false);
    if (group != ProductGroup::TwoInterface && group != ProductGroup::TwoModule) return;
    const auto& v = d_.m_naSecondModuleVersion;
    if (d_.CompareFirmwareVersion4(v[0], v[1], v[2], v[3]) > 0) {
        d_.m_nFwMajor = v[0];
        d_.m_nFwMinor = v[1];
        d_.m_nFwType = v[2];
        d_.m_nFwBuild = v[3];
        d_.m_nFwExtra = v[4];
    }
}

// ---- address, partner's edition, hardware version ----

std::string HidRoad::readSecondAddress(platform::IHidDevice* dev) {
    const auto address = ReadDeviceAddress(dev, false, c_.clock, nullptr).address;
    if (!address) return {};
    return hex6(address->data(), "%02X%02X%02X[%02X%02X%02X]");
}

// Returns true when the device reports hardware edition 11 or 27; by then the handles are closed
// and the welcome page is open. A unit whose address is on the partner list but whose edition is
// not 11 is first marked as 11. An edition that cannot be read does not refuse the device.
bool HidRoad::partnerEditionRefused(const std::uint8_t* address) {
    // Room for the six hex digits of the last three address bytes and the closing zero.
    char lower[8];
    std::snprintf(lower, sizeof lower, "%02X%02X%02X", address[3], address[4], address[5]);
    StatusResponse r{};
    // The edition is asked for only when the address matches, and nothing is marked when that read
    // fails. An answer without words counts as not marked yet.
    if (IsPartnerEditionAddress(pid_, lower) && item(h(1), ITEM_HARDWARE_EDITION, r) &&
        (ResponseWordCount(r) == 0 || (ResponseWord(r, 0) & 0xFF) != 11)) {
        for (int n = 1; n <= 2; ++n) {
            CommandReport mark = MakeCommandReport(COMMAND_SET_ITEM, ITEM_HARDWARE_EDITION, 1);
            mark[kReportFirstWord] = 11;  // one word 11, host order until swapped
            SwapResponseWordsFromByte3(mark);
            StatusResponse answer{};
            // The edition is read back below; a failed mark only shows in the trace.
            if (!ExecuteHidCommand(h(n), mark, answer))
                Trace(TraceArea::Recognition, "partner edition mark on interface %d not written\n", n);
        }
    }
    // Read afresh, so the decision rests on what the device holds now and covers units whose
    // address is not on the list.
    if (!item(h(1), ITEM_HARDWARE_EDITION, r)) return false;
    // An answer without words gives 0, which does not refuse the device.
    const int edition = ResponseWordCount(r) > 0 ? ResponseWord(r, 0) & 0xFF : 0;
    Trace(TraceArea::Recognition, "1.Success Get Key[%d]", edition);
    if (edition != 11 && edition != 27) return false;

    const int lang = s_.m_nLanguage;
    app::MessageBoxRequest box;
    box.text = text::GetTextPartnerEditionWarning(c_.partnerDownloadUrl, lang);
    box.picture = 1;
    box.okCaption = text::GetTextOk(lang);
    box.width = 540;
    box.height = 200;
    Trace(TraceArea::Recognition, "OK BUTTON\n");
    // The flags are cleared before the controls are refreshed, and the handles are closed before
    // the message box opens. Nothing more may be sent to the device after this, so run() returns
    // at once.
    s_.m_bRecognized = 0;
    s_.m_bBusy = 0;
    c_.window.RefreshControls();
    c_.page.ShowInstructionPage();
    s_.CloseDeviceHandles();
    c_.window.ShowMessageBox(box);
    c_.window.GoToPage(app::kWelcomePage);
    return true;
}

// Returns false only for a refused partner edition. An address that cannot be read is no failure:
// the display text becomes empty or starts with the separator, and m_strAddress is left as it was.
bool HidRoad::readAddresses() {
    const ProductGroup group = GetProductGroup(pid_);
    const auto address = ReadDeviceAddress(h(1), group == ProductGroup::Airoha, c_.clock, nullptr).address;
    std::string display;
    if (address) {
        d_.m_strAddress = hex6(address->data(), "%02X%02X%02X%02X%02X%02X");
        // Address bytes 00 11 22 33 44 55 are stored as 001122334455 and displayed as
        // 001122[334455].
        display = hex6(address->data(), "%02X%02X%02X[%02X%02X%02X]");
        if (pid_ == device::kWujarnProductId && partnerEditionRefused(address->data())) return false;
    }
    d_.m_strAddressDisplay = display;

    if (group == ProductGroup::TwoInterface || pid_ == device::kTwoModuleProductId) {
        // Both parts are shown, for example "001122[334455] _ 001122[334466]". The hardware
        // version is read only for these products.
        d_.m_strAddressDisplay = display + " _ " + readSecondAddress(h(2));
        readHardwareVersion();
    } else if (group == ProductGroup::Module65) {
        platform::HidHandle module =
            openModule(GetQuovModuleProductId(pid_), 1s, "---XofrandR BD_QUOV_OPEN_FAILED_END_RECOGNITION \n");
        Report65 report = MakeReport65(COMMAND_NOP);
        Report65 answer{};
        if (!ExecuteHidCommand(module.get(), report, answer)) Trace(TraceArea::Recognition, "COMMAND_NOP error \n");
        const auto moduleAddress =
            ReadModuleAddress(module.get(), GetQuovModuleProductId(pid_), c_.clock, nullptr).address;
        d_.m_strAddressDisplay =
            display + " _ " + (moduleAddress ? hex6(moduleAddress->data(), "%02X%02X%02X[%02X%02X%02X]") : "");
        // Sent to the main device only after the module's address has been read, since
        // readVersions had put the device into DFU mode to reach the module.
        StatusResponse r{};
        if (!command(h(1), COMMAND_QUOV_NORMAL_MODE, 0, r))
            Trace(TraceArea::Recognition, "COMMAND_QUOV_NORMAL_MODE error \n");
    } else if (group == ProductGroup::QuovModule) {
        platform::HidHandle module =
            openModule(GetQuovModuleProductId(pid_), 1s, "---BD_QUOV_OPEN_FAILED_END_RECOGNITION \n");
        d_.m_strAddressDisplay = display + " _ " + readSecondAddress(module.get());
    }
    return true;
}

// Words 0 and 1 give major and minor from their low bytes, and a missing word counts as 0. Words 1
// and 2 produce "   |   H/W v1.2". A failed read sets 1.0 and leaves the text as it was.
void HidRoad::readHardwareVersion() {
    StatusResponse r{};
    if (!item(h(1), ITEM_HARDWARE_VERSION, r)) {
        d_.m_nHwVersionMajor = 1;
        d_.m_nHwVersionMinor = 0;
        return;
    }
    const int n = ResponseWordCount(r);
    d_.m_nHwVersionMajor = n > 0 ? ResponseWord(r, 0) & 0xFF : 0;
    d_.m_nHwVersionMinor = n > 1 ? ResponseWord(r, 1) & 0xFF : 0;
    char text[48];
    std::snprintf(text, sizeof text, "   |   H/W v%1d.%1d", d_.m_nHwVersionMajor, d_.m_nHwVersionMinor);
    d_.m_strHardwareVersion = text;
}

void HidRoad::sendModeCommands() {
    StatusResponse r{};
    // Sent in list order without looking at the results, so a failed command does not hold back
    // the next. An empty list sends nothing.
    for (std::uint8_t parameter : GetModeCommandParameters(pid_)) command(h(1), COMMAND_QUOV_NORMAL_MODE, parameter, r);
}

// Keeps the order the steps depend on. The name and version come first, the optional write goes
// before the addresses and settings, and the settings read last therefore show what the device
// holds after the write.
HidRoadOutcome HidRoad::run(const device::CDeviceData* record) {
    HidRoadOutcome outcome;
    readStates();
    readName();
    readVersions();
    takeOlderModule();
    // The record goes only into the device recognised before the run, asked for its address first: another unit or
    // product in its place keeps its settings (the read-back tells it), and a device that does not answer is not
    // written either (the write counts as failed). One that refuses to tell its address is judged by its product.
    if (record) {
        // Without a device recognised before, there is nothing to compare with and the record is
        // written straight away.
        const bool recognised =
            !c_.recognisedBefore || MatchHidUnit(h(1), pid_, c_.recognisedBefore->m_nProductId, *c_.recognisedBefore,
                                                 c_.clock, nullptr) == UnitMatch::kSame;
        outcome.failedWrites = recognised ? WriteRecordOverHid(c_, *record) : 1;
    }
    if (!readAddresses()) {
        // The handles are closed by now, so the settings are not read. A count of failed writes
        // from the step above is still returned.
        outcome.bRefused = true;
        return outcome;
    }
    sendModeCommands();
    readSettings();
    return outcome;
}

// ---- settings ----

struct Features {
    // Each value is 0 or 1 and starts at 0. A feature that the product's row does not list
    // therefore ends up as 0 in the record.
    int handsfreeVox = 0, intercomVox = 0, edr = 0, voicePrompt = 0, bitpoolRate = 0, sidetone = 0, mirrowendHush = 0,
        audioBoost = 0, autoStartRecording = 0, hdIntercom = 0, fmStationGuide = 0, hdVoice = 0,
        audioSourcePriority = 0, sorvaneBlend = 0, kestlynDorrow = 0, autoOnOff = 0;
};

using Targets = FixedList<int Features::*, 2>;

// The record values a feature-word bit sets.
Targets targets(int bit, FeatureMap map) {
    // Bits 4, 6 and 7 set nothing. Bits 13 and 14 change meaning with the product's map: under
    // Both14, a set bit 14 turns on two values at once, which is why the list holds up to two
    // fields.
    switch (bit) {
        case 0: return {&Features::handsfreeVox};
        case 1: return {&Features::intercomVox};
        case 2: return {&Features::edr};
        case 3: return {&Features::voicePrompt};
        case 5: return {&Features::bitpoolRate};
        case 8: return {&Features::sidetone};
        case 9: return {&Features::mirrowendHush};
        case 10: return {&Features::audioBoost};
        case 11: return {&Features::hdIntercom};
        case 12: return {&Features::fmStationGuide};
        case 13:
            if (map == FeatureMap::Kestlyn13 || map == FeatureMap::Kestlyn13AutoOnOff14)
                return {&Features::kestlynDorrow};
            return {&Features::hdVoice};
        case 14:
            if (map == FeatureMap::Kestlyn13AutoOnOff14) return {&Features::autoOnOff};
            if (map == FeatureMap::Both14) return {&Features::audioSourcePriority, &Features::kestlynDorrow};
            return {&Features::audioSourcePriority};
        case 15: return {&Features::sorvaneBlend};
        default: return {};
    }
}

int failureValue(int Features::*field, const SettingsReadRow& row) {
    if (field == &Features::audioBoost) return row.boost0 ? 0 : 1;
    if (field == &Features::hdVoice) return row.hdVoice1 ? 1 : 0;
    if (field == &Features::handsfreeVox || field == &Features::bitpoolRate || field == &Features::hdIntercom ||
        field == &Features::fmStationGuide || field == &Features::autoOnOff)
        return 1;
    return 0;
}

// Overwrites the whole set of feature fields. Those without a value in Features, such as m_nPLC
// and m_nMicrophoneBoost, are set to 0 rather than left with an older value.
void storeFeatures(device::CDeviceData& d, const Features& f) {
    d.m_nHandsfreeVOX = f.handsfreeVox;
    d.m_nIntercomVOX = f.intercomVox;
    d.m_nEDR = f.edr;
    d.m_nVoicePrompt = f.voicePrompt;
    d.m_nPLC = 0;
    d.m_nBitpoolRate = f.bitpoolRate;
    d.m_nMicrophoneBoost = 0;
    d.m_nSidetone = f.sidetone;
    d.m_nMirrowendHush = f.mirrowendHush;
    d.m_nAutoGainControl = 0;
    d.m_nRadioTransmitGain = 0;
    d.m_nAudioChannelTimeout = 0;
    d.m_nAudioBoost = f.audioBoost;
    d.m_nAutoStartRecording = f.autoStartRecording;
    d.m_nHDIntercom = f.hdIntercom;
    d.m_nFMStationGuide = f.fmStationGuide;
    d.m_nHDVoice = f.hdVoice;
    d.m_nAudioSourcePriority = f.audioSourcePriority;
    d.m_nSorvaneBlend = f.sorvaneBlend;
    d.m_nKestlynDorrow = f.kestlynDorrow;
    d.m_nAutoOnOff = f.autoOnOff;
    d.m_naReserved.fill(0);
}

// Answer words into a destination from word `from`, never more than either holds.
template <std::size_t N>
void storeWords(std::array<int, N>& dest, std::size_t from, const StatusResponse& r) {
    // A short answer leaves the remaining places unchanged and a long one is cut: three words
    // stored from place 2 of a four-word array fill places 2 and 3, and the third is dropped.
    const int n = ResponseWordCount(r);
    for (int k = 0; k < n && from + static_cast<std::size_t>(k) < N; ++k)
        dest[from + static_cast<std::size_t>(k)] = ResponseWord(r, k);
}

template <std::size_t N>
void setPair(std::array<int, N>& dest, int first, int second) {
    if (first != kUnchanged) dest[0] = first;
    if (second != kUnchanged) dest[1] = second;
}

// A word the answer does not contain reads as 0, so feature bits taken from it come out as off.
int answerWord(const StatusResponse& r, int k) { return k < ResponseWordCount(r) ? ResponseWord(r, k) : 0; }

void HidRoad::readSettings() {
    const SettingsReadRow& row = GetSettingsReadRow(pid_);
    readPortWords();
    Features f;
    const bool ok = readSettingWords(row, f);
    readVoxAndSmart(row, ok);
    storeFeatures(d_, f);
    readFurtherPairs();
    StatusResponse r{};
    if (SendsMode21(pid_)) command(h(1), COMMAND_QUOV_NORMAL_MODE, 21, r);
    readFmRadio();
    readSpeedDials();
}

// The Quov port words.
void HidRoad::readPortWords() {
    auto& words = d_.m_naBasicSettingWujarn;
    StatusResponse r{};
    // A failed read gives channel 1 and volume 10, while an answer without words keeps the value
    // already there. The volume is asked only of products that also read the channel.
    if (ReadsQuovChannel(pid_)) {
        if (!item(h(1), ITEM_QUOV_CHANNEL, r)) words[0] = 1;
        else if (ResponseWordCount(r) > 0) words[0] = ResponseWord(r, 0);
        if (ReadsQuovVolume(pid_)) {
            if (!item(h(1), ITEM_QUOV_VOLUME, r)) words[1] = 10;
            else if (ResponseWordCount(r) > 0) words[1] = ResponseWord(r, 0);
        }
    }
}

// The setting words and the feature word of the product's row, or the row's stand-in values when the read fails.
// True when the words were read.
bool HidRoad::readSettingWords(const SettingsReadRow& row, Features& f) {
    auto& words = d_.m_naBasicSettingWujarn;
    StatusResponse r{};
    bool ok = false;
    // This value marks the Airoha block read and is not sent as an item number. The three words
    // arrive low byte first: bytes 0x34, 0x12 give 0x1234.
    if (row.item == kAirohaSettingRead) {
        AirohaReport answer{};
        ok = airoha(h(1), AIROHA_READ_BLOCK, 3, answer);
        if (ok)
            for (int k = 0; k < 3; ++k)
                words[static_cast<std::size_t>(k)] =
                    answer[kAirohaAnswerPayload + 2 * k] | (answer[kAirohaAnswerPayload + 2 * k + 1] << 8);
    } else if (row.item != 0) {
        ok = item(h(row.handle), row.item, r);
        if (ok) {
            const int n = ResponseWordCount(r);
            // Word 0 of the answer is the feature word. The narrower stores skip it and fill only
            // the words named, each only if the answer is long enough.
            switch (row.store) {
                case WordStore::AllWords: storeWords(words, 0, r); break;
                case WordStore::Word1:
                    if (n > 1) words[1] = ResponseWord(r, 1);
                    break;
                case WordStore::Words2And3:
                    if (n > 2) words[2] = ResponseWord(r, 2);
                    if (n > 3) words[3] = ResponseWord(r, 3);
                    break;
                default: break;
            }
            const int feature = answerWord(r, 0);
            // Only bits listed in the row are taken over. With bits 0, 1 and 2 listed, a feature
            // word of 5 turns on handsfreeVox and edr and sets intercomVox to 0.
            for (int bit = 0; bit < 16; ++bit)
                if (row.featureBits & (1u << bit))
                    for (int Features::*field : targets(bit, row.map)) f.*field = (feature >> bit) & 1;
            // For these rows auto start is bit 0 of the second word, outside the feature word.
            if (row.autoStartFromWord1) f.autoStartRecording = answerWord(r, 1) & 1;
            if (row.speakerType) s_.m_nRecognizedSpeakers = d_.GetSpeakers();
        }
    }
    if (row.item != 0 && !ok) {
        for (const WordValue& w : row.failWords) words[static_cast<std::size_t>(w.word)] = w.value;
        if (row.wujarnFailure) {
            const WujarnFailure fail = GetWujarnFailureWords(d_.m_nFwMajor, d_.m_nFwMinor, &device::CompareVersion2);
            for (std::size_t k = 0; k < 4; ++k)
                if (fail.words[k] != kUnchanged) words[k] = fail.words[k];
            if (fail.clearWords4To9) std::fill(words.begin() + 4, words.end(), 0);
        }
        for (int bit = 0; bit < 16; ++bit)
            if (row.featureBits & (1u << bit))
                for (int Features::*field : targets(bit, row.map)) f.*field = failureValue(field, row);
    }
    return ok;
}

// The VOX sensitivity and smart volume pairs the row reads after its setting words.
void HidRoad::readVoxAndSmart(const SettingsReadRow& row, bool ok) {
    auto& vox = d_.m_naBasicSettingZandrelVOXSensitivity;
    auto& smart = d_.m_naBasicSettingJovrakSmartVolumeControl;
    StatusResponse r{};
    // A failed read uses the row's voxFail values, which may be kUnchanged; the smart volume pair
    // below falls back to zeros.
    auto readVox = [&](std::uint8_t number) {
        if (item(h(1), number, r)) storeWords(vox, 0, r);
        else setPair(vox, row.voxFailFirst, row.voxFailSecond);
    };
    auto readSmart = [&] {
        if (item(h(1), ITEM_SMART_VOLUME, r)) storeWords(smart, 0, r);
        else setPair(smart, 0, 0);
    };
    // This kind of row reads its pairs even when the setting words could not be read.
    const bool always = row.pairs == PairRead::Vox20Smart3Always;
    if (ok || always) {
        switch (row.pairs) {
            case PairRead::Vox23OnSuccess: readVox(ITEM_VOX_23); break;
            case PairRead::Vox20Smart3OnSuccess:
            case PairRead::Vox20Smart3Always:
                readVox(ITEM_VOX_20);
                readSmart();
                break;
            case PairRead::Vox20OnSuccess: readVox(ITEM_VOX_20); break;
            case PairRead::Vox18OnSuccess: readVox(ITEM_VOX_18); break;
            case PairRead::None: break;
        }
    } else if (row.pairs != PairRead::None) {
        setPair(vox, row.voxFailOnSkip, row.voxFailOnSkipSecond);
        if (row.pairs == PairRead::Vox20Smart3OnSuccess) setPair(smart, 0, 0);
    }
}

// The further word pairs of the product and its firmware.
void HidRoad::readFurtherPairs() {
    auto& vox = d_.m_naBasicSettingZandrelVOXSensitivity;
    auto& smart = d_.m_naBasicSettingJovrakSmartVolumeControl;
    StatusResponse r{};
    // Several rows can apply to one product. They run in table order, so a later row for the same
    // target overwrites an earlier one.
    for (const FurtherPairRow& pair : GetFurtherPairRows()) {
        if (!IsInList(pair.products, pid_)) continue;
        // A row with version 0.0 has no lower limit. With a limit of 1.3, firmware 1.2 skips the
        // row and keeps the earlier values. For two-part devices the older part's version counts.
        if ((pair.fromMajor || pair.fromMinor) && d_.CompareFirmwareVersion(pair.fromMajor, pair.fromMinor) < 0)
            continue;
        const bool got = item(h(1), pair.item, r);
        switch (pair.target) {
            case FurtherPairRow::Vox:
                got ? storeWords(vox, 0, r) : setPair(vox, pair.failFirst, pair.failSecond);
                break;
            case FurtherPairRow::Smart:
                got ? storeWords(smart, 0, r) : setPair(smart, pair.failFirst, pair.failSecond);
                break;
            case FurtherPairRow::Camera0:
                if (got) storeWords(d_.m_naBasicSettingJexavoCamera, 0, r);
                else
                    d_.m_naBasicSettingJexavoCamera[0] = pair.failFirst,
                    d_.m_naBasicSettingJexavoCamera[1] = pair.failSecond;
                break;
            case FurtherPairRow::Camera2:
                // The second camera pair shares the array with the first, so its words go in from
                // place 2.
                if (got) storeWords(d_.m_naBasicSettingJexavoCamera, 2, r);
                else
                    d_.m_naBasicSettingJexavoCamera[2] = pair.failFirst,
                    d_.m_naBasicSettingJexavoCamera[3] = pair.failSecond;
                break;
        }
    }
}

// The FM radio block: read, the stand-in values of a failed read, or all zero for a product without a radio.
void HidRoad::readFmRadio() {
    StatusResponse r{};
    const FmReadPlan fm = GetFmReadPlan(pid_);
    // Item 0 in the plan means the product has no radio, and the whole block is cleared without
    // asking the device.
    if (fm.item == 0) {
        d_.m_nFMRadioMagicCode = 0;
        d_.m_nFMRadioCurrentFrequency = 0;
        d_.m_nFMRadioCurrentPreset = 0;
        d_.m_naFMRadioPreset.fill(0);
        d_.m_nFMRadioRDS = 0;
        d_.m_nFMRadioRegion = 0;
    } else if (item(h(fm.handle), fm.item, r)) {
        const int n = ResponseWordCount(r);
        // A word missing from a short answer leaves its field as it was.
        auto take = [&](int k, int& field) {
            if (k < n) field = ResponseWord(r, k);
        };
        take(0, d_.m_nFMRadioMagicCode);
        take(1, d_.m_nFMRadioCurrentFrequency);
        take(2, d_.m_nFMRadioCurrentPreset);
        // The words after the presets move with their number: RDS and region are words 9 and 10
        // with six presets, 13 and 14 with ten. With six, the remaining preset places are not
        // touched.
        const int presets = fm.sixPresets ? 6 : 10;
        for (int p = 0; p < presets; ++p) take(3 + p, d_.m_naFMRadioPreset[static_cast<std::size_t>(p)]);
        take(3 + presets, d_.m_nFMRadioRDS);
        take(4 + presets, d_.m_nFMRadioRegion);
    } else {
        // A failed read stores this code instead of the 0 used for a product without a radio, so
        // the two cases stay apart in the record.
        d_.m_nFMRadioMagicCode = 0x56E9;
        d_.m_nFMRadioCurrentFrequency = 0;
        d_.m_nFMRadioCurrentPreset = 0;
        d_.m_naFMRadioPreset.fill(0);
        d_.m_nFMRadioRDS = fm.sixPresets ? 1 : 0;
        d_.m_nFMRadioRegion = (pid_ == device::kWujarnProductId && d_.CompareFirmwareVersion(1, 1) >= 0) ? 1 : 0;
    }
}

// The three speed-dial numbers; a number that cannot be read is empty.
void HidRoad::readSpeedDials() {
    StatusResponse r{};
    std::array<std::string, 3> numbers;
    switch (GetSpeedDialRead(pid_)) {
        case SpeedDialRead::Airoha:
            for (int k = 0; k < 3; ++k) {
                AirohaReport answer{};
                // Blocks 5, 6 and 7 hold the three numbers. A failed block is skipped and the next
                // one is still read.
                if (!airoha(h(1), AIROHA_READ_BLOCK, static_cast<std::uint8_t>(5 + k), answer)) continue;
                const auto* payload = reinterpret_cast<const char*>(answer.data() + kAirohaAnswerPayload);
                numbers[static_cast<std::size_t>(k)] =
                    support::Latin1ToUtf8(std::string(payload, strnlen(payload, kAirohaBlockSize)));
            }
            break;
        case SpeedDialRead::None: break;
        case SpeedDialRead::Items55:
        case SpeedDialRead::Items90: {
            const bool qcc = GetSpeedDialRead(pid_) == SpeedDialRead::Items55;
            // For some products a mode command with each speed-dial item number is sent before the
            // numbers are read. Results are ignored, and products that use the Items55 numbers do
            // not get these commands.
            if (!qcc && SendsSpeedDialModeCommands(pid_))
                for (std::uint8_t p = ITEM_SPEED_DIAL_1; p <= ITEM_SPEED_DIAL_3; ++p)
                    command(h(1), COMMAND_QUOV_NORMAL_MODE, p, r);
            const std::uint8_t first = qcc ? ITEM_SPEED_DIAL_QCC_1 : ITEM_SPEED_DIAL_1;
            for (int k = 0; k < 3; ++k) {
                if (!item(h(1), static_cast<std::uint8_t>(first + k), r)) continue;
                // Starts as zeros, so a short answer is padded. A longer one is cut to
                // kSpeedDialUnits words, which keeps the copy inside the array.
                std::array<unsigned char, 2 * device::kSpeedDialUnits> units{};
                const int n = std::min<int>(ResponseWordCount(r), static_cast<int>(device::kSpeedDialUnits));
                // Two bytes per word, taken after item() has swapped them: an answer of three
                // words copies six bytes.
                std::copy_n(r.begin() + kResponseFirstWord, 2 * n, units.begin());
                device::DecodeSpeedDialNumber(numbers[static_cast<std::size_t>(k)], units);
            }
            break;
        }
    }
    // All three are replaced together, so a number that failed to read does not keep its earlier
    // value.
    d_.m_strSpeedDial = numbers;
}

}  // namespace

// The handles and product id must already be in the context's state. Pass null to read without
// writing; the outcome reports failed writes and whether the device was refused.
HidRoadOutcome ReadDeviceOverHid(RecognitionContext& context, const device::CDeviceData* pDataToWrite) {
    HidRoad road(context);
    return road.run(pDataToWrite);
}

// ---- the record write ----

int WriteRecordOverHid(RecognitionContext& context, const device::CDeviceData& rec) {
    // The script is chosen by the product id in the state at the time of the call, and the result
    // is the number of failed writes. run() calls this only after its check that the same unit is
    // connected.
    return RunWriteScript(context.state, context.clock, GetWriteScript(context.state.m_nProductId), rec, rec, false)
        .failed;
}

}  // namespace zt::link
