#pragma once
// A main window for core tests: records what a routine asks of it and answers message boxes as told.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/main_window.h"

namespace zt::test {

class RecordingMainWindow : public app::IMainWindow {
  public:
    std::vector<std::pair<std::string, bool>> statuses;  // text, alert
    std::vector<app::MessageBoxRequest> boxes;
    std::vector<int> postedCommands;
    std::vector<int> pagesEntered;  // GoToPage(n) as n, EnterPage(n, refresh) as n too
    std::vector<bool> enterRefresh;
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
    // Runs at once: tests have no event loop.
    void PostCall(std::function<void()> fn) override { fn(); }
    void GoToPage(int nPage) override { pagesEntered.push_back(nPage); }
    void EnterPage(int nPage, bool bRefreshStatus) override {
        pagesEntered.push_back(nPage);
        enterRefresh.push_back(bRefreshStatus);
    }
};

}  // namespace zt::test
