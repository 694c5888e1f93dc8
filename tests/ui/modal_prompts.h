#pragma once
// Prompts shown as the program shows them, each modal in its own event loop, for tests of what the user sees while
// a close waits for an operation.
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <vector>

#include "core/text/main_window_texts.h"
#include "core/window/main_state.h"
#include "core/window/main_window.h"
#include "ui/dialogs/prompt_service.h"

namespace zt::test {

// Runs every prompt modally. The question a close asks while the window is busy is left to the program: it is not
// answered here while the window stays busy. Every other prompt, once it shows, is noted (is it the box on top, is
// the question still showing), handed to onShown from inside its own loop and then answered with OK. While the
// question is open the service notes whether the window's progress moves on under it, and whether it is still
// open once the window is free: then it is answered with OK, so that a question that stays does not hold the test.
class ModalPromptsWithCloseQuestion final : public ui::IPromptService {
  public:
    struct Shown {
        QString text;
        bool onTop = false;  // the active modal window when it showed
        bool questionShowing = false;  // the close question was showing too
    };

    explicit ModalPromptsWithCloseQuestion(const app::TovixState& state) : state_(state) {}

    int Run(ui::CPromptDialog& dialog) override {
        dialog.setResult(0);
        const bool question = dialog.PromptText() == QString::fromStdString(text::GetTextWaitBeforeClosing(0));
        QTimer::singleShot(0, &dialog, [this, &dialog, question] {
            if (question) OnQuestionShown(dialog);
            else OnOtherShown(dialog);
        });
        return dialog.exec();
    }

    bool QuestionShowing() const { return question_ && question_->isVisible(); }

    std::function<void(ui::CPromptDialog&)> onQuestion;  // runs once the question shows
    std::function<void(ui::CPromptDialog&)> onShown;  // runs once another prompt shows, before it is answered
    std::vector<Shown> shown;
    int asked = 0;  // close questions shown
    bool movedWhileOpen = false;
    bool stayedOnceFree = false;

  private:
    void OnQuestionShown(ui::CPromptDialog& dialog) {
        ++asked;
        question_ = &dialog;
        const int opened = state_.m_nProgress;
        auto* watch = new QTimer(&dialog);
        QObject::connect(watch, &QTimer::timeout, &dialog, [this, &dialog, opened] {
            if (!dialog.isVisible()) return;
            if (state_.m_nProgress > opened) movedWhileOpen = true;
            if (!state_.m_bBusy) {
                stayedOnceFree = true;
                dialog.OnCommand(app::IDOK);
            }
        });
        watch->start(5);
        if (onQuestion) onQuestion(dialog);
    }
    void OnOtherShown(ui::CPromptDialog& dialog) {
        shown.push_back({dialog.PromptText(), QApplication::activeModalWidget() == &dialog, QuestionShowing()});
        if (onShown) onShown(dialog);
        dialog.OnCommand(app::IDOK);
    }

    const app::TovixState& state_;
    QPointer<ui::CPromptDialog> question_;
};

}  // namespace zt::test
