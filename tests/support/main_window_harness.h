#pragma once
// A main window on the simulator for window tests: its own data folder, a virtual clock, and prompts answered by
// the test instead of shown (the prompt's own handling of the answer still runs).
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/support/thread.h"
#include "sim/sim_platform.h"
#include "tests/support/temp_dir.h"
#include "ui/dialogs/prompt_service.h"
#include "ui/tovix_dlg.h"

namespace zt::test {

// What a test saw of one prompt.
struct SeenPrompt {
    std::string className;
    std::string text;
    QStringList buttons;  // the captions of its visible buttons
    QSize size;  // as laid out when it was asked
};

// Records each prompt, lets the harness's hook act on it (tick a language, ...) when one is set, then answers it
// with the harness's current answer (a command: IDOK, IDCANCEL, ...).
class RecordingPromptService final : public ui::IPromptService {
  public:
    using Hook = std::function<void(ui::CPromptDialog&)>;
    RecordingPromptService(std::vector<SeenPrompt>& seen, const int& answer, const Hook& hook)
        : seen_(seen), answer_(answer), hook_(hook) {}
    int Run(ui::CPromptDialog& dialog) override {
        ui::AnsweringPromptService answering(answer_);
        answering.Answer(answer_, [this](ui::CPromptDialog& d) {
            if (hook_) hook_(d);
            SeenPrompt p;
            p.className = d.metaObject()->className();
            p.text = d.PromptText().toStdString();
            p.size = d.size();
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (!b->isHidden()) p.buttons << b->text();
            seen_.push_back(p);
        });
        return answering.Run(dialog);
    }

  private:
    std::vector<SeenPrompt>& seen_;
    const int& answer_;
    const Hook& hook_;
};

struct MainWindowHarness {
    TempDir dir;
    sim::SimPlatform sim;
    platform::Platform world{sim.platform()};
    std::unique_ptr<ui::CTovixDlg> dlg;
    std::vector<SeenPrompt> prompts;
    int answer = app::IDCANCEL;
    RecordingPromptService::Hook onPrompt;  // acts on each prompt before it is answered

    // As main() does: a worker the window left held (asked to stop) is joined before the simulator goes.
    ~MainWindowHarness() {
        dlg.reset();
        support::JoinLateThreads();
    }

    // Shows the window; with waitIdle, returns once the first page is up and its update check has ended.
    void start(bool waitIdle = true, const std::function<void(ui::CTovixDlg&)>& beforeShow = {}) {
        dlg = std::make_unique<ui::CTovixDlg>(world, dir.path());
        dlg->SetPromptService(std::make_unique<RecordingPromptService>(prompts, answer, onPrompt));
        if (beforeShow) beforeShow(*dlg);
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
