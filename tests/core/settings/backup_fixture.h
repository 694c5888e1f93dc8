#pragma once
// The rows and texts the backup list shows for a product, a backed-up firmware and the connected device's state:
// helpers of the backup-list tests.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/settings/backup_rows.h"

namespace zt::test::backup {

using device::CDeviceData;
using device::SettingPageKind;
using settings::BackupLine;

struct Version {
    int major, minor;
};

struct Setup {
    int product;
    Version backup;
    Version connected = {1, 0};
    int fm = 3;
};

inline std::vector<BackupLine> linesFor(const Setup& s, const CDeviceData& backupIn,
                                        SettingPageKind kind = SettingPageKind::kBasic, int language = 0) {
    CDeviceData backup = backupIn;
    backup.m_nFwMajor = s.backup.major;
    backup.m_nFwMinor = s.backup.minor;
    CDeviceData connected;
    connected.m_nFwMajor = s.connected.major;
    connected.m_nFwMinor = s.connected.minor;
    settings::BackupContext ctx{s.product, &backup, &connected, device::FmRadioState(s.fm)};
    return settings::BackupLines(ctx, kind, language);
}

inline std::string labels(const std::vector<BackupLine>& lines) {
    std::string out;
    for (const BackupLine& l : lines) out += (out.empty() ? "" : "|") + l.label;
    return out;
}

inline std::string join(std::initializer_list<std::string> parts) {
    std::string out;
    for (const std::string& p : parts) out += p;
    return out;
}

// The labels of every row, in order, for the product, the backed-up firmware and the device's state.
struct RowsCase {
    Setup setup;
    std::string labels;
};

inline void expectRows(const RowsCase& c) {
    SCOPED_TRACE(testing::Message() << std::hex << c.setup.product << std::dec << " backup " << c.setup.backup.major
                                    << "." << c.setup.backup.minor << " device " << c.setup.connected.major << "."
                                    << c.setup.connected.minor << " fm " << c.setup.fm);
    EXPECT_EQ(labels(linesFor(c.setup, CDeviceData{})), c.labels);
}

using Fill = std::function<void(CDeviceData&)>;

// One row's text for the values a backup holds.
struct ValueCase {
    Setup setup;
    Fill fill;
    const char* label;
    const char* value;
    int language = 0;
};

inline void word(CDeviceData& d, int w, int value) { d.m_naBasicSettingWujarn[std::size_t(w)] = value; }

// The English label finds the row (exactly one); its value is read in the case's language.
inline void expectValue(const ValueCase& c) {
    SCOPED_TRACE(testing::Message() << std::hex << c.setup.product << std::dec << " " << c.setup.backup.major << "."
                                    << c.setup.backup.minor << " " << c.label << " lang " << c.language);
    CDeviceData d;
    d.m_nFwMajor = c.setup.backup.major;  // some setters follow the firmware
    d.m_nFwMinor = c.setup.backup.minor;
    c.fill(d);
    const std::vector<BackupLine> english = linesFor(c.setup, d);
    const std::vector<BackupLine> shown = linesFor(c.setup, d, SettingPageKind::kBasic, c.language);
    ASSERT_EQ(english.size(), shown.size());
    int found = 0;
    for (std::size_t i = 0; i < english.size(); ++i)
        if (english[i].label == c.label) {
            ++found;
            EXPECT_EQ(shown[i].value, c.value);
        }
    EXPECT_EQ(found, 1);
}

}  // namespace zt::test::backup
