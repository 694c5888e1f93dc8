#pragma once
// Which way a product's firmware goes, and how its progress is paced: the transfer path the update dispatcher
// takes for each product id, the product groups the progress display tells apart, and each product's phase
// budget (preparation, transfer, finish) in progress ticks.
#include <span>

#include "core/device/named_product_ids.h"

namespace zt::device {

// The products whose update has steps of their own: the unit with two chips, updated one after the other, the
// camera whose image goes onto its drive, and the paired unit whose container is checked by its model ids.
inline constexpr int kTwoChipProductId = 0x5310;  // QIVO
inline constexpr int kJorvaProductId = 0x3020;  // JORVA
inline constexpr int kWujarnProductId = 0x4210;  // Wujarn
// The headset whose voice-prompt configuration item is written after its update only from its firmware 2.1.
inline constexpr int kJoqtarProductId = 0x3110;  // Joqtar
// The two-module CAN unit reports its rider module under its product id and its passenger module under one of its
// own.
inline constexpr int kTwoModuleProductId = 0x5345;  // OZVE
inline constexpr int kTwoModuleSecondModuleId = 0x5346;  // OZVE, the passenger module
// A module of the same unit under an id of its own, which is opened but asked nothing.
inline constexpr int kTwoModuleQuietModuleId = 0xD340;  // OZVE
// The HID interfaces of the Quov modules inside some headsets, reached beside the headset's own: the module in the
// Airoha form and the module in the 1023/67 form.
inline constexpr int kAirohaQuovModuleId = 0x3220;
inline constexpr int kQuovModuleId = 0x3120;

// The transfer path of a product, in the order the dispatcher tests the groups (first match wins).
enum class UpdatePath : int {
    Versioned,  // 0x4210
    Plain,  // the plain HID block writer
    Qebrask,  // the two-module unit 0x5345
    Qcc,
    QccQuov,
    AirohaQcc,
    Airoha,
    KuzmarlFamily,
    AirohaQuov,
    Quov,
    CameraGroup,
    DownloadMode,  // the device is put into download mode, then the generic block writer
    DfuModeThenDfu,  // the device is put into its DFU mode, then the chip vendor's DFU library
    Dfu,  // the chip vendor's DFU library: every product no other group names
};
UpdatePath GetUpdatePath(int nProductId);
// True for the paths a transfer thread carries (all but the two DFU-library paths).
constexpr bool IsThreadPath(UpdatePath path) { return path != UpdatePath::DfuModeThenDfu && path != UpdatePath::Dfu; }
// The path's name as the trace shows it ("UpdateThreadQcc", "DFU library", ...).
const char* UpdatePathName(UpdatePath path);

// The products of the DFU-mode preparation (0x6020, 0x6022, 0x6024) enumerate in their DFU mode with the next id.
// The id a unit of such a product enumerates with once told to enter its DFU mode; any other id as it is.
int GetDfuModeUsbProductId(int nUsbProductId);
// True for the USB ids a unit of such a product stands under while it is updated: the product's own id and its
// DFU-mode id, each also with bit 15 set.
bool IsDfuModeProductUsbId(int nUsbProductId);

// The product groups of the progress display.
bool IsPlainHidProduct(int nProductId);
bool IsLongTransferProduct(int nProductId);
bool IsLoaderProduct(int nProductId);
bool IsDownloadModeProduct(int nProductId);
// Products whose transfer asks the user to press and hold a button (one- and two-button products).
bool IsHoldPromptProduct(int nProductId);
bool IsTwoButtonProduct(int nProductId);
bool IsTwoModuleProduct(int nProductId);
// The products a transfer thread updates: exactly those whose update path is a thread path.
bool IsHidTransferProduct(int nProductId);
// The cameras whose progress skips a few ticks (0x3010, 0x3020).
bool IsCameraSkipProduct(int nProductId);

// Ticks of the three phases of an update.
struct PhaseBudget {
    int preparation = 20;
    int transfer = 420;
    int finish = 20;

    bool operator==(const PhaseBudget&) const = default;
};
PhaseBudget GetPhaseBudget(int nProductId);

// The id lists behind the answers above, each under the fact it holds.
std::span<const NamedProductList> UpdateProductLists();

}  // namespace zt::device
