#pragma once
// A main window for dialog tests: the shared state, a manual virtual clock, the simulator's shell (which records
// what it would open) and time zone, and a prompt service that answers without showing anything.
#include <QImage>
#include <QString>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <string>

#include "core/net/server.h"
#include "core/window/main_window.h"
#include "sim/sim_platform.h"
#include "sim/virtual_clock.h"
#include "tests/ui/screenshot.h"
#include "ui/dialogs/dialog_host.h"
#include "ui/dialogs/prompt_service.h"

namespace zt::test {

class FakeDialogHost final : public ui::IDialogHost {
  public:
    app::TovixState state;
    sim::VirtualClock clock{sim::VirtualClock::Mode::Manual};
    sim::SimPlatform sim;
    platform::Platform world{clock,       sim.platform().hid,   sim.platform().usb, sim.timeZone(),
                             sim.shell(), sim.platform().https, sim.dfu(),          sim.removableDrives(),
                             sim.serialPorts(), sim.flashLoader()};
    sim::FakeShell& shell = sim.shell();
    ui::AnsweringPromptService prompts{app::IDOK};
    int refreshes = 0;
    int restarts = 0;
    std::function<void()> onRestart;

    app::TovixState& SharedState() override { return state; }
    void RefreshControls() override { ++refreshes; }
    void RestartFirmwareUpdate() override {
        ++restarts;
        if (onRestart) onRestart();
    }
    ui::IPromptService& Prompts() override { return prompts; }
    platform::Platform& HostPlatform() override { return world; }
    net::ServerHosts HostServerHosts() override {
        return net::ServerHostsFromSettings(support::ProgramSettings::defaults());
    }
};

}  // namespace zt::test
