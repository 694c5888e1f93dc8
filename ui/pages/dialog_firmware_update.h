#pragma once
#include "ui/pages/page_base.h"

namespace zt::ui {

// Page 3, firmware update.
class CDialogFirmwareUpdate : public CPageDialog {
    Q_OBJECT
public:
    explicit CDialogFirmwareUpdate(QWidget* parent = nullptr) : CPageDialog(3, parent) {}
    void ActivatePage();
    void StartUpdate();
};

}  // namespace zt::ui
