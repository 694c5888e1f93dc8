#pragma once
// Per-product knowledge of the HID recognition, as tables: which status pre-check a product gets, which product
// group reads its identity, what it reads of its settings and what is written to it when a record is restored.
// Every lookup takes the first matching row.
#include <cstdint>
#include <initializer_list>
#include <span>

namespace zt::link {

// A short list written in place in a table row.
template <typename T, std::size_t N>
struct FixedList {
    T items[N]{};
    std::size_t count = 0;
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> list) {
        for (const T& item : list)
            if (count < N) items[count++] = item;
    }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr std::size_t size() const { return count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t i) const { return items[i]; }
};
using Products = FixedList<std::uint16_t, 40>;

using ProductList = std::span<const std::uint16_t>;
bool IsInList(ProductList list, int nProductId);
bool IsInList(const Products& list, int nProductId);

// ---- status pre-check (command 18 before the HID road is taken) ----
enum class PreCheck {
    None,
    KeepWhenNonZero,  // byte 3 not 0 keeps the HID device
    KeepWhenZero,  // byte 3 = 0 keeps it
};
PreCheck GetPreCheck(int nProductId);

// ---- product groups of the identity phase ----
enum class ProductGroup {
    Generic,
    TwoInterface,  // a second HID interface in handle 2
    TwoModule,  // the two-module unit (two HID interfaces of its own)
    Qcc,
    Airoha,
    Module65,  // a Quov module reached with 65-byte reports
    Droqvane,  // Quov module 0x3220 in the Airoha form, opened after two DFU-mode commands
    V2Quov,  // Quov module 0x3220 in the Airoha form, opened after command 80
    QuovModule,  // Quov module 0x3120 in the 1023/67 form
};
ProductGroup GetProductGroup(int nProductId);
// The product id of the Quov module of the module groups, 0 for the others.
int GetQuovModuleProductId(int nProductId);

// Products whose FM radio state comes from command 26 on handle 1.
bool ReadsFmStateFromCommand26(int nProductId);
// The parameters of the command-16 mode commands sent after the identity phase (0-terminated, at most 3).
std::span<const std::uint8_t> GetModeCommandParameters(int nProductId);

// The USB product id the main window keeps for a product recognised over HID; -1 for a product that keeps the
// field as it is.
int GetHidUsbProductId(int nProductId);

// ---- settings read ----
// Where the answer words of a setting read go.
enum class WordStore : std::uint8_t {
    None,
    AllWords,  // all answer words into the basic words from word 0
    Word1,  // answer word 1 into basic word 1
    Words2And3,  // answer words 2 and 3 into basic words 2 and 3
    AirohaWords,  // payload words 0-2 into basic words 0-2
};
// Which record value a feature-word bit sets, beyond the common layout.
enum class FeatureMap : std::uint8_t {
    Standard,
    Kestlyn13,  // bit 13 Kestlyn Dorrow instead of HD voice
    Kestlyn13AutoOnOff14,  // and bit 14 auto on/off instead of audio source priority
    Both14,  // bit 14 both audio source priority and Kestlyn Dorrow
};
// A word pair read after the setting words.
enum class PairRead : std::uint8_t {
    None,
    Vox23OnSuccess,  // item 23 into the VOX pair when the first read succeeded
    Vox20Smart3OnSuccess,  // items 20 and 3 when the first read succeeded
    Vox20Smart3Always,  // items 20 and 3 in every case
    Vox20OnSuccess,
    Vox18OnSuccess,
};
inline constexpr std::uint8_t kAirohaSettingRead = 0xFF;  // item field: Airoha command 3, parameter 3
inline constexpr int kUnchanged = -1;

struct WordValue {
    std::int8_t word;
    std::uint16_t value;
};

struct SettingsReadRow {
    Products products{};  // empty: every product
    std::uint8_t item = 0;  // 0: nothing is read
    std::uint8_t handle = 1;  // 1 or 2
    WordStore store = WordStore::None;
    std::uint16_t featureBits = 0;  // bits of answer word 0 decoded as feature values; 0 none
    FeatureMap map = FeatureMap::Standard;
    bool autoStartFromWord1 = false;  // bit 0 of answer word 1 is auto start recording
    bool speakerType = false;  // the main window's speaker type from the record's speakers setting
    bool boost0 = false;  // audio boost fails to 0
    bool hdVoice1 = false;  // HD voice fails to 1
    bool wujarnFailure = false;  // failure words by firmware version (product 0x4210)
    FixedList<WordValue, 10> failWords{};  // room for every basic word
    PairRead pairs = PairRead::None;
    int voxFailFirst = kUnchanged;  // VOX pair word 0 when its own read fails (kUnchanged: as it is)
    int voxFailSecond = kUnchanged;  // VOX pair word 1 when its own read fails
    int voxFailOnSkip = kUnchanged;  // VOX pair word 0 when the first read failed and the pair was not read
    int voxFailOnSkipSecond = kUnchanged;
};
const SettingsReadRow& GetSettingsReadRow(int nProductId);

