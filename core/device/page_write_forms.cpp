/*
 * Answers three questions about a product id from one constant table: how its FM settings are
 * written, how its speed-dial numbers are written, and what the first handle is checked against
 * beforehand. Each public getter passes the id to the same binary search and reads one column of
 * the row it gets back, or falls back to a fixed default when there is no row. The search relies
 * on the rows standing in ascending id order, which is checked at compile time. The table is
 * constant and the functions keep no state, so they can be called in any order.
 */
#include "core/device/page_write_forms.h"

#include <algorithm>
#include <iterator>

namespace zt::device {

namespace {

using F = FmWriteForm;
using S = SpeedDialWriteForm;
using enum ItemWriteCheck;

// One product's write behaviour. The three settings are stored separately because none of them can
// be worked out from the others: 0x3050 and 0x3070 share kFmItem but differ in speed dial, and
// 0x3050 and 0x3110 share both forms but differ in the check.
struct PageWriteRow {
    // The search key. Forms belong to an id and not to a product family, so neighbouring ids can
    // differ: 0x3050 uses kFmItem and 0x3052 uses kQccItem, though both rows bear the same name.
    int id;
    // May be kNone in a row that exists for its speed-dial form alone, as with 0x3300, which has
    // no FM page but still writes its numbers as kItem.
    FmWriteForm fm;
    // In this table kPaired stands here exactly where the FM form is kPaired too. The QCC forms
    // are less regular: 0x3150 pairs kQccItem with kDfuKeys, so don't derive this column from the
    // FM one.
    SpeedDialWriteForm speedDial;
    // kFirstModule occurs only in rows whose FM form is kFmItem; rows with another FM form carry
    // kFirmware. The reverse does not hold, since many kFmItem rows, such as 0x3030, also have
    // kFirmware.
    ItemWriteCheck check;
    // Labels the row for the reader and takes no part in the search. Names repeat across ids, so
    // this can't serve as a key.
    const char* name;
};

// Sorted by id; a product in no row has no FM-radio page and takes its speed-dial numbers as keys.
constexpr PageWriteRow kRows[] = {
    {0x2030, F::kPaired, S::kPaired, kFirmware, "Tal-Quor2"},
    {0x3030, F::kFmItem, S::kItem, kFirmware, "Yestrel"},
    {0x3032, F::kFmItem, S::kItem, kFirmware, "YestrelS"},
    {0x3040, F::kFmItem, S::kItem, kFirmware, "Yestrel Pro"},
    {0x3050, F::kFmItem, S::kItem, kFirmware, "Zaqril"},
    {0x3052, F::kQccItem, S::kQccItems, kFirmware, "Zaqril"},
    {0x3060, F::kFmItem, S::kItem, kFirmware, "Zaqril Pro"},
    {0x3070, F::kFmItem, S::kDfuKeys, kFirmware, "Vexund"},
    {0x3072, F::kQccItem, S::kQccItems, kFirmware, "Vexund"},
    {0x3080, F::kFmItem, S::kDfuKeys, kFirmware, "Jaqmir"},
    {0x3082, F::kQccItem, S::kQccItems, kFirmware, "Jaqmir"},
    {0x3085, F::kQccItem, S::kQccItems, kFirmware, "Kazrel"},
    {0x3110, F::kFmItem, S::kItem, kFirstModule, "Joqtar"},
    {0x3112, F::kFmItem, S::kItem, kFirstModule, "Vrim! Audio Joqtar"},
    {0x3114, F::kFmItem, S::kItem, kFirstModule, "Vrim! Audio Qyenvor"},
    {0x3116, F::kFmItem, S::kItem, kFirstModule, "Vaskolid Uzamel"},
    {0x3118, F::kFmItem, S::kItem, kFirstModule, "Varnquel M"},
    {0x3124, F::kFmItem, S::kDfuKeys, kFirstModule, "Zaqril Uzamel"},
    {0x3126, F::kFmItem, S::kDfuKeys, kFirstModule, "Zaqril Uzamel CS"},
    {0x3127, F::kFmItem, S::kItem, kFirstModule, "Vydrask"},
    {0x3128, F::kFmItem, S::kDfuKeys, kFirstModule, "Zaqril Quirn"},
    {0x3130, F::kFmItem, S::kItem, kFirstModule, "Lirvox"},
    {0x3132, F::kFmItem, S::kItem, kFirstModule, "Kuzmarl"},
    {0x3134, F::kFmItem, S::kItem, kFirstModule, "Xavrund"},
    {0x3136, F::kFmItem, S::kItem, kFirstModule, "BRUQ"},
    {0x3140, F::kFmItem, S::kItem, kFirstModule, "Zorvak-Duqeln"},
    {0x3142, F::kFmItem, S::kItem, kFirstModule, "DusKAV"},
    {0x3144, F::kFmItem, S::kDfuKeys, kFirstModule, "Vexund Uzamel"},
    {0x3146, F::kFmItem, S::kItem, kFirstModule, "Quexlo"},
    {0x3148, F::kFmItem, S::kItem, kFirstModule, "Prasken"},
    {0x3150, F::kQccItem, S::kDfuKeys, kFirmware, "JaqmirX"},
    {0x3152, F::kFmItem, S::kDfuKeys, kFirstModule, "Jaqmir Uzamel"},
    {0x3154, F::kFmItem, S::kItem, kFirstModule, "Morvint"},
    {0x3156, F::kFmItem, S::kItem, kFirstModule, "Jes-Kal Audio Kuzmarl"},
    {0x3162, F::kFmItem, S::kItem, kFirstModule, "Gulvix"},
    {0x3170, F::kFmItem, S::kItem, kFirstModule, "Joxmir"},
    {0x3210, F::kFmItem, S::kItem, kFirstModule, "Kuzmarl"},
    {0x3211, F::kFmItem, S::kItem, kFirstModule, "Joqtar"},
    {0x3212, F::kFmItem, S::kItem, kFirstModule, "Zejvorn-EXT"},
    {0x3213, F::kFmItem, S::kItem, kFirstModule, "Jes-Kal Audio Kuzmarl"},
    {0x3214, F::kFmItem, S::kItem, kFirstModule, "Yovmark Quxvane"},
    {0x3215, F::kFmItem, S::kItem, kFirstModule, "Quexlo"},
    {0x3216, F::kFmItem, S::kItem, kFirstModule, "Zejvorn-Quov"},
    {0x3217, F::kFmItem, S::kItem, kFirstModule, "Joxmir"},
    {0x3218, F::kFmItem, S::kItem, kFirstModule, "Xavrund"},
    {0x3221, F::kFmItem, S::kItem, kFirstModule, "PraskenV2"},
    {0x3232, F::kFmItem, S::kItem, kFirstModule, "Zojvik"},
    {0x3240, F::kFmItem, S::kItem, kFirstModule, "Jes-Kal Audio Zojvik"},
    {0x3260, F::kFmItem, S::kItem, kFirstModule, "Zoqvarn_KASVORIN Q7"},
    {0x3264, F::kFmItem, S::kItem, kFirstModule, "PELDRIX Kuzmarl"},
    {0x3300, F::kNone, S::kItem, kFirmware, "Velkorm"},
    {0x3310, F::kFmItem, S::kItem, kFirmware, "Z-VEK 4"},
    {0x3320, F::kFmItem, S::kItem, kFirstModule, "Z-VEK 16"},
    {0x3330, F::kFmItem, S::kItem, kFirmware, "Z-VEK 2"},
    {0x3340, F::kNone, S::kQccItems, kFirmware, "Z-VEK 3"},
    {0x3341, F::kNone, S::kQccItems, kFirmware, "Z-VEK 3 HD"},
    {0x3350, F::kQccItem, S::kQccItems, kFirmware, "Vojkem"},
    {0x3360, F::kQccItem, S::kQccItems, kFirmware, "Weqlar"},
    {0x3370, F::kQccItem, S::kQccItems, kFirmware, "Zufrel"},
    {0x3900, F::kFmItem, S::kItem, kFirstModule, "oZek"},
    {0x4023, F::kQccItem, S::kQccItems, kFirmware, "Tamvik PLUS"},
    {0x4210, F::kPaired, S::kPaired, kFirmware, "Wujarn"},
    {0x4310, F::kPaired, S::kPaired, kFirmware, "Vaskolid"},
    {0x4330, F::kPaired, S::kPaired, kFirmware, "Vaskolid Pro"},
    {0x4350, F::kPaired, S::kPaired, kFirmware, "Vaskolid V"},
    {0x4410, F::kPaired, S::kPaired, kFirmware, "Vaskolid OZR"},
    {0x4430, F::kPaired, S::kPaired, kFirmware, "Vaskolid OZRP"},
    {0x4510, F::kPaired, S::kPaired, kFirmware, "Zejvorn Ruvlan2"},
    {0x4530, F::kPaired, S::kPaired, kFirmware, "Zejvorn2"},
    {0x4610, F::kPaired, S::kPaired, kFirmware, "Yovmark Qafdrel"},
    {0x4D06, F::kNone, S::kQccItemsUnchecked, kFirmware, "TIRQ"},
    {0x4D15, F::kDfuKey, S::kDfuKeys, kFirmware, "TIRQ-FM"},
    {0x4D16, F::kQccItemUnchecked, S::kQccItemsUnchecked, kFirmware, "TIRQ-FM"},
    {0x4D45, F::kDfuKey, S::kDfuKeys, kFirmware, "TIRQ-FM"},
    {0x4D65, F::kDfuKey, S::kDfuKeys, kFirmware, "TIRQ-FM"},
    {0x4D76, F::kNone, S::kQccItemsUnchecked, kFirmware, "TIRQ_Multicom"},
    {0x4D85, F::kDfuKey, S::kDfuKeys, kFirmware, "TIRQ-BP"},
    {0x4D86, F::kQccItemUnchecked, S::kQccItemsUnchecked, kFirmware, "TIRQ-BP"},
    {0x5040, F::kDfuKey, S::kDfuKeys, kFirmware, "DREVLOH-FM"},
    {0x5050, F::kDfuKey, S::kDfuKeys, kFirmware, "DREVLOH-FM"},
    {0x5410, F::kNone, S::kItem, kFirmware, "Vojkem"},
    {0x5412, F::kFmItemShortMagic, S::kItem, kFirmware, "Weqlar"},
    {0x5414, F::kFmItemShortMagic, S::kItem, kFirmware, "Zufrel"},
    {0x5416, F::kFmItemShortMagic, S::kItem, kFirmware, "QUV-ZX"},
    {0x5418, F::kFmItemShortMagic, S::kItem, kFirmware, "Jxorven"},
    {0x5420, F::kFmItemShortMagic, S::kItem, kFirmware, "Qevrand Ujolin"},
    {0x5424, F::kFmItem, S::kItem, kFirmware, "TRAVQIN R"},
    {0x5426, F::kFmItem, S::kItem, kFirmware, "TEQVORN Uzamel"},
    {0x5428, F::kFmItem, S::kItem, kFirmware, "VEMBROQ S"},
    {0x5430, F::kFmItem, S::kItem, kFirmware, "MORQUVEL"},
    {0x5432, F::kFmItem, S::kItem, kFirmware, "PALVREK"},
    {0x5434, F::kFmItem, S::kItem, kFirmware, "TRAVQIN R"},
    {0x5440, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5441, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5442, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5443, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5444, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5445, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
    {0x5510, F::kFmItem, S::kItem, kFirmware, "Jexavo"},
    {0x5520, F::kFmItem, S::kItem, kFirmware, "Zandrel"},
    {0x5522, F::kFmItem, S::kItem, kFirmware, "Vrim! Audio Qyambel Zandrel"},
    {0x5524, F::kFmItem, S::kItem, kFirmware, "Torqulm"},
    {0x5526, F::kFmItem, S::kItem, kFirmware, "Vaskolid Lite"},
    {0x5530, F::kFmItem, S::kItem, kFirmware, "Vuskel"},
    {0x5532, F::kFmItem, S::kItem, kFirmware, "Vrim! Audio Vuskel"},
    {0x5534, F::kFmItem, S::kItem, kFirmware, "Orvesh"},
    {0x5536, F::kFmItem, S::kItem, kFirmware, "Torqulm Lite"},
    {0x5550, F::kFmItem, S::kItem, kFirmware, "Tolvek"},
    {0x5552, F::kQccItem, S::kQccItems, kFirmware, "Droqvane"},
    {0x5553, F::kQccItem, S::kQccItems, kFirmware, "Droqvane Qyoskel"},
    {0x5560, F::kFmItem, S::kDfuKeys, kFirmware, "Kveldrim SR"},
    {0x5562, F::kFmItem, S::kDfuKeys, kFirmware, "Kveldrim SX"},
    {0x5570, F::kFmItem, S::kItem, kFirmware, "Jexavo Uzamel"},
    {0x5576, F::kFmItem, S::kItem, kFirmware, "Zorvak-Tavquil"},
    {0x5580, F::kFmItem, S::kItem, kFirmware, "Jexavo Pro"},
    {0x5590, F::kQccItem, S::kQccItems, kFirmware, "Orvesh"},
    {0x5591, F::kQccItem, S::kQccItems, kFirmware, "Quelbo"},
    {0x5592, F::kQccItem, S::kQccItems, kFirmware, "Quelbo LITE"},
    {0x5593, F::kQccItem, S::kQccItems, kFirmware, "Quelbo"},
    {0x5594, F::kQccItem, S::kQccItems, kFirmware, "Quelbo LITE"},
    {0x5595, F::kQccItem, S::kQccItems, kFirmware, "Qiklor"},
    {0x5610, F::kFmItem, S::kItem, kFirmware, "Kevrino Plovek"},
    {0x5611, F::kFmItem, S::kItem, kFirmware, "Kevrino Ruvlan"},
    {0x5612, F::kFmItem, S::kItem, kFirmware, "Kevrino Kub-Alvo"},
    {0x5620, F::kFmItem, S::kItem, kFirmware, "Kevrino Qizpel/QizpelPro"},
    {0x5621, F::kFmItem, S::kItem, kFirmware, "Kevrino Pesk"},
    {0x5622, F::kFmItem, S::kItem, kFirmware, "JovrakA"},
    {0x5623, F::kFmItem, S::kItem, kFirmware, "QAMBU"},
    {0x5624, F::kFmItem, S::kItem, kFirmware, "JovrakS"},
    {0x5710, F::kFmItem, S::kItem, kFirmware, "Varnquel"},
    {0x5720, F::kFmItem, S::kItem, kFirmware, "Varnquel Lite"},
    {0x5910, F::kFmItem, S::kItem, kFirmware, "PEXO Vadni"},
    {0x5920, F::kFmItem, S::kItem, kFirmware, "Mirvash Zelkavorn"},
    {0x6010, F::kSixPresets, S::kItem, kFirmware, "Xajvorn"},
    {0x6012, F::kSixPresets, S::kItem, kFirmware, "XarevolLR"},
    {0x6014, F::kSixPresets, S::kItem, kFirmware, "XarevolR"},
    {0x6016, F::kSixPresets, S::kItem, kFirmware, "XarevolK"},
    {0x6018, F::kSixPresets, S::kItem, kFirmware, "XarevolS"},
    {0x6020, F::kNone, S::kItem, kFirmware, "QirandoR"},
    {0x6022, F::kNone, S::kItem, kFirmware, "QirandoS"},
    {0x6024, F::kNone, S::kItem, kFirmware, "QirandoX"},
    {0x6026, F::kSixPresets, S::kItem, kFirmware, "XarevolX"},
    {0x6028, F::kSixPresets, S::kItem, kFirmware, "Julovek X"},
    {0x6030, F::kSixPresets, S::kItem, kFirmware, "Julovek R"},
    {0x6032, F::kSixPresets, S::kItem, kFirmware, "Julovek M"},
    {0x6034, F::kSixPresets, S::kItem, kFirmware, "JulovekL R"},
    {0x6036, F::kSixPresets, S::kItem, kFirmware, "Wuvomar SK"},
    {0x6038, F::kQccItem, S::kQccItems, kFirmware, "ZelkuvoR"},
    {0x6039, F::kQccItem, S::kQccItems, kFirmware, "ZelkuvoX"},
    {0x6112, F::kFmItem, S::kItem, kFirmware, "QUAMBE Qofrane6-PRO"},
    {0x6114, F::kFmItem, S::kItem, kFirmware, "QUAMBE Qofrane-6"},
    {0x6210, F::kFmItem, S::kItem, kFirmware, "Kevrinopad"},
    {0x6310, F::kPageOnly, S::kDfuKeys, kFirmware, "Zaxplo"},
    {0x6322, F::kQccItem, S::kQccItems, kFirmware, "Okzel"},
    {0x6340, F::kPageOnly, S::kDfuKeys, kFirmware, "Uqhavel"},
    {0x6400, F::kFmItem, S::kItem, kFirmware, "JovrakM"},
    {0x6461, F::kNone, S::kQccItemsUnchecked, kFirmware, "Oskvar Tuqvel"},
    {0x6481, F::kNone, S::kQccItemsUnchecked, kFirmware, "Oskvar Zewmar"},
    {0x6491, F::kNone, S::kQccItemsUnchecked, kFirmware, "Oskvar Xudrin"},
    {0x6500, F::kQccItem, S::kQccItems, kFirmware, "KOLVRA Zvolek"},
    {0x6510, F::kQccItem, S::kQccItems, kFirmware, "KOLVRA Zvumark"},
    {0x6600, F::kNone, S::kQccItemsUnchecked, kFirmware, "Vozrand"},
    {0x6610, F::kNone, S::kQccItemsUnchecked, kFirmware, "WOLQ"},
    {0x6700, F::kNone, S::kQccItemsUnchecked, kFirmware, "Qofrane1-Lite"},
    {0x6800, F::kNone, S::kAiroha, kFirmware, "KOLVRA Zvumark"},
    {0x6804, F::kNone, S::kAiroha, kFirmware, "VORNIQ"},
    {0x6811, F::kNone, S::kAiroha, kFirmware, "Z-VEK 8R"},
    {0x6900, F::kQccItem, S::kQccItems, kFirmware, "Yovmark Zivolan"},
};

// The binary search in find needs ascending ids; a row added out of place could make it miss
// products that are in the table, so the build stops instead. Equal neighbours still count as
// sorted, and find would then return the first of them, so give each id a single row.
static_assert(std::is_sorted(std::begin(kRows), std::end(kRows),
                             [](const PageWriteRow& a, const PageWriteRow& b) { return a.id < b.id; }));

// Returns the row of nProductId, or null when the table has none. The pointer refers to the
// constant table, so callers neither free it nor need to copy the row.
const PageWriteRow* find(int nProductId) {
    // Finds the first row whose id is not below nProductId, which need not be a match. For 0x3051
    // it stops at 0x3052, and for 0x6901 it runs to the end of the table. The comparison takes a
    // row and a plain int, so no dummy row has to be built for the search.
    const auto* row = std::lower_bound(std::begin(kRows), std::end(kRows), nProductId,
                                       [](const PageWriteRow& r, int id) { return r.id < id; });
    // The end test must come first, because the end position holds no row to read. The id test
    // then turns a near hit into null: 0x3051 landed on 0x3052 and must not inherit that product's
    // forms.
    return row != std::end(kRows) && row->id == nProductId ? row : nullptr;
}

}  // namespace

// Gives kNone both for an id without a row and for a row that says so, such as 0x3300, so the
// result does not tell whether the table holds the product.
FmWriteForm GetFmWriteForm(int nProductId) {
    const PageWriteRow* row = find(nProductId);
    return row ? row->fm : FmWriteForm::kNone;
}

// Says only how the numbers are written. A result here is no sign that the product offers the
// speed-dial page, because an id without a row gets an answer as well.
SpeedDialWriteForm GetSpeedDialWriteForm(int nProductId) {
    const PageWriteRow* row = find(nProductId);
    // The fallback differs from the FM getter's: 0x5060 has no row, so it gets kDfuKeys here but
    // kNone there. Changing this default would change the write form of every product that is left
    // out of the table.
    return row ? row->speedDial : SpeedDialWriteForm::kDfuKeys;
}

// Matters to callers that write items through the first handle; the value comes from the product
// id alone, and nothing is read from the device here.
ItemWriteCheck GetItemWriteCheck(int nProductId) {
    const PageWriteRow* row = find(nProductId);
    // An id without a row gets kFirmware, the same value that most rows carry, so a product that
    // needs kFirstModule must have a row.
    return row ? row->check : ItemWriteCheck::kFirmware;
}

}  // namespace zt::device
