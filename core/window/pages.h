#pragma once
// The seven pages of the wizard, by the number the main window keeps in m_nPage and hands between its pages
// (GoToPage, the recognition's target page, a settings page's next page). 0 stands for no page.

namespace zt::app {

enum Page : int {
    kNoPage = 0,
    kWelcomePage = 1,
    kRecognitionPage = 2,
    kFirmwareUpdatePage = 3,
    kRestorePage = 4,
    kSettingsPage = 5,  // the device settings list
    kFmRadioPage = 6,
    kSpeedDialPage = 7,
};

// The pages that come after recognition: firmware update, restore and the three settings pages.
constexpr bool IsDevicePage(int nPage) { return nPage >= kFirmwareUpdatePage && nPage <= kSpeedDialPage; }
// The two firmware pages, update and restore.
constexpr bool IsFirmwarePage(int nPage) { return nPage == kFirmwareUpdatePage || nPage == kRestorePage; }
// The three pages that edit the device's settings: settings, FM radio, speed dial.
constexpr bool IsSettingsPage(int nPage) { return nPage >= kSettingsPage && nPage <= kSpeedDialPage; }

// Where a recognition run hands over once the device is recognised: no page (NEXT on the recognition page), a
// device page entered directly, or, after a save, the page the user was heading for, gone to as the wizard goes
// between its pages.
struct RecognitionTarget {
    int nPage = kNoPage;
    bool bGoToPage = false;  // GoToPage(nPage) rather than entering the page directly

    constexpr RecognitionTarget() = default;
    // A page number on its own is the page entered directly.
    constexpr RecognitionTarget(int page) : nPage(page) {}  // NOLINT(google-explicit-constructor)
    static constexpr RecognitionTarget GoTo(int page) {
        RecognitionTarget target(page);
        target.bGoToPage = true;
        return target;
    }
    friend constexpr bool operator==(const RecognitionTarget&, const RecognitionTarget&) = default;
};

}  // namespace zt::app
