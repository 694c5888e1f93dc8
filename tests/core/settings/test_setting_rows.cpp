/*
 * Exercises the logic behind a settings page: a product number, the recognised device record and a
 * few states go in, and a table of rows comes out. FindLayout picks the table; its rows then drive
 * how a click is stored, how a value is shown and which rows are disabled. Two records take part:
 * the recognised one helps to decide which rows exist, while clicks go to a separate working copy.
 * Many expectations address rows by position, so adding or dropping a row shifts the later numbers
 * in these tables. Help texts, item texts and trace lines are checked from the same inputs.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/settings/setting_rows.h"
#include "core/support/trace.h"
#include "core/text/setting_help.h"

// Its own namespace: the test files of this folder compile as one unit.
namespace test_setting_rows {

using namespace zt;
using namespace zt::settings;
using device::CDeviceData;

namespace {

// Sets nothing but the version, so the setting words and fields keep the defaults of a new record.
// Tests copy the result to get a working record with the same starting values.
CDeviceData firmware(int major, int minor) {
    CDeviceData d;
    d.m_nFwMajor = major;
    d.m_nFwMinor = minor;
    return d;
}

// The context keeps the address of the record, not a copy, so the record has to outlive it. That
// is why callers hold the record in a local variable before they build a context from it.
LayoutContext context(int product, const CDeviceData& recognized, int fm = 3, int variant = 0) {
    LayoutContext c;
    c.productId = product;
    c.recognized = &recognized;
    // The state comes in as a plain int so that the case tables can list it as a number; the cast
    // does not check the range.
    c.fmRadioState = FmRadioState(fm);
    c.hardwareVariant = variant;
    return c;
}

// Gives 0 or 1, never the masked value: with 1 << 10 in the word and b = 10 the shift leaves 1.
// Tests can therefore compare with 1 whatever the bit's position.
int bit(const CDeviceData& d, int word, int b) { return (d.m_naBasicSettingWujarn[std::size_t(word)] >> b) & 1; }

}  // namespace

// The row count shows that a row came or went, and the probed row shows where. For 0x3110 at 3.1,
// state 3 gives 18 rows with the FM station guide at 9; state 4 gives 17, and VOX sensitivity
// stands at 9 instead.
TEST(SettingLayouts, ChosenByProductFirmwareAndFmRadio) {
    struct {
        int product, major, minor, fm;
        int rows;  // -1: no layout
        int row;
        Setting setting;
    } cases[] = {
        {0x3110, 3, 1, 4, 17, 9, Setting::kVoxSensitivity},
        {0x3110, 3, 1, 4, 17, 16, Setting::kAudioEqualizer},
        {0x3110, 3, 1, 3, 18, 9, Setting::kFmStationGuide},
        {0x3110, 3, 0, 3, 16, 11, Setting::kVoxSensitivity},  // 3.0: no Guest Mode
        {0x3110, 2, 9, 3, 17, 11, Setting::kGuestMode},
        {0x3146, 1, 0, 4, 18, 0, Setting::kUnitLanguage},
        {0x5592, 1, 0, 3, 9, 8, Setting::kFmStationGuide},
        {0x5592, 1, 0, 3, 9, 0, Setting::kVoxPhone},
        {0x5592, 1, 0, 4, 8, 7, Setting::kVoicePrompt},
        {0x3350, 1, 0, 3, 8, 7, Setting::kVoicePrompt},
        {0x3370, 1, 0, 4, 9, 8, Setting::kFmStationGuide},
        {0x5591, 1, 0, 4, 9, 0, Setting::kAudioEqualizer},
        {0x5593, 1, 0, 3, 10, 9, Setting::kFmStationGuide},
        {0x5595, 1, 0, 3, 8, 7, Setting::kVoicePrompt},
        {0x5552, 1, 0, 4, 4, 3, Setting::kVoicePrompt},
        {0x5552, 1, 0, 3, 5, 4, Setting::kFmStationGuide},
        {0x4d06, 1, 0, 3, -1, 0, Setting::kNone},
    };
    for (const auto& c : cases) {
        // Lives for the whole pass, since the context made in the next statement points to it.
        const CDeviceData rec = firmware(c.major, c.minor);
        const Layout* layout = FindLayout(context(c.product, rec, c.fm));
        // An unknown product is an expected result here: FindLayout answers with a null pointer,
        // and the pass must end before the checks that dereference it.
        if (c.rows < 0) {
            EXPECT_EQ(layout, nullptr) << std::hex << c.product;
            continue;
        }
        // ASSERT leaves the test function at once, so a missing layout cannot reach the accesses
        // to its rows.
        ASSERT_NE(layout, nullptr) << std::hex << c.product;
        EXPECT_EQ(int(layout->rows.size()), c.rows) << std::hex << c.product;
        EXPECT_EQ(layout->rows[std::size_t(c.row)].setting, c.setting) << std::hex << c.product << " row " << c.row;
    }
}

// Checks the way from list position to stored value and back. Row 9 stores index + 1, so choice 2
// becomes 3 and reads back as 2; row 10 stores the index itself, so 3 stays 3.
TEST(SettingRows, ComboChoicesWriteThroughTheGettersCounterpart) {
    const CDeviceData rec = firmware(3, 1);
    const Layout* layout = FindLayout(context(0x3110, rec, 4));
    ASSERT_NE(layout, nullptr);
    struct {
        int row, index;
        // A pointer to the getter lets one loop check a different field in each case, and reads
        // the value independently of the row's own binding.
        int (CDeviceData::*get)() const;
        int expected;
    } cases[] = {
        {9, 2, &CDeviceData::GetVoxSensitivity, 3},  // index + 1
        {10, 3, &CDeviceData::GetSmartVolumeControl, 3}, {12, 0, &CDeviceData::GetIntercomSorvaneBlendSensitivity, 1},
        {16, 4, &CDeviceData::GetAudioEqualizer2, 4},    {0, 5, &CDeviceData::GetHeadsetLanguage, 5},
    };
    for (const auto& c : cases) {
        // A new copy for each case keeps one case's write from satisfying or spoiling the next.
        CDeviceData d = rec;
        const RowDef& row = layout->rows[std::size_t(c.row)];
        StoreComboChoice(row, c.index, d);
        EXPECT_EQ((d.*c.get)(), c.expected) << "row " << c.row;
        // What the builder shows again is the chosen index.
        EXPECT_EQ(ComboIndexFor(row, d), c.index) << "row " << c.row;
    }
}

// A row built by hand, to test a falling scale: the stored value is sign * index + offset. Index 2
// gives -2 + 10 = 8, and reading 8 back gives 10 - 8 = 2.
TEST(SettingRows, IndexTransformTenMinus) {
    RowDef r;
    r.cell = CellKind::kCombo;
    // The binding needs both halves: storing a choice goes through the setter, and finding the
    // index to show goes through the getter.
    r.binding = Codec(&CDeviceData::GetIntercomSorvaneBlendLevel, &CDeviceData::SetIntercomSorvaneBlendLevel);
    r.sign = -1;
    r.offset = 10;
    CDeviceData d;
    StoreComboChoice(r, 2, d);
    EXPECT_EQ(d.GetIntercomSorvaneBlendLevel(), 8);
    EXPECT_EQ(ComboIndexFor(r, d), 2);
}

// The language and equalizer rows of 0x5552 are shown and written through one store.
TEST(SettingRows, Product5552ReadsWhatItWrites) {
    // The two states give layouts of different length, 5 rows for 3 and 4 rows for 4, so both have
    // to be walked.
    for (int fm : {3, 4}) {
        const CDeviceData rec = firmware(1, 0);
        const Layout* layout = FindLayout(context(0x5552, rec, fm));
        ASSERT_NE(layout, nullptr);
        // Goes by the layout's own size and cell kinds rather than a list of settings, so a row
        // added to this product is covered without a change here.
        for (int row = 0; row < int(layout->rows.size()); ++row) {
            const RowDef& rowEntry = layout->rows[std::size_t(row)];
            CDeviceData d = rec;
            if (rowEntry.cell == CellKind::kCombo) {
                StoreComboChoice(rowEntry, 2, d);
                EXPECT_EQ(ComboIndexFor(rowEntry, d), 2) << "fm " << fm << " row " << row;
            } else {
                // Enabling comes first and disabling follows on the same record, so the second
                // pass has to undo a stored value. The shown text is "0" for enabled and "1" for
                // disabled.
                for (bool enable : {true, false}) {
                    ASSERT_TRUE(ApplyCheckBox(*layout, row, enable, d).stored);
                    EXPECT_EQ(CheckTextFor(rowEntry, d), enable ? "0" : "1") << "fm " << fm << " row " << row;
                }
            }
        }
    }
}

// A check box may store its state directly or inverted. Enabling VOX Phone sets bit 0 of word 0,
// whereas enabling Voice Prompt clears bit 3 of the same word, because that bit means off.
TEST(SettingRows, CheckBoxSensesOnBitsAndFields) {
    const CDeviceData rec = firmware(3, 1);
    const Layout* quov = FindLayout(context(0x3110, rec, 3));
    ASSERT_NE(quov, nullptr);
    struct {
        int row, word, bit;
        // The bit's value after enabling; disabling must give the opposite.
        bool setOnEnable;
    } cases[] = {
        {1, 0, 0, true},  // VOX Phone
        {5, 0, 3, false},  // Voice Prompt: an off-bit
        {8, 0, 9, false},  // Mirrowend Hush
        {3, 1, 11, true},  // Bluetooth Intercom Tandelwise
        {15, 0, 10, false},  // Audio Boost
    };
    for (const auto& c : cases) {
        CDeviceData d = rec;
        ASSERT_TRUE(ApplyCheckBox(*quov, c.row, true, d).stored);
        EXPECT_EQ(bit(d, c.word, c.bit), c.setOnEnable ? 1 : 0) << "row " << c.row;
        // The text follows the meaning of the setting and not the raw bit, so it is "0" after
        // enabling in both senses.
        EXPECT_EQ(CheckTextFor(quov->rows[std::size_t(c.row)], d), "0");
        ApplyCheckBox(*quov, c.row, false, d);
        EXPECT_EQ(bit(d, c.word, c.bit), c.setOnEnable ? 0 : 1) << "row " << c.row;
        // Nothing else changed.
        d.m_naBasicSettingWujarn[std::size_t(c.word)] &= ~(1 << c.bit);
        // The row's own bit was masked out just before, and it is 0 in the untouched record too.
        // Any difference left would be a bit that the click had no business changing.
        EXPECT_EQ(d.m_naBasicSettingWujarn, rec.m_naBasicSettingWujarn);
    }
    // Combo rows are not check boxes.
    CDeviceData d = rec;
    // Row 10 exists but is a combo, and row 40 lies beyond the 18 rows of this layout. Both are
    // refused through the stored flag, so a caller can pass an index without checking it first.
    EXPECT_FALSE(ApplyCheckBox(*quov, 10, true, d).stored);
    EXPECT_FALSE(ApplyCheckBox(*quov, 40, true, d).stored);

    // This product keeps its check boxes in fields of their own instead of bits of the setting
    // words. The two senses exist here as well: Voice Prompt holds 1 when disabled, hands-free VOX
    // holds 1 when enabled.
    const Layout* blend = FindLayout(context(0x5592, rec, 3));
    ASSERT_NE(blend, nullptr);
    ApplyCheckBox(*blend, 7, false, d);  // Voice Prompt: the off-flag
    EXPECT_EQ(d.m_nVoicePrompt, 1);
    ApplyCheckBox(*blend, 0, true, d);
    EXPECT_EQ(d.m_nHandsfreeVOX, 1);
}

// Whether a row is disabled is worked out from the working copy at the time of the call. The same
// rows can thus be asked again after each click, with no state to reset in the layout.
TEST(SettingRows, TandelwiseDisablesItsDependentRows) {
    const CDeviceData rec = firmware(1, 0);
    const LayoutContext ctx = context(0x5592, rec, 3);
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    CDeviceData d = rec;
    // Find turns a setting into its row index, which keeps this test independent of where the row
    // stands.
    ApplyCheckBox(*layout, layout->Find(Setting::kTandelwise), true, d);
    EXPECT_EQ(d.m_nSorvaneBlend, 1);
    std::vector<Setting> disabled;
    // Collected in layout order, so the comparison below checks the order of the dependent rows as
    // well as which ones they are.
    for (const RowDef& r : layout->rows)
        if (IsRowDisabled(r, d, ctx)) disabled.push_back(r.setting);
    EXPECT_EQ(disabled, (std::vector<Setting>{Setting::kAudioSourcePriority, Setting::kHdVoice, Setting::kHdIntercom}));
    ApplyCheckBox(*layout, layout->Find(Setting::kTandelwise), false, d);
    // Switching back must release the three rows and leave no other row disabled.
    for (const RowDef& r : layout->rows) EXPECT_FALSE(IsRowDisabled(r, d, ctx));
}

// Three neighbouring rows depend on each other. While Audio Boost is on, the equalizer is
// disabled; switching the accessory on turns Audio Boost off and disables its row, which in turn
// frees the equalizer. Variant 2 differs in that the Audio Boost row is disabled from the start.
TEST(SettingRows, HdSpeakerAccessorySwitchesAudioBoostOffAndFreesTheEqualizer) {
    const CDeviceData rec = firmware(3, 1);
    for (int variant : {0, 2}) {
        const LayoutContext ctx = context(0x3110, rec, 3, variant);
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr);
        const int boost = layout->Find(Setting::kAudioBoost);
        const int accessory = layout->Find(Setting::kHdSpeakerAccessory);
        const int equalizer = layout->Find(Setting::kAudioEqualizer);
        EXPECT_EQ(boost + 1, accessory);
        EXPECT_EQ(accessory + 1, equalizer);
        CDeviceData d = rec;
        // Holds on a fresh record because Audio Boost is an off-bit: 0 in word 0, bit 10 means on.
        EXPECT_TRUE(IsRowDisabled(layout->rows[std::size_t(equalizer)], d, ctx));
        EXPECT_EQ(IsRowDisabled(layout->rows[std::size_t(boost)], d, ctx), variant == 2);
        EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(boost)], d), "0");  // Audio Boost on
        ApplyCheckBox(*layout, accessory, true, d);
        // One click changes two bits in different words: the accessory's own bit in word 3, and
        // the off-bit of Audio Boost in word 0. Both end up as 1 although one setting goes on and
        // the other off.
        EXPECT_EQ(bit(d, 3, 10), 1);
        EXPECT_EQ(bit(d, 0, 10), 1);  // Audio Boost off
        EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(boost)], d), "1");
        EXPECT_TRUE(IsRowDisabled(layout->rows[std::size_t(boost)], d, ctx));
        EXPECT_FALSE(IsRowDisabled(layout->rows[std::size_t(equalizer)], d, ctx));
        // On variant 2 the accessory's row is disabled even though the click on it was carried
        // out, so ApplyCheckBox does not refuse a row for being disabled.
        EXPECT_EQ(IsRowDisabled(layout->rows[std::size_t(accessory)], d, ctx), variant == 2);
    }
}

// Uses a layout of one hand-made row, so the excluded bits belong to no row of their own and must
// be cleared through the list in excludes alone.
TEST(SettingRows, ExclusiveSettingsClearEachOtherAndAskForARebuild) {
    RowDef bit11;
    bit11.cell = CellKind::kCheck;
    bit11.binding = Bits(1, 11);
    bit11.effect = Effect::kExclusive;
    bit11.excludes = {Bits(0, 11), Bits(3, 10)};
    const std::vector<RowDef> rows{bit11};
    const Layout layout{rows};
    CDeviceData d;
    // Both excluded bits start as 1; otherwise finding 0 after the click would prove nothing.
    d.m_naBasicSettingWujarn[0] = 1 << 11;
    d.m_naBasicSettingWujarn[3] = 1 << 10;
    EXPECT_FALSE(ApplyCheckBox(layout, 0, false, d).rebuild);  // off changes nothing else
    EXPECT_EQ(d.m_naBasicSettingWujarn[0], 1 << 11);
    const ClickOutcome on = ApplyCheckBox(layout, 0, true, d);
    // The click changed settings that other rows may show, so the caller is told to build the list
    // again instead of updating just the clicked row.
    EXPECT_TRUE(on.rebuild);
    EXPECT_EQ(d.m_naBasicSettingWujarn[0], 0);
    EXPECT_EQ(d.m_naBasicSettingWujarn[3], 0);
    EXPECT_EQ(bit(d, 1, 11), 1);
}

// The master switch and its sources act on each other in both directions: switching the master on
// picks a default set of sources, and switching the last source off takes the master down with it.
TEST(SettingRows, SoundRecordingSources) {
    // The effect is what sets these rows apart from ordinary check boxes; without it a click would
    // store its own value and touch nothing else.
    auto row = [](Setting s, int (CDeviceData::*g)() const, void (CDeviceData::*st)(int), Effect e) {
        RowDef r;
        r.setting = s;
        r.cell = CellKind::kCheck;
        r.binding = Codec(g, st);
        r.effect = e;
        return r;
    };
    const std::vector<RowDef> rows{
        row(Setting::kSpeakerSoundRecording, &CDeviceData::GetSpeakerSoundRecording,
            &CDeviceData::SetSpeakerSoundRecording, Effect::kSoundRecordingMaster),
        row(Setting::kSoundRecordingMusic, &CDeviceData::GetSoundRecordingMusic, &CDeviceData::SetSoundRecordingMusic,
            Effect::kSoundRecordingSource),
    };
    const Layout layout{rows};
    CDeviceData d;
    // The default set is music, FM radio and intercom. Phone stays at 0 and has to be picked on
    // its own.
    ApplyCheckBox(layout, 0, true, d);
    EXPECT_EQ(d.GetSoundRecordingMusic(), 1);
    EXPECT_EQ(d.GetSoundRecordingFmRadio(), 1);
    EXPECT_EQ(d.GetSoundRecordingIntercom(), 1);
    EXPECT_EQ(d.GetSoundRecordingPhone(), 0);
    // These two sources have no row in this small layout, so they are cleared directly. With phone
    // already 0, music is then the last source left.
    d.SetSoundRecordingFmRadio(0);
    d.SetSoundRecordingIntercom(0);
    ApplyCheckBox(layout, 1, false, d);  // the last source off
    EXPECT_EQ(d.GetSpeakerSoundRecording(), 0);
}

// A help request carries the text together with the size of its window. The last argument chooses
// the language; the row and the context decide the rest.
TEST(SettingRows, HelpPerRow) {
    const CDeviceData rec = firmware(1, 0);
    const LayoutContext ctx = context(0x5592, rec, 3);
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    const HelpRequest vox = HelpFor(layout->rows[0], ctx, 0);
    EXPECT_EQ(vox.text, text::GetInfoVoxPhone(0));
    EXPECT_EQ(vox.width, 520);
    EXPECT_EQ(vox.height, 150);
    EXPECT_EQ(HelpFor(layout->rows[8], ctx, 0).text, text::GetInfoFmStationGuide(0));
    // A help text with placeholders gets the setting's name.
    const HelpRequest intercom = HelpFor(layout->rows[1], ctx, 4);
    EXPECT_EQ(intercom.height, 230);
    EXPECT_EQ(intercom.text.find("%s"), std::string::npos);
    EXPECT_FALSE(intercom.text.empty());
    // A row without a help definition gives an empty request, which callers can test for before
    // they open anything.
    RowDef none;
    EXPECT_TRUE(HelpFor(none, ctx, 0).Empty());
    // The help kind alone is enough; the request does not need a binding or a setting. This kind
    // also asks for the mail option.
    RowDef edr;
    edr.help.kind = HelpDef::kEnhancedDataRate;
    const HelpRequest mail = HelpFor(edr, ctx, 0);
    EXPECT_TRUE(mail.withMail);
    EXPECT_EQ(mail.width, 510);
    EXPECT_EQ(mail.height, 200);
    // The help names the support address the page hands over.
    auto withAddress = ctx;
    withAddress.supportAddress = "help@test.example";
    EXPECT_NE(HelpFor(edr, withAddress, 0).text.find("(help@test.example)"), std::string::npos);
}

// The items come as one string with a line break between them and none at the end. Their order is
// the list index: on row 9 index 2 is "Level 3", which is also the value 3 that gets stored. A
// check-box row has no items and gives an empty string.
TEST(SettingRows, ComboItemsInTheUiLanguage) {
    const CDeviceData rec = firmware(3, 1);
    const Layout* layout = FindLayout(context(0x3110, rec, 4));
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(ComboItemsText(layout->rows[10], 0, rec), "Disable\nLow\nMedium\nHigh");
    EXPECT_EQ(ComboItemsText(layout->rows[9], 0, rec), "Level 1\nLevel 2\nLevel 3\nLevel 4\nLevel 5");
    EXPECT_EQ(ComboItemsText(layout->rows[1], 0, rec), "");
}

// Speaker types 8 and above in these cases bring two more rows. For 0x3211 in state 3, type 7
// gives 15 rows with the FM station guide at 10, and type 8 gives 17 with it at 12.
TEST(SettingLayouts, SpeakerTypeChoosesTheRowSet) {
    // From firmware 1.1 on, where 0x3211's speaker rows (on basic word 4) are written.
    const CDeviceData rec = firmware(1, 1);
    struct {
        int product, fm, speakerType, rows;
        int row;
        Setting setting;
    } cases[] = {
        {0x3214, 3, 3, 15, 1, Setting::kAudioEqualizer},   {0x3214, 3, 9, 17, 2, Setting::kSpeakers},
        {0x3214, 3, 8, 17, 3, Setting::kAudioEqualizer},   {0x3211, 4, 0, 14, 10, Setting::kVoxSensitivity},
        {0x3211, 4, 15, 16, 12, Setting::kVoxSensitivity}, {0x3211, 3, 7, 15, 10, Setting::kFmStationGuide},
        {0x3211, 3, 8, 17, 12, Setting::kFmStationGuide},
    };
    for (const auto& c : cases) {
        LayoutContext ctx = context(c.product, rec, c.fm);
        // Has to be set before FindLayout is called, because the speaker type takes part in
        // choosing the table.
        ctx.speakerType = c.speakerType;
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr) << std::hex << c.product;
        EXPECT_EQ(int(layout->rows.size()), c.rows) << std::hex << c.product << " speakers " << c.speakerType;
        EXPECT_EQ(layout->rows[std::size_t(c.row)].setting, c.setting) << std::hex << c.product;
    }
}

// The equalizer's list is not fixed by the layout: it is read from the speakers stored in the
// working copy. A changed speaker choice therefore calls for new item texts even though the rows
// stay the same.
TEST(SettingRows, SpeakersDecideTheEqualizerOptions) {
    const CDeviceData rec = firmware(1, 0);
    LayoutContext ctx = context(0x3214, rec);
    ctx.speakerType = 8;
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    const RowDef& speakers = layout->rows[2];
    const RowDef& equalizer = layout->rows[3];
    CDeviceData d = rec;
    StoreComboChoice(speakers, 1, d);
    EXPECT_EQ(d.GetSpeakers(), 9);  // stored as index + 8
    EXPECT_EQ(ComboIndexFor(speakers, d), 1);
    // 13 characters are exactly the first words of the list for value 9. The check for value 8
    // includes the line break, so a longer first item that merely begins with "Off" would fail.
    EXPECT_EQ(ComboItemsText(equalizer, 0, d).substr(0, 13), "Music Balance");
    StoreComboChoice(speakers, 0, d);
    EXPECT_EQ(ComboItemsText(equalizer, 0, d).substr(0, 4), "Off\n");
    // Tuvren Oskald Mic: "Disable" while the stored value is 8.
    const RowDef& mic = layout->rows[1];
    // Off is stored as 8 and on as 9, so neither state is zero. The shown text has to compare with
    // the stored values and cannot treat non-zero as enabled.
    ApplyCheckBox(*layout, 1, false, d);
    EXPECT_EQ(d.GetTuvrenOskaldMic(), 8);
    EXPECT_EQ(CheckTextFor(mic, d), "1");
    ApplyCheckBox(*layout, 1, true, d);
    EXPECT_EQ(d.GetTuvrenOskaldMic(), 9);
    EXPECT_EQ(CheckTextFor(mic, d), "0");
}

// Checks the exclusion from both sides. HD Intercom and HD Voice may be on together, but Bluetooth
// Intercom Tandelwise cannot be on beside either of them.
TEST(SettingRows, BluetoothIntercomTandelwiseExcludesHdIntercomAndHdVoice) {
    const CDeviceData rec = firmware(1, 0);
    const Layout* layout = FindLayout(context(0x3214, rec));
    ASSERT_NE(layout, nullptr);
    const int bitRow = layout->Find(Setting::kBluetoothIntercomTandelwise);
    const int hdIntercom = layout->Find(Setting::kHdIntercom);
    const int hdVoice = layout->Find(Setting::kHdVoice);
    CDeviceData d = rec;
    ApplyCheckBox(*layout, hdIntercom, true, d);
    ApplyCheckBox(*layout, hdVoice, true, d);
    // Both bits are still 1, which shows that the second click did not clear the first one's
    // setting.
    EXPECT_EQ(bit(d, 0, 11), 1);
    EXPECT_EQ(bit(d, 3, 10), 1);
    EXPECT_TRUE(ApplyCheckBox(*layout, bitRow, true, d).rebuild);
    EXPECT_EQ(bit(d, 0, 11), 0);
    EXPECT_EQ(bit(d, 3, 10), 0);
    EXPECT_FALSE(ApplyCheckBox(*layout, bitRow, false, d).rebuild);
    EXPECT_EQ(bit(d, 0, 11), 0);  // turning it off leaves both off
    // Bluetooth Intercom Tandelwise is already off here, so there is nothing to clear, yet a
    // rebuild is still asked for: switching an exclusive row on is enough.
    EXPECT_TRUE(ApplyCheckBox(*layout, hdIntercom, true, d).rebuild);
    // Switched on again so that the click on HD Voice has a bit to clear; without this step the
    // final check would pass by itself.
    ApplyCheckBox(*layout, bitRow, true, d);
    ApplyCheckBox(*layout, hdVoice, true, d);
    EXPECT_EQ(bit(d, 1, 11), 0);
}

// The table grows with the firmware: for variant 0 it has 4 rows at 1.0, 6 at 1.1 and 11 at 1.2.
// At 2.2 the two states add rows independently: 13 with neither, 14 with fm 3 or as 5 alone, and
// 15 with both.
TEST(SettingLayouts, Product4210ByVariantFirmwareAndStates) {
    struct {
        int variant, major, minor, type, build, fm, as;
        int rows;
        int row;
        Setting setting;
    } cases[] = {
        {0, 1, 0, 0, 0, 3, 5, 4, 3, Setting::kIntercomSorvaneBlendSensitivity},
        {1, 1, 0, 0, 0, 3, 5, 4, 0, Setting::kVoxPhone},
        {0, 1, 1, 0, 0, 3, 5, 6, 5, Setting::kNavigationAppSupport},
        {0, 1, 2, 0, 0, 3, 5, 11, 10, Setting::kMirrowendHush},
        {0, 2, 0, 2, 2, 3, 5, 13, 5, Setting::kMotionSensorSensitivity},  // below 2.0 patch 3
        {0, 2, 0, 2, 3, 3, 5, 15, 13, Setting::kHdSpeakerAccessory},
        {0, 2, 1, 0, 0, 4, 6, 15, 4, Setting::kMotionSensorSensitivity},  // below 2.2 the states do not count
        {0, 2, 2, 0, 0, 4, 5, 14, 12, Setting::kHdSpeakerAccessory},
        {0, 2, 2, 0, 0, 4, 6, 13, 12, Setting::kAudioEqualizer},
        {0, 2, 2, 0, 0, 3, 6, 14, 9, Setting::kSidetone},
        {0, 2, 2, 0, 0, 3, 5, 15, 9, Setting::kFmStationGuide},
        {1, 2, 4, 0, 0, 3, 5, 13, 4, Setting::kSmartVolumeControl},
        {1, 2, 5, 0, 0, 3, 5, 15, 13, Setting::kSpeakers},
    };
    for (const auto& c : cases) {
        CDeviceData rec = firmware(c.major, c.minor);
        // Major and minor are not enough at 2.0: with type 2, build 2 gives 13 rows and build 3
        // gives 15.
        rec.m_nFwType = c.type;
        rec.m_nFwBuild = c.build;
        LayoutContext ctx = context(0x4210, rec, c.fm, c.variant);
        ctx.asState = AsState(c.as);
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(int(layout->rows.size()), c.rows) << c.major << "." << c.minor << " v" << c.variant;
        EXPECT_EQ(layout->rows[std::size_t(c.row)].setting, c.setting) << c.major << "." << c.minor;
    }
}

// The dependency runs the other way round from 0x5592: here the sensitivity row is disabled until
// Tandelwise is switched on.
TEST(SettingRows, Product4210TandelwiseAndSensitivity) {
    const CDeviceData rec = firmware(1, 0);
    const LayoutContext ctx = context(0x4210, rec);
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    CDeviceData d = rec;
    EXPECT_TRUE(IsRowDisabled(layout->rows[3], d, ctx));
    ApplyCheckBox(*layout, 2, true, d);  // Tandelwise on
    EXPECT_EQ(d.GetTandelwise(), 1);
    EXPECT_FALSE(IsRowDisabled(layout->rows[3], d, ctx));
    // Sensitivity is stored on the falling scale, 10 minus the index, so choice 2 is kept as level
    // 8.
    StoreComboChoice(layout->rows[3], 2, d);
    EXPECT_EQ(d.GetIntercomSorvaneBlendLevel(), 8);
    EXPECT_EQ(ComboIndexFor(layout->rows[3], d), 2);
}

// Clearing Audio Boost is common to the four variants, but disabling is not: variant 6 leaves the
// Audio Boost row usable, and variants 2 and 7 disable the accessory's own row.
TEST(SettingRows, Product4210HdSpeakerAccessoryByVariant) {
    CDeviceData rec = firmware(2, 2);
    for (int variant : {0, 2, 6, 7}) {
        const LayoutContext ctx = context(0x4210, rec, 3, variant);
        const Layout* layout = FindLayout(ctx);
        ASSERT_NE(layout, nullptr);
        const int boost = layout->Find(Setting::kAudioBoost);
        const int accessory = layout->Find(Setting::kHdSpeakerAccessory);
        CDeviceData d = rec;
        // Switched on explicitly, so that the 0 found after the click shows a real change. In this
        // product 1 means on, unlike the off-bit of 0x3110.
        d.SetAudioBoost(1);
        ApplyCheckBox(*layout, accessory, true, d);
        EXPECT_EQ(d.GetAudioBoost(), 0) << variant;
        const bool boostDisabled = IsRowDisabled(layout->rows[std::size_t(boost)], d, ctx);
        EXPECT_EQ(boostDisabled, variant != 6) << variant;
        EXPECT_EQ(IsRowDisabled(layout->rows[std::size_t(accessory)], d, ctx), variant == 2 || variant == 7);
        EXPECT_FALSE(IsRowDisabled(layout->rows[std::size_t(accessory + 1)], d, ctx));
    }
}

// Later firmware inserts rows in the middle as well as at the end: row 5 is high-quality A2DP at
// 2.0 and the FM station guide at 2.2. Version 3.0 is probed twice, near the top and among the
// recording sources.
TEST(SettingLayouts, CameraByFirmware) {
    struct {
        int major, minor, rows;
        int row;
        Setting setting;
    } cases[] = {
        {1, 9, 18, 8, Setting::kVideoMode},
        {2, 0, 22, 5, Setting::kHighQualityA2dp},
        {2, 2, 23, 5, Setting::kFmStationGuide},
        {3, 0, 25, 3, Setting::kTandelwise},
        {3, 0, 25, 20, Setting::kSoundRecordingMusic},
    };
    for (const auto& c : cases) {
        const CDeviceData rec = firmware(c.major, c.minor);
        const Layout* layout = FindLayout(context(0x5510, rec));
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(int(layout->rows.size()), c.rows) << c.major << "." << c.minor;
        EXPECT_EQ(layout->rows[std::size_t(c.row)].setting, c.setting) << c.major << "." << c.minor;
    }
}

// The same master and source rules as above, but on a real layout, where the four source rows
// directly follow the master: music first, phone last. They are disabled while the master is off
// and offer no help of their own.
TEST(SettingRows, CameraSoundSources) {
    const CDeviceData rec = firmware(3, 0);
    const LayoutContext ctx = context(0x5510, rec);
    const Layout* layout = FindLayout(ctx);
    ASSERT_NE(layout, nullptr);
    const int master = layout->Find(Setting::kSpeakerSoundRecording);
    CDeviceData d = rec;
    for (int r = master + 1; r <= master + 4; ++r) {
        EXPECT_TRUE(IsRowDisabled(layout->rows[std::size_t(r)], d, ctx));
        EXPECT_TRUE(layout->rows[std::size_t(r)].noInfoButton);
        EXPECT_TRUE(HelpFor(layout->rows[std::size_t(r)], ctx, 0).Empty());
    }
    ApplyCheckBox(*layout, master, true, d);
    EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(master + 1)], d), "0");  // Music picked
    EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(master + 4)], d), "1");  // Phone not
    EXPECT_FALSE(IsRowDisabled(layout->rows[std::size_t(master + 1)], d, ctx));
    // Phone was never picked, so switching off the three default sources one after another leaves
    // none. The third click is the one that takes the master down, and the source rows become
    // disabled again.
    for (int r = master + 1; r <= master + 3; ++r) ApplyCheckBox(*layout, r, false, d);
    EXPECT_EQ(d.GetSpeakerSoundRecording(), 0);
    EXPECT_EQ(CheckTextFor(layout->rows[std::size_t(master)], d), "1");
    EXPECT_TRUE(IsRowDisabled(layout->rows[std::size_t(master + 2)], d, ctx));
    // The video-mode help follows the firmware.
    const HelpRequest mode = HelpFor(layout->rows[12], ctx, 0);
    // The flag of the text function stands for what the record's firmware decides; at 3.0 the text
    // is the one for true.
    EXPECT_EQ(mode.text, text::GetInfoVideoMode(0, true));
    EXPECT_EQ(mode.height, 250);
}

namespace {


}  // namespace

// The lists that trace while they are built write their line, from the recognised record's language-pack type
// or the working copy's words; the others write nothing.
TEST(SettingRows, ListBuildTracesOfTheBlocksThatHaveThem) {
    // An empty trace means that nothing at all may be written, which for 0x3112 separates firmware
    // 3.2 from 3.3.
    struct Case {
        int product, major, minor, speakerType;
        const char* trace;
    } cases[] = {
        {0x3340, 1, 0, 0, "zvek3 langPackType =[1]"},
        {0x3341, 1, 0, 0, "zvek3 langPackType =[1]"},
        {0x3320, 1, 0, 0, "langPackType =[1]"},
        {0x3310, 1, 0, 0, "zvek4 langPackType =[1]"},
        {0x3330, 1, 0, 0, "zvek2 langPackType =[1]"},
        {0x5552, 1, 0, 0, "TEST VALUE 3\r\n"},
        {0x3112, 3, 3, 0, "JeskalJoqtar EQ[2], speaker[1]"},
        {0x3112, 3, 2, 0, ""},
        {0x3134, 1, 0, 0, "PPO 1A 2B 3C"},
        {0x3210, 1, 1, 3, "PPO2 1A 2B 3C 4D"},
        {0x3218, 1, 1, 8, ""},
        {0x5530, 1, 0, 0, ""},
    };
    for (const Case& c : cases) {
        CDeviceData recognized = firmware(c.major, c.minor);
        recognized.langPackType = 1;
        CDeviceData working;
        // The values differ so that a swapped word would show in the trace. The first PPO line
        // prints words 0, 1 and 3 in hexadecimal, and the PPO2 line adds word 4; word 2 appears in
        // neither.
        working.m_naBasicSettingWujarn = {0x1A, 0x2B, 0, 0x3C, 0x4D, 0, 0, 0, 0, 0};
        working.m_nProductId = c.product;
        // Only the line for 0x3112 prints these two values, as EQ[2] and speaker[1].
        if (c.product == 0x3112) {
            working.SetAudioEqualizer2(2);
            working.SetSpeakers2(1);
        }
        LayoutContext ctx = context(c.product, recognized);
        ctx.speakerType = c.speakerType;
        // Created anew in each pass and before the call, so its text holds the output of this case
        // alone.
        support::TraceCapture traced;
        TraceListBuild(ctx, working);
        EXPECT_EQ(traced.Text(), c.trace) << std::hex << c.product;
    }
}

}  // namespace test_setting_rows
