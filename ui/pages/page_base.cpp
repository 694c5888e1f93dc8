#include "ui/pages/page_base.h"

#include <QPainter>

#include "ui/support/text_fit.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

CPageDialog::CPageDialog(int nPage, CTovixDlg& mainDlg) : QWidget(nullptr), m_mainDlg(mainDlg), m_nPageNumber(nPage) {
    setObjectName(QStringLiteral("page%1").arg(nPage));
    // Made before the window takes them in: in the window's face from the start, so that no control of the page
    // lays its text out in the system's face first.
    setFont(mainDlg.font());
}

void CPageDialog::UpdateControlTexts() { update(); }

void CPageDialog::paintEvent(QPaintEvent*) {
    // Until the page's own controls are laid out, it shows its title in the middle of the frame.
    CTovixDlg* dlg = GetMainDlg();
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(8, f.pixelSize() > 0 ? f.pixelSize() * 4 / 3 : 16));
    p.setPen(QColor(27, 58, 92));
    const QString title = QString::fromStdString(text::GetTextPageTitle(m_nPageNumber, dlg->state().m_nLanguage));
    DrawFittedText(p, rect().adjusted(8, 0, -8, -height() / 3), Qt::AlignCenter, title, f);
}

}  // namespace zt::ui
