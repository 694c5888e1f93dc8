/*
 * Binds the page writers' abstract steps to a settings-writer context and runs the two page writes
 * through them. The steps hold the context by reference, so they must not outlive it; both writers
 * use theirs within a single call.
 */
#include "core/app/page_settings_writers.h"

#include "core/link/dfu/ps_keys.h"
#include "core/link/hid_transport.h"

namespace zt::app {

link::PageWriteSteps MakePageWriteSteps(SettingsWriterContext& c) {
    link::PageWriteSteps steps;
    steps.check = [&c](link::SaveCheck check) { return RunSaveCheck(c, check); };
    // Handle 2 selects the second device and every other number the first. The answer's contents
    // are dropped; only success is passed on.
    steps.hidCommand = [&c](int nHandle, const link::CommandReport& report) {
        link::StatusResponse answer{};
        return link::ExecuteHidCommand(nHandle == 2 ? c.state.m_hDevice2.get() : c.state.m_hDevice.get(), report,
                                       answer);
    };
    steps.airohaCommand = [&c](link::AirohaReport& report) {
        link::AirohaReport answer{};
        return link::ExecuteAirohaCommand(c.state.m_hDevice.get(), report, answer, c.clock);
    };
    steps.viaDfuLibrary = [&c](const std::function<bool(const link::PageWriteSteps::KeyWrite&)>& writeKeys) {
        // The inner callback adapts the key store to KeyWrite; it refers to keys, so it may be
        // used just while writeKeys runs.
        return WriteViaDfuLibrary(c, [&writeKeys](link::PsKeyStore& keys) {
            return writeKeys([&keys](std::uint16_t key, std::span<const std::uint8_t> value) {
                return static_cast<bool>(keys.Write(key, value));
            });
        });
    };
    return steps;
}

bool WriteFmRadioSettings(SettingsWriterContext& c, const device::CDeviceData& edited) {
    return link::WriteFmRadio(MakePageWriteSteps(c), c.state.m_nProductId, edited);
}

bool WriteSpeedDialSettings(SettingsWriterContext& c, const device::CDeviceData& edited) {
    return link::WriteSpeedDials(MakePageWriteSteps(c), c.state.m_nProductId, edited);
}

}  // namespace zt::app
