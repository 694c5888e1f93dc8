#pragma once
#include "platform/dfu_channel.h"

namespace zt::platform {

// A DFU channel that carries nothing: what LinuxPlatform::platform() stands on when it is given no channel. The
// program gives it the channel on libusb (core/link/dfu/usb_dfu_channel.h), which answers Unavailable itself when
// libusb cannot start. This one lists no device and fails every connection and every download session with
// DfuError::Unavailable, so a unit of that family is never found on it (recognition reports that no device was
// found) and a firmware update of one ends with its failure text.
class UnavailableDfuChannel final : public IDfuChannel {
  public:
    DfuCallResult open() override;
    void close() override {}
    DfuCallResult listDevices(std::vector<std::string>& names) override;
    std::string internalPath(const std::string& name) override;
    DfuCallResult connect(const std::string& path, std::unique_ptr<IDfuConnection>& connection) override;
    DfuCallResult createSession(const std::string& name, IDfuSessionEvents& events,
                                std::unique_ptr<IDfuSession>& session) override;
};

}  // namespace zt::platform
