#include "core/device/update_products.h"

#include <algorithm>
#include <initializer_list>


namespace zt::device {

namespace {

using Ids = std::initializer_list<int>;

bool In(Ids ids, int nProductId) { return std::find(ids.begin(), ids.end(), nProductId) != ids.end(); }

constexpr Ids kPlainIds{0x2030, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
constexpr Ids kQccIds{0x3052, 0x3072, 0x3082, 0x3085, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3400,
                      0x4023, 0x4D06, 0x4D16, 0x4D76, 0x4D86, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444,
                      0x5445, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6038, 0x6039, 0x6322,
                      0x6461, 0x6481, 0x6491, 0x6600, 0x6610, 0x6700, 0x6900};
constexpr Ids kQccQuovIds{0x3150, 0x6500, 0x6510};
// 0x55533 and 0x32640 are catalogue ids that recognition gives one edition each of a two-chip headset and of a
// Kuzmarl-family headset (whose plain id 0x3264 goes to the Kuzmarl family path).
constexpr Ids kAirohaQccIds{0x5552, 0x5553, 0x55533};
constexpr Ids kAirohaIds{0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811, 0x6812, 0x6815};
constexpr Ids kKuzmarlIds{0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3162, 0x3170,
                          0x3232, 0x3240, 0x3260, 0x3264, 0x3320, 0x3900};
constexpr Ids kAirohaQuovIds{0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215,
                              0x3216, 0x3217, 0x3218, 0x3221, 0x32640};
constexpr Ids kQuovIds{0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3136,
                       0x3140, 0x3142, 0x3144, 0x3146, 0x3152, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
constexpr Ids kCameraGroupIds{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x3310, 0x3330,
                              0x4050, 0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510,
                              0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560,
                              0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
                              0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210,
                              0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400};
constexpr Ids kDownloadModeIds{0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014,
                               0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
constexpr Ids kDfuModeIds{0x6020, 0x6022, 0x6024};

constexpr Ids kPlainHidProducts{0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};
constexpr Ids kLongTransferProducts{
    0x3052, 0x3072, 0x3082, 0x3085, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130,
    0x3132, 0x3134, 0x3136, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162, 0x3170,
    0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3221, 0x3232, 0x3240, 0x3260, 0x3264,
    0x3320, 0x3340, 0x3341, 0x3350, 0x3360, 0x3370, 0x3400, 0x3900, 0x4023, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444,
    0x5445, 0x5552, 0x5553, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594, 0x5595, 0x6038, 0x6039, 0x6322, 0x6461, 0x6481,
    0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6700, 0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6810, 0x6811,
    0x6812, 0x6815, 0x6900};
constexpr Ids kLoaderProducts{0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x5320, 0x5330};
constexpr Ids kTwoButtonProducts{0x4D06, 0x4D16, 0x4D76, 0x4D86};
constexpr Ids kOneButtonProducts{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3300, 0x3310, 0x3330,
                                 0x4050, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5510, 0x5520, 0x5522,
                                 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564,
                                 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
                                 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320,
                                 0x6330, 0x6335, 0x6340, 0x6400};
constexpr Ids kTwoModuleProducts{0x5345, 0x5346};

struct PathRow {
    UpdatePath path;
    Ids ids;
};
constexpr PathRow kPathRows[] = {
    {UpdatePath::Versioned, {0x4210}},
    {UpdatePath::Plain, kPlainIds},
    {UpdatePath::Qebrask, {0x5345}},
    {UpdatePath::Qcc, kQccIds},
    {UpdatePath::QccQuov, kQccQuovIds},
    {UpdatePath::AirohaQcc, kAirohaQccIds},
    {UpdatePath::Airoha, kAirohaIds},
    {UpdatePath::KuzmarlFamily, kKuzmarlIds},
    {UpdatePath::AirohaQuov, kAirohaQuovIds},
    {UpdatePath::Quov, kQuovIds},
    {UpdatePath::CameraGroup, kCameraGroupIds},
    {UpdatePath::DownloadMode, kDownloadModeIds},
    {UpdatePath::DfuModeThenDfu, kDfuModeIds},
};

struct BudgetRow {
    PhaseBudget budget;
    bool (*matches)(int);
};

bool IsDefault360(int id) {
    return In({0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4D05, 0x4D15, 0x4D35,
               0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490},
              id);
}
bool IsLongOrTwoButton(int id) { return IsLongTransferProduct(id) || IsTwoButtonProduct(id); }
bool IsBudget210(int id) { return In({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}, id); }
bool IsBudget300(int id) { return In({0x3060, 0x5510, 0x5570, 0x5576, 0x5580}, id); }
bool IsBudget220(int id) { return In({0x3300, 0x5520, 0x5526, 0x5560, 0x5562, 0x5720}, id); }
bool IsBudget240(int id) {
    return In({0x3030, 0x3032, 0x3040, 0x3050, 0x3070, 0x3080, 0x3310, 0x3330, 0x3500, 0x3540, 0x3550, 0x3560,
               0x3570, 0x4050, 0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5430, 0x5432, 0x5434, 0x5522, 0x5524,
               0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5564, 0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920,
               0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6340, 0x6400},
              id);
}

// The default budget (20, 420, 20) unless a row names the product; first row wins.
constexpr BudgetRow kBudgetRows[] = {
    {{20, 360, 20}, IsDefault360},
    {{15, 80, 15}, [](int id) { return id == 0x5210; }},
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

}  // namespace

int GetDfuModeUsbProductId(int nUsbProductId) {
    return In(kDfuModeIds, nUsbProductId) ? nUsbProductId + 1 : nUsbProductId;
}

bool IsDfuModeProductUsbId(int nUsbProductId) {
    if (nUsbProductId <= 0 || nUsbProductId > 0xFFFF) return false;
    const int id = nUsbProductId & ~0x8000;
    return In(kDfuModeIds, id) || In(kDfuModeIds, id - 1);
}

UpdatePath GetUpdatePath(int nProductId) {
    for (const PathRow& row : kPathRows)
        if (In(row.ids, nProductId)) return row.path;
    return UpdatePath::Dfu;
}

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
    return "?";
}

bool IsPlainHidProduct(int nProductId) { return In(kPlainHidProducts, nProductId); }
bool IsLongTransferProduct(int nProductId) { return In(kLongTransferProducts, nProductId); }
bool IsLoaderProduct(int nProductId) { return In(kLoaderProducts, nProductId); }
bool IsDownloadModeProduct(int nProductId) { return In(kDownloadModeIds, nProductId); }
bool IsTwoButtonProduct(int nProductId) { return In(kTwoButtonProducts, nProductId); }
bool IsHoldPromptProduct(int nProductId) {
    return IsTwoButtonProduct(nProductId) || In(kOneButtonProducts, nProductId);
}
bool IsTwoModuleProduct(int nProductId) { return In(kTwoModuleProducts, nProductId); }
bool IsHidTransferProduct(int nProductId) { return IsThreadPath(GetUpdatePath(nProductId)); }
bool IsCameraSkipProduct(int nProductId) { return nProductId == 0x3010 || nProductId == 0x3020; }

PhaseBudget GetPhaseBudget(int nProductId) {
    for (const BudgetRow& row : kBudgetRows)
        if (row.matches(nProductId)) return row.budget;
    return {};
}

}  // namespace zt::device
