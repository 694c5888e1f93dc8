#include "ui/pages/dialog_device_selection.h"

namespace zt::ui {

void CDialogDeviceSelection::ActivatePage() { UpdateControlTexts(); }

}  // namespace zt::ui
