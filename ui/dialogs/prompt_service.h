#pragma once
// Every modal prompt of the program runs through one service, so that a test can answer it without a window.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "ui/dialogs/prompt_dialog.h"

namespace zt::ui {

class IPromptService {
  public:
    virtual ~IPromptService() = default;
    // Runs dialog modally and returns its result: app::IDOK, app::IDCANCEL, or 0 when it was never closed.
    virtual int Run(CPromptDialog& dialog) = 0;
};

// The program's service: the dialog's own modal loop.
class ModalPromptService final : public IPromptService {
  public:
    int Run(CPromptDialog& dialog) override;
};

// A service for tests: shows nothing and answers each prompt with a command, as if the user had pressed that
// button, so the dialog's own handling of the command runs (OK with its side effects, a Cancel that is not
// offered doing nothing, ...).
class AnsweringPromptService final : public IPromptService {
  public:
    using Hook = std::function<void(CPromptDialog&)>;
    struct Seen {
        QString className;  // the dialog's class, e.g. "zt::ui::CDialogMessageBox"
        QString text;  // PromptText() when it was asked
        int result = 0;  // what Run returned
    };

    explicit AnsweringPromptService(int nDefaultAnswer);

    // The next unanswered prompt gets command nAnswer, after hook (when given) has acted on the initialised
    // dialog, e.g. to tick a language.
    void Answer(int nAnswer, Hook hook = {});
    int Run(CPromptDialog& dialog) override;
    const std::vector<Seen>& Prompts() const { return m_seen; }

  private:
    struct Planned {
        int answer;
        Hook hook;
    };
    int m_nDefaultAnswer;
    std::deque<Planned> m_planned;
    std::vector<Seen> m_seen;
};

}  // namespace zt::ui
