/*
 * Decides from a product id how a firmware update runs: which update path handles the product,
 * which phase budget it gets and which special traits, such as a hold prompt or a loader, apply to
 * it. Everything rests on constant id lists; GetUpdatePath and GetPhaseBudget walk a table of rows
 * over them and take the first match, while the Is... functions test one or two lists directly.
 * Several lists serve more than one question, so an edit to one can change the path, the budget
 * and the prompt together. The lists are also handed out with labels through UpdateProductLists.
 * Nothing here changes at run time, so the functions can be called in any order.
 */
#include "core/device/update_products.h"

#include "core/device/named_product_ids.h"
#include "core/device/usb_product_ids.h"

namespace zt::device {

namespace {

using Named = NamedProductId;
using Ids = std::span<const Named>;

// Takes the list as a span so that arrays of different lengths go through one function. The id
// stays an int because 0x55533 and 0x32640 do not fit in 16 bits: cut down to 16 bits they would
// become 0x5533 and 0x2640, which no list here holds.
constexpr bool In(Ids ids, int nProductId) { return ListHolds(ids, nProductId); }

constexpr Named kVersionedIds[] = {{kWujarnProductId, "Wujarn"}};
constexpr Named kPlainIds[] = {{0x2030, "Tal-Quor2"},       {0x4310, "Vaskolid"},     {0x4330, "Vaskolid Pro"},
                               {0x4350, "Vaskolid V"},      {0x4410, "Vaskolid OZR"}, {0x4430, "Vaskolid OZRP"},
                               {0x4510, "Zejvorn Ruvlan2"}, {0x4530, "Zejvorn2"},     {0x4610, "Yovmark Qafdrel"}};
// Holds the main id of the two-module product alone. The id of its second module is in
// kTwoModuleProducts but not here, so IsTwoModuleProduct accepts both ids while this path is
// chosen by the first.
constexpr Named kQebraskIds[] = {{kTwoModuleProductId, "OZVE"}};
// All of these except the four TIRQ ids (0x4D06, 0x4D16, 0x4D76, 0x4D86) are repeated in
// kLongTransferProducts. Those four are in kTwoButtonProducts instead, and both groups end up with
// the budget 5/500/65. An id added here needs an entry in one of the two lists to get that budget
// as well.
constexpr Named kQccIds[] = {{0x3052, "Zaqril"},
                             {0x3072, "Vexund"},
                             {0x3082, "Jaqmir"},
                             {0x3085, "Kazrel"},
                             {0x3340, "Z-VEK 3"},
                             {0x3341, "Z-VEK 3 HD"},
                             {0x3350, "Vojkem"},
                             {0x3360, "Weqlar"},
                             {0x3370, "Zufrel"},
                             {0x3400, "Qubrel-RAM"},
                             {0x4023, "Tamvik PLUS"},
                             {0x4D06, "TIRQ"},
                             {0x4D16, "TIRQ-FM"},
                             {0x4D76, "TIRQ_Multicom"},
                             {0x4D86, "TIRQ-BP"},
                             {0x5440, "Yovmark Zivolan"},
                             {0x5441, "Yovmark Zivolan"},
                             {0x5442, "Yovmark Zivolan"},
                             {0x5443, "Yovmark Zivolan"},
                             {0x5444, "Yovmark Zivolan"},
                             {0x5445, "Yovmark Zivolan"},
                             {0x5590, "Orvesh"},
                             {0x5591, "Quelbo"},
                             {0x5592, "Quelbo LITE"},
                             {0x5593, "Quelbo"},
                             {0x5594, "Quelbo LITE"},
                             {0x5595, "Qiklor"},
                             {0x6038, "ZelkuvoR"},
                             {0x6039, "ZelkuvoX"},
                             {0x6322, "Okzel"},
                             {0x6461, "Oskvar Tuqvel"},
                             {0x6481, "Oskvar Zewmar"},
                             {0x6491, "Oskvar Xudrin"},
                             {0x6600, "Vozrand"},
                             {0x6610, "WOLQ"},
                             {0x6700, "Qofrane1-Lite"},
                             {0x6900, "Yovmark Zivolan"}};
constexpr Named kQccQuovIds[] = {{0x3150, "JaqmirX"}, {0x6500, "KOLVRA Zvolek"}, {0x6510, "KOLVRA Zvumark"}};
// 0x55533 and 0x32640 are catalogue ids that recognition gives one edition each of a two-chip headset and of a
// Kuzmarl-family headset (whose plain id 0x3264 goes to the Kuzmarl family path).
constexpr Named kAirohaQccIds[] = {{0x5552, "Droqvane"}, {0x5553, "Droqvane Qyoskel"}, {0x55533, "Droqvane Qyoskel"}};
// Names do not tell products apart: "KOLVRA Zvumark" is 0x6800 here and 0x6510 in kQccQuovIds, and
// "Zaqril Uzamel" is 0x6801 here and 0x3124 in kQuovIds. The id alone chooses the path, so look
// entries up by id when changing them.
constexpr Named kAirohaIds[] = {{0x6800, "KOLVRA Zvumark"}, {0x6801, "Zaqril Uzamel"}, {0x6802, "Vexund Uzamel"},
                                {0x6803, "Jaqmir Uzamel"},  {0x6804, "VORNIQ"},        {0x6805, "QUOV RIDER"},
                                {0x6810, "KOLVRA Zvolek"},  {0x6811, "Z-VEK 8R"},      {0x6812, "MARQUO QUOV"},
                                {0x6815, "Quidmarn"}};
// Each of these ids is repeated in kLongTransferProducts, which is what gives the family its
// 5/500/65 budget; this list by itself settles the path and nothing else.
constexpr Named kKuzmarlIds[] = {{0x3132, "Kuzmarl"},
                                 {0x3134, "Xavrund"},
                                 {0x3148, "Prasken"},
                                 {0x3154, "Morvint"},
                                 {0x3156, "Jes-Kal Audio Kuzmarl"},
                                 {0x3162, "Gulvix"},
                                 {0x3170, "Joxmir"},
                                 {0x3232, "Zojvik"},
                                 {0x3240, "Jes-Kal Audio Zojvik"},
                                 {0x3260, "Zoqvarn_KASVORIN Q7"},
                                 {0x3264, "PELDRIX Kuzmarl"},
                                 {0x3320, "Z-VEK 16"},
                                 {0x3900, "oZek"}};
// Some names of the Kuzmarl list return here under other ids, for example "Kuzmarl" as 0x3210
// instead of 0x3132 and "Joxmir" as 0x3217 instead of 0x3170. Moving an id between the two lists
// moves the product to another update path.
constexpr Named kAirohaQuovIds[] = {
    {0x3210, "Kuzmarl"},         {0x3211, "Joqtar"},    {0x3212, "Zejvorn-EXT"},     {0x3213, "Jes-Kal Audio Kuzmarl"},
    {0x3214, "Yovmark Quxvane"}, {0x3215, "Quexlo"},    {0x3216, "Zejvorn-Quov"},    {0x3217, "Joxmir"},
    {0x3218, "Xavrund"},         {0x3221, "PraskenV2"}, {0x32640, "PELDRIX Kuzmarl"}};
// Two groups share this path but not their budget. The ids from 0x3110 to 0x3152 are in
// kLongTransferProducts and get 5/500/65; the five from 0x3500 to 0x3570 are loader products and
// get 5/240/10 through kBudget240Ids.
constexpr Named kQuovIds[] = {{0x3110, "Joqtar"},
                              {0x3112, "Vrim! Audio Joqtar"},
                              {0x3114, "Vrim! Audio Qyenvor"},
                              {0x3116, "Vaskolid Uzamel"},
                              {0x3118, "Varnquel M"},
                              {0x3124, "Zaqril Uzamel"},
                              {0x3126, "Zaqril Uzamel CS"},
                              {0x3127, "Vydrask"},
                              {0x3128, "Zaqril Quirn"},
                              {0x3130, "Lirvox"},
                              {0x3136, "BRUQ"},
                              {0x3140, "Zorvak-Duqeln"},
                              {0x3142, "DusKAV"},
                              {0x3144, "Vexund Uzamel"},
                              {0x3146, "Quexlo"},
                              {0x3152, "Jaqmir Uzamel"},
                              {0x3500, "+Quov"},
                              {0x3540, "QuovPort Black"},
                              {0x3550, "+Quov Universal"},
                              {0x3560, "QuovPort Blue"},
                              {0x3570, "QuovPort Red"}};
// Used twice: it selects the CameraGroup path, and IsHoldPromptProduct takes its ids, less the
// loader products, as the ones with a prompt. The budgets come from elsewhere, since the lists for
// 210, 300, 220 and 240 divide these ids among them. An id added here alone would get the path and
// the prompt but the default budget 20/420/20.
constexpr Named kCameraGroupIds[] = {{0x3030, "Yestrel"},
                                     {0x3032, "YestrelS"},
                                     {0x3040, "Yestrel Pro"},
                                     {0x3050, "Zaqril"},
                                     {0x3060, "Zaqril Pro"},
                                     {0x3070, "Vexund"},
                                     {0x3080, "Jaqmir"},
                                     {0x3300, "Velkorm"},
                                     {0x3310, "Z-VEK 4"},
                                     {0x3330, "Z-VEK 2"},
                                     {0x4050, "Quidmarn2"},
                                     {0x5320, "Marvoqin for Jessor-Kalvrond"},
                                     {0x5330, "Marvoqin for Drosk Velquarn"},
                                     {0x5424, "TRAVQIN R"},
                                     {0x5426, "TEQVORN Uzamel"},
                                     {0x5428, "VEMBROQ S"},
                                     {0x5430, "MORQUVEL"},
                                     {0x5432, "PALVREK"},
                                     {0x5434, "TRAVQIN R"},
                                     {0x5510, "Jexavo"},
                                     {0x5520, "Zandrel"},
                                     {0x5522, "Vrim! Audio Qyambel Zandrel"},
                                     {0x5524, "Torqulm"},
                                     {0x5526, "Vaskolid Lite"},
                                     {0x5530, "Vuskel"},
                                     {0x5532, "Vrim! Audio Vuskel"},
                                     {0x5534, "Orvesh"},
                                     {0x5536, "Torqulm Lite"},
                                     {0x5550, "Tolvek"},
                                     {0x5560, "Kveldrim SR"},
                                     {0x5562, "Kveldrim SX"},
                                     {0x5564, "Kveldrim S1"},
                                     {0x5570, "Jexavo Uzamel"},
                                     {0x5576, "Zorvak-Tavquil"},
                                     {0x5580, "Jexavo Pro"},
                                     {0x5610, "Kevrino Plovek"},
                                     {0x5611, "Kevrino Ruvlan"},
                                     {0x5612, "Kevrino Kub-Alvo"},
                                     {0x5620, "Kevrino Qizpel/QizpelPro"},
                                     {0x5621, "Kevrino Pesk"},
                                     {0x5622, "JovrakA"},
                                     {0x5623, "QAMBU"},
                                     {0x5624, "JovrakS"},
                                     {0x5710, "Varnquel"},
                                     {0x5720, "Varnquel Lite"},
                                     {0x5910, "PEXO Vadni"},
                                     {0x5920, "Mirvash Zelkavorn"},
                                     {0x6112, "QUAMBE Qofrane6-PRO"},
                                     {0x6114, "QUAMBE Qofrane-6"},
                                     {0x6210, "Kevrinopad"},
                                     {0x6310, "Zaxplo"},
                                     {0x6320, "Tamvik PLUS"},
                                     {0x6330, "Okzel"},
                                     {0x6335, "Toqemar"},
                                     {0x6340, "Uqhavel"},
                                     {0x6400, "JovrakM"}};
// One list for three answers: the DownloadMode path, IsDownloadModeProduct and the budget
// 5/250/10. Adding an id here is enough to set all three.
constexpr Named kDownloadModeIds[] = {{0x5410, "Vojkem"},     {0x5412, "Weqlar"},    {0x5414, "Zufrel"},
                                      {0x5416, "QUV-ZX"},     {0x5418, "Jxorven"},   {0x5420, "Qevrand Ujolin"},
                                      {0x6010, "Xajvorn"},    {0x6012, "XarevolLR"}, {0x6014, "XarevolR"},
                                      {0x6016, "XarevolK"},   {0x6018, "XarevolS"},  {0x6026, "XarevolX"},
                                      {0x6028, "Julovek X"},  {0x6030, "Julovek R"}, {0x6032, "Julovek M"},
                                      {0x6034, "JulovekL R"}, {0x6036, "Wuvomar SK"}};
// These ids set the DfuModeThenDfu path and the budget 5/400/10, and they are the base for the USB
// ids in DFU mode, which are one higher: 0x6020 becomes 0x6021. The odd neighbours 0x6021, 0x6023
// and 0x6025 have to stay out of the list, or GetDfuModeUsbProductId would raise them by one
// again.
constexpr Named kDfuModeIds[] = {{0x6020, "QirandoR"}, {0x6022, "QirandoS"}, {0x6024, "QirandoX"}};

// The nine ids of kPlainIds plus 0x4210. The copy is kept by hand, so a product added to the Plain
// path must be added here too before IsPlainHidProduct and the budget 5/245/40 apply to it.
constexpr Named kPlainHidProducts[] = {
    {0x2030, "Tal-Quor2"},  {0x4210, "Wujarn"},         {0x4310, "Vaskolid"},      {0x4330, "Vaskolid Pro"},
    {0x4350, "Vaskolid V"}, {0x4410, "Vaskolid OZR"},   {0x4430, "Vaskolid OZRP"}, {0x4510, "Zejvorn Ruvlan2"},
    {0x4530, "Zejvorn2"},   {0x4610, "Yovmark Qafdrel"}};
// Membership is written out and not derived from the paths: the ids come from the seven paths Qcc,
// QccQuov, AirohaQcc, Airoha, KuzmarlFamily, AirohaQuov and Quov, but not every id of those paths
// is listed. When a product is added to one of them, decide separately whether it belongs here,
// because without an entry it does not get 5/500/65 from this list.
constexpr Named kLongTransferProducts[] = {{0x3052, "Zaqril"},
                                           {0x3072, "Vexund"},
                                           {0x3082, "Jaqmir"},
                                           {0x3085, "Kazrel"},
                                           {0x3110, "Joqtar"},
                                           {0x3112, "Vrim! Audio Joqtar"},
                                           {0x3114, "Vrim! Audio Qyenvor"},
                                           {0x3116, "Vaskolid Uzamel"},
                                           {0x3118, "Varnquel M"},
                                           {0x3124, "Zaqril Uzamel"},
                                           {0x3126, "Zaqril Uzamel CS"},
                                           {0x3127, "Vydrask"},
                                           {0x3128, "Zaqril Quirn"},
                                           {0x3130, "Lirvox"},
                                           {0x3132, "Kuzmarl"},
                                           {0x3134, "Xavrund"},
                                           {0x3136, "BRUQ"},
                                           {0x3140, "Zorvak-Duqeln"},
                                           {0x3142, "DusKAV"},
                                           {0x3144, "Vexund Uzamel"},
                                           {0x3146, "Quexlo"},
                                           {0x3148, "Prasken"},
                                           {0x3150, "JaqmirX"},
                                           {0x3152, "Jaqmir Uzamel"},
                                           {0x3154, "Morvint"},
                                           {0x3156, "Jes-Kal Audio Kuzmarl"},
                                           {0x3162, "Gulvix"},
                                           {0x3170, "Joxmir"},
                                           {0x3210, "Kuzmarl"},
                                           {0x3211, "Joqtar"},
                                           {0x3212, "Zejvorn-EXT"},
                                           {0x3213, "Jes-Kal Audio Kuzmarl"},
                                           {0x3214, "Yovmark Quxvane"},
                                           {0x3215, "Quexlo"},
                                           {0x3216, "Zejvorn-Quov"},
                                           {0x3217, "Joxmir"},
                                           {0x3218, "Xavrund"},
                                           {0x3221, "PraskenV2"},
                                           {0x3232, "Zojvik"},
                                           {0x3240, "Jes-Kal Audio Zojvik"},
                                           {0x3260, "Zoqvarn_KASVORIN Q7"},
                                           {0x3264, "PELDRIX Kuzmarl"},
                                           {0x3320, "Z-VEK 16"},
                                           {0x3340, "Z-VEK 3"},
                                           {0x3341, "Z-VEK 3 HD"},
                                           {0x3350, "Vojkem"},
                                           {0x3360, "Weqlar"},
                                           {0x3370, "Zufrel"},
                                           {0x3400, "Qubrel-RAM"},
                                           {0x3900, "oZek"},
                                           {0x4023, "Tamvik PLUS"},
                                           {0x5440, "Yovmark Zivolan"},
                                           {0x5441, "Yovmark Zivolan"},
                                           {0x5442, "Yovmark Zivolan"},
                                           {0x5443, "Yovmark Zivolan"},
                                           {0x5444, "Yovmark Zivolan"},
                                           {0x5445, "Yovmark Zivolan"},
                                           {0x5552, "Droqvane"},
                                           {0x5553, "Droqvane Qyoskel"},
                                           {0x5590, "Orvesh"},
                                           {0x5591, "Quelbo"},
                                           {0x5592, "Quelbo LITE"},
                                           {0x5593, "Quelbo"},
                                           {0x5594, "Quelbo LITE"},
                                           {0x5595, "Qiklor"},
                                           {0x6038, "ZelkuvoR"},
                                           {0x6039, "ZelkuvoX"},
                                           {0x6322, "Okzel"},
                                           {0x6461, "Oskvar Tuqvel"},
                                           {0x6481, "Oskvar Zewmar"},
                                           {0x6491, "Oskvar Xudrin"},
                                           {0x6500, "KOLVRA Zvolek"},
                                           {0x6510, "KOLVRA Zvumark"},
                                           {0x6600, "Vozrand"},
                                           {0x6610, "WOLQ"},
                                           {0x6700, "Qofrane1-Lite"},
                                           {0x6800, "KOLVRA Zvumark"},
                                           {0x6801, "Zaqril Uzamel"},
                                           {0x6802, "Vexund Uzamel"},
                                           {0x6803, "Jaqmir Uzamel"},
                                           {0x6804, "VORNIQ"},
                                           {0x6805, "QUOV RIDER"},
                                           {0x6810, "KOLVRA Zvolek"},
                                           {0x6811, "Z-VEK 8R"},
                                           {0x6812, "MARQUO QUOV"},
                                           {0x6815, "Quidmarn"},
                                           {0x6900, "Yovmark Zivolan"}};
// Spans two paths: the five ids from 0x3500 to 0x3570 are on the Quov path, 0x5320 and 0x5330 on
// the CameraGroup path. For those last two, membership also switches off the hold prompt in
// IsHoldPromptProduct. All seven have their budget in kBudget240Ids.
constexpr Named kLoaderProducts[] = {{0x3500, "+Quov"},
                                     {0x3540, "QuovPort Black"},
                                     {0x3550, "+Quov Universal"},
                                     {0x3560, "QuovPort Blue"},
                                     {0x3570, "QuovPort Red"},
                                     {0x5320, "Marvoqin for Jessor-Kalvrond"},
                                     {0x5330, "Marvoqin for Drosk Velquarn"}};
// All four are on the Qcc path. They bring their own way into the budget 5/500/65 through
// IsLongOrTwoButton, since none of them is in kLongTransferProducts.
constexpr Named kTwoButtonProducts[] = {
    {0x4D06, "TIRQ"}, {0x4D16, "TIRQ-FM"}, {0x4D76, "TIRQ_Multicom"}, {0x4D86, "TIRQ-BP"}};
constexpr Named kTwoModuleProducts[] = {{kTwoModuleProductId, "OZVE"}, {kTwoModuleSecondModuleId, "OZVE"}};

// Holds a span, so a row refers to one of the arrays above without copying it. The arrays have to
// be objects of static lifetime, as they are at namespace scope, for the rows to stay valid and
// the table to be constexpr.
struct PathRow {
    UpdatePath path;
    Ids ids;
};
// GetUpdatePath takes the first row that holds the id. No id written as a number in these lists
// occurs in two of them, so their order does not settle a conflict; an id entered in a second list
// would silently follow the earlier row. UpdatePath::Dfu has no row because it is the answer when
// none matches.
constexpr PathRow kPathRows[] = {
    {UpdatePath::Versioned, kVersionedIds},     {UpdatePath::Plain, kPlainIds},
    {UpdatePath::Qebrask, kQebraskIds},         {UpdatePath::Qcc, kQccIds},
    {UpdatePath::QccQuov, kQccQuovIds},         {UpdatePath::AirohaQcc, kAirohaQccIds},
    {UpdatePath::Airoha, kAirohaIds},           {UpdatePath::KuzmarlFamily, kKuzmarlIds},
    {UpdatePath::AirohaQuov, kAirohaQuovIds},   {UpdatePath::Quov, kQuovIds},
    {UpdatePath::CameraGroup, kCameraGroupIds}, {UpdatePath::DownloadMode, kDownloadModeIds},
    {UpdatePath::DfuModeThenDfu, kDfuModeIds},
};

// None of these ids is in a path list, so GetUpdatePath answers Dfu for them. They differ from
// other products on that path in their middle budget figure, 360 instead of the default 420.
constexpr Named kDefault360Ids[] = {
    {0x2010, "Wen.Quor"},     {0x2011, "Wen.Quor2"},     {0x2110, "Olve Trask S"}, {0x2120, "Tavrin Vyxolin"},
    {0x2210, "Dreskovanta"},  {0x2310, "Zavutrel"},      {0x4010, "Quab"},         {0x4020, "VOSQ"},
    {0x4021, "Tamvik"},       {0x4030, "ZUKE"},          {0x4D05, "TIRQ"},         {0x4D15, "TIRQ-FM"},
    {0x4D35, "TIRQ"},         {0x4D45, "TIRQ-FM"},       {0x4D55, "TIRQ"},         {0x4D65, "TIRQ-FM"},
    {0x4D85, "TIRQ-BP"},      {0x6420, "Teq Vorn"},      {0x6430, "Ulmak"},        {0x6440, "VEMBROQ"},
    {0x6450, "TRAVQIN"},      {0x6460, "Oskvar Tuqvel"}, {0x6470, "TeqVorn2"},     {0x6480, "Oskvar Zewmar"},
    {0x6490, "Oskvar Xudrin"}};
// First of four lists that divide the camera group by its middle budget figure: 210 here, then
// 300, 220 and 240. Every id of kCameraGroupIds is in exactly one of the four, which is why no row
// of kBudgetRows tests the camera group as a whole. Keep them free of overlaps: with an id in two
// lists, the row that comes first in kBudgetRows would win.
constexpr Named kBudget210Ids[] = {{0x5610, "Kevrino Plovek"},
                                   {0x5611, "Kevrino Ruvlan"},
                                   {0x5612, "Kevrino Kub-Alvo"},
                                   {0x5620, "Kevrino Qizpel/QizpelPro"},
                                   {0x5621, "Kevrino Pesk"}};
constexpr Named kBudget300Ids[] = {{0x3060, "Zaqril Pro"},
                                   {0x5510, "Jexavo"},
                                   {0x5570, "Jexavo Uzamel"},
                                   {0x5576, "Zorvak-Tavquil"},
                                   {0x5580, "Jexavo Pro"}};
constexpr Named kBudget220Ids[] = {{0x3300, "Velkorm"},     {0x5520, "Zandrel"},     {0x5526, "Vaskolid Lite"},
                                   {0x5560, "Kveldrim SR"}, {0x5562, "Kveldrim SX"}, {0x5720, "Varnquel Lite"}};
// The largest share of the camera group, plus the five loader products from 0x3500 to 0x3570,
// which are on the Quov path. 240 is not a fallback for the group: a camera product missing from
// all four lists gets the default budget.
constexpr Named kBudget240Ids[] = {{0x3030, "Yestrel"},
                                   {0x3032, "YestrelS"},
                                   {0x3040, "Yestrel Pro"},
                                   {0x3050, "Zaqril"},
                                   {0x3070, "Vexund"},
                                   {0x3080, "Jaqmir"},
                                   {0x3310, "Z-VEK 4"},
                                   {0x3330, "Z-VEK 2"},
                                   {0x3500, "+Quov"},
                                   {0x3540, "QuovPort Black"},
                                   {0x3550, "+Quov Universal"},
                                   {0x3560, "QuovPort Blue"},
                                   {0x3570, "QuovPort Red"},
                                   {0x4050, "Quidmarn2"},
                                   {0x5320, "Marvoqin for Jessor-Kalvrond"},
                                   {0x5330, "Marvoqin for Drosk Velquarn"},
                                   {0x5424, "TRAVQIN R"},
                                   {0x5426, "TEQVORN Uzamel"},
                                   {0x5428, "VEMBROQ S"},
                                   {0x5430, "MORQUVEL"},
                                   {0x5432, "PALVREK"},
                                   {0x5434, "TRAVQIN R"},
                                   {0x5522, "Vrim! Audio Qyambel Zandrel"},
                                   {0x5524, "Torqulm"},
                                   {0x5530, "Vuskel"},
                                   {0x5532, "Vrim! Audio Vuskel"},
                                   {0x5534, "Orvesh"},
                                   {0x5536, "Torqulm Lite"},
                                   {0x5550, "Tolvek"},
                                   {0x5564, "Kveldrim S1"},
                                   {0x5622, "JovrakA"},
                                   {0x5623, "QAMBU"},
                                   {0x5624, "JovrakS"},
                                   {0x5710, "Varnquel"},
                                   {0x5910, "PEXO Vadni"},
                                   {0x5920, "Mirvash Zelkavorn"},
                                   {0x6112, "QUAMBE Qofrane6-PRO"},
                                   {0x6114, "QUAMBE Qofrane-6"},
                                   {0x6210, "Kevrinopad"},
                                   {0x6310, "Zaxplo"},
                                   {0x6320, "Tamvik PLUS"},
                                   {0x6330, "Okzel"},
                                   {0x6335, "Toqemar"},
                                   {0x6340, "Uqhavel"},
                                   {0x6400, "JovrakM"}};

// Pairs a budget with the test that selects it. The test is a function and not a list because some
// rows need more than one list or a single id.
struct BudgetRow {
    PhaseBudget budget;
    // A plain function pointer, so named functions and lambdas without captures both fit and the
    // table can stay constexpr. A lambda that captures something would not convert.
    bool (*matches)(int);
};

constexpr Named kBudget80Ids[] = {{0x5210, "TUZK"}};
// Their budget 15/273/20 is worked out from the default 20/420/20: 20 - 5 = 15 for the first
// figure, 420 * 65 / 100 = 273 for the second, and the last stays 20. The results are written into
// kBudgetRows as numbers, so a change of the default does not carry over to them.
constexpr Named kCameraSkipIds[] = {{0x3010, "Plenvarik"}, {kJorvaProductId, "JORVA"}};

// These small functions give the lists the bool(int) form that BudgetRow::matches needs.
bool IsDefault360(int id) { return In(kDefault360Ids, id); }
// Joins two separate lists under one budget: 0x3052 matches as a long-transfer product, 0x4D06 as
// a two-button one, and both get 5/500/65.
bool IsLongOrTwoButton(int id) { return IsLongTransferProduct(id) || IsTwoButtonProduct(id); }
bool IsBudget210(int id) { return In(kBudget210Ids, id); }
bool IsBudget300(int id) { return In(kBudget300Ids, id); }
bool IsBudget220(int id) { return In(kBudget220Ids, id); }
bool IsBudget240(int id) { return In(kBudget240Ids, id); }

// The default budget (20, 420, 20) unless a row names the product; first row wins.
constexpr BudgetRow kBudgetRows[] = {
    {{20, 360, 20}, IsDefault360},
    {{15, 80, 15}, [](int id) { return In(kBudget80Ids, id); }},
    {{20, 90, 20}, [](int id) { return id == kTwoChipProductId; }},
    // The default with P less 5 and T times 65, divided by 100.
    {{15, 273, 20}, IsCameraSkipProduct},
    {{5, 245, 40}, IsPlainHidProduct},
    {{5, 500, 65}, IsLongOrTwoButton},
    {{5, 210, 10}, IsBudget210},
    {{5, 300, 10}, IsBudget300},
    {{5, 220, 10}, IsBudget220},
    {{5, 240, 10}, IsBudget240},
    {{5, 250, 10}, IsDownloadModeProduct},
    {{5, 400, 10}, [](int id) { return In(kDfuModeIds, id); }},
};

// Labels the lists for UpdateProductLists. The table is filled by hand, so a new list stays out of
// that result until it has a row here. Budgets that reuse another list have no row of their own:
// 5/250/10 goes by the download mode path, 5/400/10 by the DFU mode path. The budget 20/90/20
// belongs to a single id compared directly and so has no list at all.
constexpr NamedProductList kLists[] = {
    {"Versioned path", kVersionedIds},
    {"plain path", kPlainIds},
    {"Qebrask path", kQebraskIds},
    {"QCC path", kQccIds},
    {"QCC and Quov path", kQccQuovIds},
    {"Airoha and QCC path", kAirohaQccIds},
    {"Airoha path", kAirohaIds},
    {"Kuzmarl family path", kKuzmarlIds},
    {"Airoha and Quov path", kAirohaQuovIds},
    {"Quov path", kQuovIds},
    {"camera group path", kCameraGroupIds},
    {"download mode path", kDownloadModeIds},
    {"DFU mode path", kDfuModeIds},
    {"plain HID products", kPlainHidProducts},
    {"long transfer products", kLongTransferProducts},
    {"loader products", kLoaderProducts},
    {"two-button products", kTwoButtonProducts},
    {"two-module products", kTwoModuleProducts},
    {"camera skip products", kCameraSkipIds},
    {"budget 20/360/20", kDefault360Ids},
    {"budget 15/80/15", kBudget80Ids},
    {"budget 5/210/10", kBudget210Ids},
    {"budget 5/300/10", kBudget300Ids},
    {"budget 5/220/10", kBudget220Ids},
    {"budget 5/240/10", kBudget240Ids},
};

}  // namespace

// The span points into a constant table of static lifetime, so a caller may keep it and has
// nothing to free.
std::span<const NamedProductList> UpdateProductLists() { return kLists; }

// Gives the USB product id to look for once the unit is in DFU mode. Products of kDfuModeIds come
// back under the next higher id, so 0x6022 gives 0x6023; an id outside the list, such as 0x6010,
// comes back unchanged.
int GetDfuModeUsbProductId(int nUsbProductId) {
    return In(kDfuModeIds, nUsbProductId) ? nUsbProductId + 1 : nUsbProductId;
}

// The reverse question to GetDfuModeUsbProductId: whether an id seen on USB belongs to one of the
// DFU mode products, in its normal form or its DFU form, with or without kDfuTwinBit.
bool IsDfuModeProductUsbId(int nUsbProductId) {
    // USB product ids are 16 bits wide. Zero, negative values and the longer catalogue ids such as
    // 0x55533 are turned away before the bit operation below could change them.
    if (nUsbProductId <= 0 || nUsbProductId > 0xFFFF) return false;
    // Clearing the bit first lets one comparison with the list cover the ids that carry it and
    // those that do not.
    const int id = nUsbProductId & ~kDfuTwinBit;
    // The first test finds the normal id, the second the DFU one: when id is 0x6021, id - 1 is
    // 0x6020, which is in the list. 0x6026 fails both, since neither it nor 0x6025 is listed.
    return In(kDfuModeIds, id) || In(kDfuModeIds, id - 1);
}

// Tries the path lists in table order: 0x3500 is found in kQuovIds and gives Quov, while 0x2010 is
// in no path list and gives Dfu.
UpdatePath GetUpdatePath(int nProductId) {
    for (const PathRow& row : kPathRows)
        if (In(row.ids, nProductId)) return row.path;
    // An id unknown to the program ends here as well, so the result Dfu does not show that the
    // product exists. A caller that has to tell the two apart must check the id by other means.
    return UpdatePath::Dfu;
}

// Returns string literals, which stay valid for the whole run. The names do not all follow the
// enumerators: DownloadMode gives "UpdateThreadGeneric", so a text search for the path's own name
// will not find it.
const char* UpdatePathName(UpdatePath path) {
    switch (path) {
        case UpdatePath::Versioned: return "UpdateThreadVersioned";
        case UpdatePath::Plain: return "UpdateThreadPlain";
        case UpdatePath::Qebrask: return "UpdateThreadQebrask";
        case UpdatePath::Qcc: return "UpdateThreadQcc";
        case UpdatePath::QccQuov: return "UpdateThreadQccQuov";
        case UpdatePath::AirohaQcc: return "UpdateThreadAirohaQcc";
        case UpdatePath::Airoha: return "UpdateThreadAiroha";
        case UpdatePath::KuzmarlFamily: return "UpdateThreadKuzmarlFamily";
        case UpdatePath::AirohaQuov: return "UpdateThreadAirohaQuov";
        case UpdatePath::Quov: return "UpdateThreadQuov";
        case UpdatePath::CameraGroup: return "UpdateThreadCameraGroup";
        case UpdatePath::DownloadMode: return "UpdateThreadGeneric";
        case UpdatePath::DfuModeThenDfu: return "DFU mode, then the DFU library";
        case UpdatePath::Dfu: return "DFU library";
    }
    // Reached for a value that is none of the enumerators above. With no default label in the
    // switch, a compiler that warns about unhandled enumerators can point out a new path that
    // still lacks a name.
    return "?";
}

bool IsPlainHidProduct(int nProductId) { return In(kPlainHidProducts, nProductId); }
bool IsLongTransferProduct(int nProductId) { return In(kLongTransferProducts, nProductId); }
bool IsLoaderProduct(int nProductId) { return In(kLoaderProducts, nProductId); }
bool IsDownloadModeProduct(int nProductId) { return In(kDownloadModeIds, nProductId); }
bool IsTwoButtonProduct(int nProductId) { return In(kTwoButtonProducts, nProductId); }
// The one-button products are the camera group less its loader products (0x5320, 0x5330), which show no prompt.
bool IsHoldPromptProduct(int nProductId) {
    // A two-button product qualifies at once, a camera product if it is not a loader: 0x4D06 and
    // 0x3030 give true, 0x5320 gives false. The loader 0x3500 gives false too, because it is not
    // in the camera group to begin with.
    return IsTwoButtonProduct(nProductId) || (In(kCameraGroupIds, nProductId) && !IsLoaderProduct(nProductId));
}
// Accepts the id of either module, so code that holds the second module's id gets the same answer
// as with the product's own.
bool IsTwoModuleProduct(int nProductId) { return In(kTwoModuleProducts, nProductId); }
// Derived from the path instead of a list of its own, so moving a product between path lists can
// change this answer with no further edit.
bool IsHidTransferProduct(int nProductId) { return IsThreadPath(GetUpdatePath(nProductId)); }
bool IsCameraSkipProduct(int nProductId) { return In(kCameraSkipIds, nProductId); }

// Walks kBudgetRows from the top and calls each row's test until one accepts the id. 0x3060 passes
// the earlier tests by and stops at IsBudget300 with 5/300/10; 0x6012 goes further down to
// IsDownloadModeProduct and gets 5/250/10.
PhaseBudget GetPhaseBudget(int nProductId) {
    for (const BudgetRow& row : kBudgetRows)
        if (row.matches(nProductId)) return row.budget;
    // An empty initializer yields the default budget 20/420/20 from PhaseBudget itself. Unknown
    // ids get it too, so the caller receives a budget for any id it passes.
    return {};
}

}  // namespace zt::device
