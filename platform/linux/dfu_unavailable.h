#pragma once
#include "platform/dfu_channel.h"

namespace zt::platform {

// The chip vendor's DFU channel on Linux. The vendor's USB protocol behind it is not public, so there is no driver:
// this backend lists no device and fails every connection with DfuError::Unavailable. A unit of that family is
// then never found on the DFU channel (recognition reports that no device was found).
class UnavailableDfuChannel final : public IDfuChannel {
  public:
    DfuCallResult open() override;
    void close() override {}
    DfuCallResult listDevices(std::vector<std::string>& names) override;
    std::string internalPath(const std::string& name) override;
    DfuCallResult connect(const std::string& path, std::unique_ptr<IDfuConnection>& connection) override;
};

}  // namespace zt::platform
