#pragma once
#include "ui/pages/page_base.h"

namespace zt::ui {

// Page 1, the welcome page.
class CDialogDeviceSelection : public CPageDialog {
    Q_OBJECT
public:
    explicit CDialogDeviceSelection(QWidget* parent = nullptr) : CPageDialog(1, parent) {}
    void ActivatePage();
};

}  // namespace zt::ui
