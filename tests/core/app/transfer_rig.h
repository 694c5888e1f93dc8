#pragma once
// The HID writers' worlds: a simulated product with its firmware target, containers of simulated firmware
// images, and two ways to run a transfer: the whole update through the window's side (UpdateRig), or the thread's
// frame alone on the test's thread with the device's state set directly (for products the HID search does not
// take).
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "core/app/transfer_thread.h"
#include "core/link/hid_discovery.h"
#include "core/link/hid_transport.h"
#include "core/text/status_texts.h"
#include "sim/firmware_targets.h"
#include "sim/hid_products.h"
#include "tests/core/app/update_rig.h"
#include "tests/support/firmware_containers.h"

namespace zt::test {

// An image of the 1023-byte form that boots into major.minor.
inline std::vector<std::uint8_t> BlockImage(int major, int minor, std::size_t size, std::uint8_t seed = 0) {
    return sim::MakeSimFirmwareImage({std::uint8_t(major), std::uint8_t(minor), 0, 0}, size, seed);
}
// An Airoha image of block number b that reports the five version bytes after the restart.
inline std::vector<std::uint8_t> AirohaImage(int b, std::array<std::uint8_t, 5> version, std::size_t size) {
    return sim::MakeSimFirmwareImage({std::uint8_t(b), version[0], version[1], version[2], version[3], version[4]},
                                     size, std::uint8_t(b));
}

// The version the device's first interface reports now (major, minor), or {-1, -1} when it does not answer.
inline std::pair<int, int> ReportedVersion(platform::IHidDevice* device) {
    link::StatusResponse answer{};
    if (!link::ExecuteHidCommand(device, link::MakeCommandReport(link::COMMAND_GET_VER), answer)) return {-1, -1};
    return {answer[3], answer[4]};
}

// The frame of a transfer thread run on the test's thread, without the dispatcher: the device's handles, the
// product and the page set directly.
struct FrameRig {
    TempDir dir;
    sim::SimPlatform sim;
    firmware::CFirmwareStatus status;
    std::atomic<int> promptCount{0};
    std::atomic<int> transferRunning{0};
    std::atomic<int> backupPending{0};
    app::TransferJob job;
    int finishTimerStarts = 0;

    FrameRig(int productId, device::UpdatePath path, int page = 3) {
        job.path = path;
        job.nPage = page;
        job.nProductId = productId;
        job.data.m_nProductId = productId;
        job.dataFolder = dir.path() / "data";
        std::filesystem::create_directories(job.dataFolder);
        job.status = &status;
        job.dfuPromptCount = &promptCount;
        job.dfuTransferRunning = &transferRunning;
        job.backupFailurePending = &backupPending;
        job.clock = &sim.clock();
        job.hid = &sim.bus();
        job.drives = &sim.removableDrives();
        job.vendorId = kMakerVendorId;
        job.preCheck = app::DefaultTransferPreCheck(path);
        job.body = app::DefaultTransferBody(path);
        job.startFinishTimer = [this] { ++finishTimerStarts; };
    }
    // The device's interfaces of product ids first (and second) opened into the job, as recognition left them.
    void openHandles(int first, int second = 0) {
        auto open = [&](int id) -> platform::HidHandle {
            const auto found = sim.bus().enumerate(kMakerVendorId, static_cast<std::uint16_t>(id));
            return found.empty() ? nullptr : sim.bus().open(found.front().path);
        };
        job.handles.first = open(first);
        if (second) job.handles.second = open(second);
    }
    std::string writeContainer(const ContainerDef& layout, const std::string& name = "firmware.img") {
        const auto path = dir.path() / name;
        const auto bytes = buildContainer(layout);
        EXPECT_TRUE(support::writeFileAtomically(path, std::string(bytes.begin(), bytes.end())));
        return path.string();
    }
    firmware::FirmwareStatusFields run(const std::string& container) {
        job.strPath = container;
        status.SetState(firmware::kStateStarted);
        status.Update([](firmware::FirmwareStatusFields& f) { f.m_nFailureKind = firmware::kFailed; });
        app::RunTransferFrame(job);
        return status.Snapshot();
    }
    std::string text(int language = 0) { return status.Snapshot().m_strText[static_cast<std::size_t>(language)]; }
};

inline std::string FailedWith(const std::string& code, int page = 3) {
    return text::GetStatusFailure(page, 0, 0) + ". " + text::GetTextCannotGetStatus(0) + code;
}

}  // namespace zt::test
