/*
 * Looks through the listed DFU devices for one with fitting ids, connects to it and returns the
 * lower part of its Bluetooth address from the key store.
 */
#include "core/link/dfu/address_probe.h"

#include "core/device/usb_product_ids.h"
#include "core/link/dfu/dfu_engine.h"
#include "core/link/dfu/dfu_recognition.h"
#include "core/link/dfu/ps_keys.h"

namespace zt::link {

std::optional<std::string> ProbeLowerBdAddress(platform::IDfuChannel& channel, int makerVendorId) {
    std::optional<std::string> lower;
    DFUTransportUSB usb(channel);
    (void)usb.init();
    {
        std::vector<std::string> names;
        DFURequestsUSB::EnumerateDevices(usb, names);
        // The transport lives in this block so that it is destroyed before usb.deinit() runs.
        DFUTransportCOM transport;
        int counted = 0;
        for (const std::string& name : names) {
            const std::string path = usb.PathInternal(name);
            const DfuPathIds ids = ParseDfuPathIds(Device::Canonicalise(path, true));
            if (ids.vendorId != device::kChipVendorUsbId && ids.vendorId != makerVendorId) continue;
            if (!device::IsAcceptedUsbProductId(ids.productId)) continue;
            // The count rises before connecting, so a first match that fails to connect or read is
            // followed by no second try.
            if (++counted >= 2) break;
            if (!DFURequestsUSB::ConnectDevice(usb, path, transport)) continue;
            PsKeyStore keys(transport);
            if (const auto address = keys.ReadBdAddress()) {
                lower = address->lower;
                break;
            }
        }
    }
    usb.deinit();
    return lower;
}

}  // namespace zt::link
