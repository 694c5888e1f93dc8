#pragma once
// The version texts of the new-firmware notice: the device's current firmware and the newest on the server.
#include <string>

namespace zt::app {

struct NoticeVersion {
    int major = 0;
    int minor = 0;
    int type = 0;  // 1 release candidate, 2 patch
    int build = 0;
};

// The server's version as the notice shows it after "New version: v".
std::string NoticeNewVersionText(int nProductId, const NoticeVersion& v);
// The device's version as the notice shows it after "Current version: v".
std::string NoticeCurrentVersionText(int nProductId, const NoticeVersion& v);

}  // namespace zt::app
