/*
 * Runs prompts either in their modal loop or, unseen, by a planned command.
 */
#include "ui/dialogs/prompt_service.h"

namespace zt::ui {

int ModalPromptService::Run(CPromptDialog& dialog) { return dialog.exec(); }

AnsweringPromptService::AnsweringPromptService(int nDefaultAnswer) : m_nDefaultAnswer(nDefaultAnswer) {}

void AnsweringPromptService::Answer(int nAnswer, Hook hook) { m_planned.push_back({nAnswer, std::move(hook)}); }

int AnsweringPromptService::Run(CPromptDialog& dialog) {
    Planned plan{m_nDefaultAnswer, {}};
    if (!m_planned.empty()) {
        plan = std::move(m_planned.front());
        m_planned.pop_front();
    }
    // A command that does not close the dialog thus yields 0, not an earlier result.
    dialog.setResult(0);
    dialog.InitDialog();
    // Read before the hook and the command, which may change the text.
    const QString text = dialog.PromptText();
    if (plan.hook) plan.hook(dialog);
    dialog.OnCommand(plan.answer);
    const int result = dialog.result();
    m_seen.push_back({QString::fromLatin1(dialog.metaObject()->className()), text, result});
    return result;
}

}  // namespace zt::ui
