/*
 * Fills and runs a small fixed-size box with a logo, a title that carries the version, a rights
 * line and two buttons. The constructor places the controls and gives the buttons English
 * captions; OnInitDialog then replaces the texts in the host's current language. Both buttons go
 * through OnCommand, which either ends the dialog with the command as its result or opens the help
 * page and leaves the box up.
 */
#include "ui/dialogs/about_dlg.h"

#include "build_config.h"
#include "core/net/server.h"
#include "core/text/main_window_texts.h"
#include "core/text/text.h"
#include "core/window/main_window.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/dialogs/open_address.h"
#include "ui/pictures/product_pictures.h"

namespace zt::ui {

namespace {
QString qs(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CAboutDlg::CAboutDlg(IDialogHost& host, QWidget* parent)
    : CPromptDialog(parent),
      m_host(host),
      m_stcTitle(this),
      m_stcRights(this),
      m_btnOk(this),
      m_btnOnlineHelp(this),
      m_stcLogo(this) {
    setObjectName(QStringLiteral("CAboutDlg"));
    // 305 by 50 units give 534 by 100 pixels: 305 * 1.75 is 533.75, and Rect rounds to the nearest
    // pixel.
    setFixedSize(dluRect(0, 0, 305, 50).size());
    m_stcLogo.setObjectName(QStringLiteral("logo"));
    // Only the corner is in dialog units (pixel 12, 18); the size is in pixels, to match the 64 by
    // 64 picture set in OnInitDialog.
    m_stcLogo.setGeometry(QRect(dluRect(7, 9, 0, 0).topLeft(), QSize(64, 64)));
    for (QLabel* line : {&m_stcTitle, &m_stcRights}) {
        line->setTextFormat(Qt::PlainText);
        line->setAlignment(Qt::AlignCenter);
    }
    m_stcTitle.setObjectName(QStringLiteral("title"));
    m_stcTitle.setGeometry(dluRect(50, 6, 248, 10));
    m_stcRights.setObjectName(QStringLiteral("rights"));
    m_stcRights.setGeometry(dluRect(50, 18, 248, 10));
    m_btnOnlineHelp.setObjectName(QStringLiteral("btnOnlineHelp"));
    m_btnOnlineHelp.setText(QStringLiteral("Online Help"));
    m_btnOnlineHelp.setGeometry(dluRect(150, 32, 70, 14));
    m_btnOk.setObjectName(QStringLiteral("btnOk"));
    m_btnOk.setText(QStringLiteral("OK"));
    m_btnOk.setGeometry(dluRect(228, 32, 70, 14));
    m_btnOk.setDefault(true);
    connect(&m_btnOk, &QPushButton::clicked, this, [this] { OnCommand(app::IDOK); });
    connect(&m_btnOnlineHelp, &QPushButton::clicked, this, [this] { OnCommand(ID_HELP); });
    SetBackgroundColour(*this, MainBrushColour(kBrushWhite));
}

// The language is read here and not in the constructor, so the texts follow the shared state as it
// is when the dialog is initialised.
void CAboutDlg::OnInitDialog() {
    const int L = m_host.SharedState().m_nLanguage;
    const std::string version = std::to_string(ZT_VERSION_MAJOR) + "." + std::to_string(ZT_VERSION_MINOR) + "." +
                                std::to_string(ZT_VERSION_PATCH);
    m_stcTitle.setText(qs(text::GetProductTitle(L) + " " + text::GetTextVersion(L) + " " + version));
    m_stcRights.setText(qs(text::GetRightsLineText(L)));
    m_btnOk.setText(qs(text::GetTextOk(L)));
    m_btnOnlineHelp.setText(qs(text::GetTextOnlineHelp(L)));
    m_stcLogo.setPixmap(MakerLogoPicture(QSize(64, 64)));
    const QFont bold = BoldCopy(font());
    for (QWidget* w : std::initializer_list<QWidget*>{&m_stcTitle, &m_stcRights, &m_btnOk, &m_btnOnlineHelp})
        w->setFont(bold);
}

// Other ids are ignored. IDOK and IDCANCEL become the dialog's result unchanged.
void CAboutDlg::OnCommand(int nId) {
    if (nId == app::IDOK || nId == app::IDCANCEL) done(nId);
    else if (nId == ID_HELP) OnOnlineHelp();
}

QString CAboutDlg::PromptText() const { return m_stcTitle.text(); }

void CAboutDlg::OnOnlineHelp() {
    platform::Platform& world = m_host.HostPlatform();
    // The box about an address that did not open belongs to the main window: this one may be closed by then.
    OpenAddress(m_host, parentWidget() ? parentWidget()->window() : this,
                net::GetOnlineHelpUrl(m_host.HostServerHosts(), world.timeZone));
}

}  // namespace zt::ui
