#pragma once
// A main window on the simulator for window tests: its own data folder, a virtual clock, and message boxes
// answered by the test instead of shown.
#include <QtTest>
#include <memory>
#include <vector>

#include "sim/sim_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/tovix_dlg.h"

namespace zt::test {

struct MainWindowHarness {
    TempDir dir;
    sim::SimPlatform sim;
    platform::Platform world{sim.platform()};
    std::unique_ptr<ui::CTovixDlg> dlg;
    std::vector<app::MessageBoxRequest> prompts;
    int answer = app::IDCANCEL;

    // Shows the window; with waitIdle, returns once the first page is up and its update check has ended.
    void start(bool waitIdle = true) {
        dlg = std::make_unique<ui::CTovixDlg>(world, dir.path());
        dlg->SetPromptAnswerer([this](const app::MessageBoxRequest& r) {
            prompts.push_back(r);
            return answer;
        });
        dlg->show();
        QTRY_VERIFY(dlg->FirstPageShown());
        if (waitIdle) QTRY_VERIFY(!dlg->state().m_bBusy);
    }

    // A recognised device of a product and firmware, as recognition leaves it.
    void recognise(int productId, int major = 1, int minor = 0) {
        auto& s = dlg->state();
        s.m_nProductId = productId;
        s.m_bRecognized = 1;
        s.m_nUsbProductId = productId;
        s.m_data.SetupCapabilities(productId, major, minor);
        s.m_data.m_nProductId = productId;
        s.m_data.m_nFwMajor = major;
        s.m_data.m_nFwMinor = minor;
    }
};

}  // namespace zt::test
