#include "platform/linux/dfu_unavailable.h"

namespace zt::platform {

namespace {

DfuCallResult unavailable() {
    return DfuCallResult::failure(DfuError::Unavailable, "the chip vendor's DFU channel has no driver on this system");
}

}  // namespace

DfuCallResult UnavailableDfuChannel::open() { return unavailable(); }

DfuCallResult UnavailableDfuChannel::listDevices(std::vector<std::string>& names) {
    names.clear();
    return unavailable();
}

std::string UnavailableDfuChannel::internalPath(const std::string&) { return {}; }

DfuCallResult UnavailableDfuChannel::connect(const std::string&, std::unique_ptr<IDfuConnection>& connection) {
    connection.reset();
    return unavailable();
}

DfuCallResult UnavailableDfuChannel::createSession(const std::string&, IDfuSessionEvents&,
                                                   std::unique_ptr<IDfuSession>& session) {
    session.reset();
    return unavailable();
}

}  // namespace zt::platform