// Failure words of product 0x4210 by firmware.
struct WujarnFailure {
    int words[4];  // kUnchanged keeps the word
    bool clearWords4To9;
};
WujarnFailure GetWujarnFailureWords(int nMajor, int nMinor, int (*compare)(int, int, int, int));

// Quov port words read before the setting words: item 32 into word 0 (failure 1), then for 0x3560 item 31 into
// word 1 (failure 10).
bool ReadsQuovChannel(int nProductId);
bool ReadsQuovVolume(int nProductId);

// Further word pairs.
struct FurtherPairRow {
    Products products;
    std::uint8_t item;
    int fromMajor, fromMinor;  // read from this firmware on (0.0: always)
    enum Target : std::uint8_t { Vox, Smart, Camera0, Camera2 } target;
    int failFirst, failSecond;  // kUnchanged keeps a word
};
std::span<const FurtherPairRow> GetFurtherPairRows();

// Products that send [1, 16, 21] after the pairs.
bool SendsMode21(int nProductId);

// FM radio block.
struct FmReadPlan {
    std::uint8_t item;  // 0: no request
    std::uint8_t handle;
    bool sixPresets;
};
FmReadPlan GetFmReadPlan(int nProductId);

// Speed-dial numbers.
enum class SpeedDialRead { Items55, Airoha, None, Items90 };
SpeedDialRead GetSpeedDialRead(int nProductId);
// Products that send [1, 16, 90..92] before the item-90 reads.
bool SendsSpeedDialModeCommands(int nProductId);

// ---- settings write during recognition ----
// Sources of the words written.
enum WordSource : std::uint8_t {
    kW0 = 0,
    kW1,
    kW2,
    kW3,
    kW4,
    kW5,
    kW6,
    kW7,
    kW8,
    kW9,
    kFeature,  // PackFeatureWord
    kAutoStart,  // PackAutoStartRecordingWord
    kVox,  // first VOX-sensitivity word
    kSmart,  // first smart-volume word
    kCam0,
    kCam1,
    kCam2,
    kCam3,
    kZero,
};
enum class WriteOp : std::uint8_t {
    SetItem,  // item, words placed, count
    Commit,  // command 17 for the item just written
    FmBlock,  // 15 words (or 11 with sixPresets) with the magic
    SpeedDial,  // SD90: items 90-92, an empty number with count 0
    SpeedDialPlus,  // SD90+: items 90-92, an empty number as one zero word
    SpeedDial55,  // SD55+: items 55-57, as SD90+
    AirohaWords,  // Airoha set, sub-item 3, words 0-2
    AirohaSpeedDial,
};
struct WriteStep {
    WriteOp op;
    std::uint8_t item = 0;
    FixedList<WordSource, 10> words{};
    std::uint8_t count = 0;  // words counted (and byte-swapped); the rest are placed as they are
    std::uint8_t handle = 1;
    std::uint16_t magic = 0;
    bool sixPresets = false;
    // Firmware window of the record written: from (inclusive) .. below (exclusive); 0.0 / 0.0 none.
    std::uint8_t fromMajor = 0, fromMinor = 0, belowMajor = 0, belowMinor = 0;
    const char* trace = nullptr;
};
using WriteScript = FixedList<WriteStep, 12>;
// The writes for a product, in order; empty for a product that gets none.
const WriteScript& GetWriteScript(int nProductId);

// The builders of script steps, for the tables that hold write scripts.
namespace write_steps {
inline constexpr WriteStep Set(std::uint8_t item, FixedList<WordSource, 10> words, std::uint8_t count,
                               std::uint8_t handle = 1) {
    WriteStep s{WriteOp::SetItem};
    s.item = item;
    s.words = words;
    s.count = count;
    s.handle = handle;
    return s;
}
inline constexpr WriteStep Set(std::uint8_t item, FixedList<WordSource, 10> words) {
    return Set(item, words, static_cast<std::uint8_t>(words.size()));
}
inline constexpr WriteStep Commit(std::uint8_t item) {
    WriteStep s{WriteOp::Commit};
    s.item = item;
    return s;
}
inline constexpr WriteStep Fm(std::uint8_t item, std::uint16_t magic, std::uint8_t handle = 1, bool six = false) {
    WriteStep s{WriteOp::FmBlock};
    s.item = item;
    s.magic = magic;
    s.handle = handle;
    s.sixPresets = six;
    return s;
}
inline constexpr WriteStep Op(WriteOp op) { return WriteStep{op}; }
inline constexpr WriteStep From(WriteStep s, std::uint8_t major, std::uint8_t minor) {
    s.fromMajor = major;
    s.fromMinor = minor;
    return s;
}
inline constexpr WriteStep Below(WriteStep s, std::uint8_t major, std::uint8_t minor) {
    s.belowMajor = major;
    s.belowMinor = minor;
    return s;
}
inline constexpr WriteStep Traced(WriteStep s, const char* trace) {
    s.trace = trace;
    return s;
}
}  // namespace write_steps

}  // namespace zt::link
