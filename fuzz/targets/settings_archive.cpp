// Settings backup archives as the restore page reads them: whatever the file holds, the record read from it keeps
// a valid FM region, writing it gives the archive's fixed 64 lines, and reading that back and writing again
// changes nothing but the device texts' line breaks (which the writer turns into spaces).
#include <algorithm>
#include <string>

#include "core/firmware/settings_archive.h"
#include "fuzz/fuzz_target.h"

using namespace zt::firmware;
using zt::device::CDeviceData;

namespace {

std::string written(const CDeviceData& d) { return FormatSettingsArchive(d, d.m_timeArchived); }

std::string withoutTexts(CDeviceData d) {
    d.m_strDeviceName.clear();
    for (auto& number : d.m_strSpeedDial) number.clear();
    return written(d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const CDeviceData first = ParseSettingsArchive(zt::fuzz::asText(data, size));
    zt::fuzz::require(first.m_nFMRadioRegion >= 0 && first.m_nFMRadioRegion <= 5, "the FM region is valid");
    const std::string text = written(first);
    zt::fuzz::require(std::count(text.begin(), text.end(), '\n') == 64, "an archive has its 64 lines");
    zt::fuzz::require(text.find('\0') == std::string::npos, "an archive holds no zero byte");

    const CDeviceData second = ParseSettingsArchive(text);
    zt::fuzz::require(withoutTexts(second) == withoutTexts(first), "every number is read back as written");
    const std::string again = written(second);
    zt::fuzz::require(written(ParseSettingsArchive(again)) == again, "a written archive reads back to itself");
    return 0;
}
