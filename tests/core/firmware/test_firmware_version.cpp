// The version a firmware file carries, and the test that a device back from an update runs it.
#include <gtest/gtest.h>

#include "core/firmware/firmware_container.h"
#include "core/firmware/firmware_version.h"
#include "tests/support/dfu_files.h"
#include "tests/support/firmware_containers.h"

using zt::firmware::FirmwareVersion;

TEST(FirmwareVersion, ADfuFileCarriesTheBcdReleaseOfItsSuffix) {
    struct Case {
        std::uint16_t release;
        std::optional<FirmwareVersion> version;
    } cases[] = {
        {0x0430, FirmwareVersion{4, 3, 0, 0, false}},
        {0x1209, FirmwareVersion{12, 0, 0, 0, false}},  // the last digit is no part of a unit's version
        {0x0100, FirmwareVersion{1, 0, 0, 0, false}},
        {0x0001, std::nullopt},  // below 1.0
        {0xFFFF, std::nullopt},  // any release
        {0x04A0, std::nullopt},  // not BCD
    };
    const auto image = zt::test::firmwareImage(64);
    for (const auto& c : cases) {
        zt::test::SuffixFields suffix;
        suffix.release = c.release;
        EXPECT_EQ(zt::firmware::DfuFileFirmwareVersion(zt::test::dfuFile(image, suffix)), c.version) << c.release;
    }
    std::vector<std::uint8_t> noSuffix = zt::test::dfuFile(image);
    noSuffix[noSuffix.size() - 8] = 'X';  // no "UFD"
    EXPECT_FALSE(zt::firmware::DfuFileFirmwareVersion(noSuffix));
    EXPECT_FALSE(zt::firmware::DfuFileFirmwareVersion(std::vector<std::uint8_t>(15, 0)));
}

TEST(FirmwareVersion, AContainerCarriesTheVersionOfItsFirstBlock) {
    zt::test::ContainerDef layout;
    layout.modelId = 0x5510;
    layout.images = {{0, 0, std::vector<std::uint8_t>(10, 1), {2, 1, 1, 9, 7}}, {0, 1, {2}, {5, 5, 5, 5, 5}}};
    auto checked = zt::firmware::CheckFirmwareContainer(
        zt::test::buildContainer(layout),
        {zt::firmware::ContainerTable::kBlocks, zt::firmware::ModelCheck::kNone, 0, 0});
    ASSERT_TRUE(checked.container);
    EXPECT_EQ(zt::firmware::ContainerFirmwareVersion(*checked.container), (FirmwareVersion{2, 1, 1, 7, true}));

    layout.images[0].version = {};
    checked = zt::firmware::CheckFirmwareContainer(
        zt::test::buildContainer(layout),
        {zt::firmware::ContainerTable::kBlocks, zt::firmware::ModelCheck::kNone, 0, 0});
    ASSERT_TRUE(checked.container);
    EXPECT_FALSE(zt::firmware::ContainerFirmwareVersion(*checked.container));
}

TEST(FirmwareVersion, TheDeviceMustReportWhatTheFileNamesOrElseAnotherVersionThanBefore) {
    const FirmwareVersion full{4, 3, 1, 7, true};
    const FirmwareVersion majorMinor{4, 3, 0, 0, false};
    const FirmwareVersion before{1, 0, 0, 0};
    struct Case {
        std::optional<FirmwareVersion> expected;
        FirmwareVersion running;
        bool runs;
    } cases[] = {
        {full, {4, 3, 1, 7}, true},        {full, {4, 3, 1, 6}, false},      {full, {4, 3, 2, 7}, false},
        {full, {4, 2, 1, 7}, false},       {majorMinor, {4, 3, 2, 9}, true}, {majorMinor, {4, 2, 0, 0}, false},
        {majorMinor, {5, 3, 0, 0}, false},
        // The file names the version the device ran already: running it is what was asked.
        {before, {1, 0, 0, 0}, true},
        // A file that names none: the device must run anything but what it ran before, to the build.
        {std::nullopt, {1, 0, 0, 0}, false}, {std::nullopt, {1, 0, 0, 1}, true}, {std::nullopt, {1, 0, 2, 0}, true},
        {std::nullopt, {1, 1, 0, 0}, true},  {std::nullopt, {0, 9, 0, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(zt::firmware::RunsExpectedFirmware(c.expected, before, c.running), c.runs)
            << c.running.major << "." << c.running.minor << "." << c.running.type << "." << c.running.build;
}
