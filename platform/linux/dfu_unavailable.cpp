/*
 * Answers each DFU request that returns a result with the same Unavailable failure. Output
 * arguments are emptied first, so that a caller cannot go on with a name, connection or session
 * left from an earlier call.
 */
#include "platform/linux/dfu_unavailable.h"

namespace zt::platform {

namespace {

DfuCallResult unavailable() {
    return DfuCallResult::failure(DfuError::Unavailable, "no DFU channel was set up on this platform");
}

}  // namespace

DfuCallResult UnavailableDfuChannel::open() { return unavailable(); }

DfuCallResult UnavailableDfuChannel::listDevices(std::vector<std::string>& names) {
    names.clear();
    return unavailable();
}

// There is no device to map, so any name gives an empty path.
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
