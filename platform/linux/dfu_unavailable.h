#pragma once
#include "platform/dfu_channel.h"

namespace zt::platform {

// The chip vendor's DFU channel on Linux. The vendor's USB protocol behind it is not public, so there is no driver:
// this backend lists no device and fails every connection and every download session with DfuError::Unavailable.
// A unit of that family is then never found on the DFU channel (recognition reports that no device was found),
// and a firmware update of one ends with its failure text.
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
