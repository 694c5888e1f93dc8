#pragma once
// A main window for core tests: records what a routine asks of it and answers message boxes as told.
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/window/main_window.h"

namespace zt::test {

class RecordingMainWindow : public app::IMainWindow {
  public:
    std::vector<std::pair<std::string, bool>> statuses;  // text, alert
    std::vector<app::MessageBoxRequest> boxes;
    std::vector<int> postedCommands;
    std::vector<int> pagesEntered;  // GoToPage(n) as n, EnterPage(n, refresh) as n too
    std::vector<bool> enterRefresh;
    std::vector<std::string> mails;  // OpenMailTo
    int answer = app::IDOK;
    // When set, answers each box in turn instead of `answer`.
    std::function<int(const app::MessageBoxRequest&)> answerer;
    int refreshes = 0;

    void ShowStatus(const std::string& text, bool bAlert) override { statuses.emplace_back(text, bAlert); }
    void RefreshControls() override { ++refreshes; }
    int ShowMessageBox(const app::MessageBoxRequest& request) override {
        boxes.push_back(request);
        return answerer ? answerer(request) : answer;
    }
    void PostCommand(int nCommand) override { postedCommands.push_back(nCommand); }
    // Runs at once: tests have no event loop. QueueingMainWindow queues instead, for routines that post from a
    // worker thread.
    void PostCall(std::function<void()> fn) override { fn(); }
    void GoToPage(int nPage) override { pagesEntered.push_back(nPage); }
    void EnterPage(int nPage, bool bRefreshStatus) override {
        pagesEntered.push_back(nPage);
        enterRefresh.push_back(bRefreshStatus);
    }
    void OpenMailTo(const std::string& address) override { mails.push_back(address); }
};

// Queues posted calls as the real window does; the test runs them on its own thread, as the window's thread would.
class QueueingMainWindow final : public RecordingMainWindow {
  public:
    void PostCall(std::function<void()> fn) override {
        std::lock_guard lock(mutex_);
        posted_.push_back(std::move(fn));
    }
    // Runs what has been posted so far; the number run.
    int runPosted() {
        std::deque<std::function<void()>> calls;
        {
            std::lock_guard lock(mutex_);
            calls.swap(posted_);
        }
        for (auto& fn : calls) fn();
        return static_cast<int>(calls.size());
    }

  private:
    std::mutex mutex_;
    std::deque<std::function<void()>> posted_;
};

}  // namespace zt::test
