/*
 * Shows what the settings backup recorded and lets its firmware be flashed again. ActivatePage
 * clears the state of an earlier visit, marks the window busy and starts a timer; its tick passes
 * the loading to the FirmwareRestore object, which works on the page's own fields. UpdatePage then
 * draws from those fields: nothing but the title before the archive is read, and the backup
 * details once m_bRestoreAvailable is set as well. The flashing itself is handed to the update
 * page, which shares its dispatcher and timers.
 */
#include "ui/pages/dialog_firmware_restore.h"

#include <QPainter>
#include <QTimerEvent>

#include "core/settings/backup_rows.h"
#include "core/settings/restore_layout.h"
#include "core/text/language_names.h"
#include "core/text/restore_texts.h"
#include "core/text/vocabulary.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/pages/dialog_firmware_update.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The title's colour.
const QColor kTitleColour(0x38, 0x75, 0xD7);

// The list at full height. KeepClearOf starts from this rectangle on each call, so an earlier
// shortening does not add up.
const QRect kBackupListRect = dluRect(0, 31, 306, 90);
// Pixels between a row label's room and the frame's side.
constexpr int kRowLabelMargin = 4;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Where the rows of the backup list are chosen: the connected product, the backup record and the connected device.
settings::BackupContext backupContextOf(const app::TovixState& s, const device::CDeviceData& backup) {
    // The context holds the addresses of the two records, not copies, so it must not outlive them.
    // The callers here build it inside the call that uses it.
    settings::BackupContext ctx;
    ctx.productId = s.m_nProductId;
    ctx.backup = &backup;
    ctx.connected = &s.m_data;
    ctx.fmRadioState = s.m_eFmRadioState;
    return ctx;
}

}  // namespace

// The controls are members and also Qt children of the page. Members are destroyed before the
// QWidget base, so each one leaves its parent in time and is not deleted a second time.
CDialogFirmwareRestore::CDialogFirmwareRestore(CTovixDlg& mainDlg)
    : CPageDialog(app::kRestorePage, mainDlg),
      m_stcTitle(this),
      m_stcVersionLabel(this),
      m_stcVersion(this),
      m_cmbLanguage(this),
      m_stcVoicePrompt(this),
      m_stcDateLabel(this),
      m_stcDate(this),
      m_lstBackup(this) {
    m_stcTitle.setObjectName(QStringLiteral("restoreTitle"));
    m_stcVersionLabel.setObjectName(QStringLiteral("backupVersionLabel"));
    m_stcVersion.setObjectName(QStringLiteral("backupVersion"));
    m_cmbLanguage.setObjectName(QStringLiteral("restoreLanguage"));
    m_stcVoicePrompt.setObjectName(QStringLiteral("restoreVoicePrompt"));
    m_stcDateLabel.setObjectName(QStringLiteral("backupDateLabel"));
    m_stcDate.setObjectName(QStringLiteral("backupDate"));
    m_lstBackup.setObjectName(QStringLiteral("backupList"));

    m_stcTitle.setGeometry(dluRect(1, 1, 299, 8));
    m_stcVersionLabel.setGeometry(dluRect(48, 12, 139, 8));
    m_stcVersion.setGeometry(dluRect(190, 12, 102, 8));
    m_cmbLanguage.setGeometry(dluRect(245, 9, 59, 12));
    m_stcDateLabel.setGeometry(dluRect(1, 22, 185, 8));
    m_stcDate.setGeometry(dluRect(190, 22, 102, 8));
    m_stcVoicePrompt.setGeometry(dluRect(161, 12, 78, 8));
    for (int i = 0; i < settings::kRestoreRowCount; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // The array elements are default-constructed without a parent, unlike the controls in the
        // initialiser list, and would be separate windows if shown like that.
        m_astcRowLabel[n].setParent(this);
        m_astcRowValue[n].setParent(this);
        m_astcRowLabel[n].setObjectName(QStringLiteral("rowLabel%1").arg(i));
        m_astcRowValue[n].setObjectName(QStringLiteral("rowValue%1").arg(i));
        // Rows are 10 units apart, so row 5 stands at 32 + 50 = 82. The backup list covers the
        // same area, which is why UpdatePage settles the visibility of both.
        m_astcRowLabel[n].setGeometry(dluRect(1, 32 + 10 * i, 185, 8));
        m_astcRowValue[n].setGeometry(dluRect(190, 32 + 10 * i, 102, 8));
        m_astcRowLabel[n].setAlignment(kRight);
        m_astcRowValue[n].setAlignment(kLeft);
        // A long label keeps clear of the frame.
        m_astcRowLabel[n].setContentsMargins(kRowLabelMargin, 0, 0, 0);
    }
    m_lstBackup.setGeometry(kBackupListRect);

    m_stcTitle.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_stcVersionLabel.setAlignment(kRight);
    m_stcVersion.setAlignment(kLeft);
    m_stcDateLabel.setAlignment(kRight);
    m_stcDate.setAlignment(kLeft);
    m_stcVoicePrompt.setAlignment(kRight);
    QPalette title = m_stcTitle.palette();
    title.setColor(QPalette::WindowText, kTitleColour);
    m_stcTitle.setPalette(title);
    // With the default AutoText, a label would render a text that looks like markup as rich text;
    // these texts are to appear as they are.
    for (QLabel* l : {&m_stcTitle, &m_stcVersionLabel, &m_stcVersion, &m_stcVoicePrompt, &m_stcDateLabel, &m_stcDate})
        l->setTextFormat(Qt::PlainText);
    for (std::size_t i = 0; i < m_astcRowLabel.size(); ++i) {
        m_astcRowLabel[i].setTextFormat(Qt::PlainText);
        m_astcRowValue[i].setTextFormat(Qt::PlainText);
    }

    m_lstBackup.SetReadOnly(true);
    // The names stand right-aligned against the ":" column, clear of the frame.
    CConfigListCtrl::Host host;
    // Read anew at each call, so the list sees the page of that moment and not the one at
    // construction.
    host.currentPage = [this] { return GetMainDlg()->state().m_nPage.load(); };
    m_lstBackup.SetHost(std::move(host));
    m_lstBackup.InsertColumn(0, QString(), 0, 322);
    m_lstBackup.InsertColumn(1, QString(), 0, 11);
    m_lstBackup.InsertColumn(2, QString(), 0, 177);
    m_cmbLanguage.hide();
    HideBackupInfo();
    ShowTitle();
}

void CDialogFirmwareRestore::ShowTitle() {
    m_stcTitle.setText(qs(text::GetTextBackupFirmwareInformation(GetMainDlg()->state().m_nLanguage)));
}

// The work is cancelled while the fields and controls it uses still exist; they are destroyed
// after this body.
CDialogFirmwareRestore::~CDialogFirmwareRestore() { StopServerWork(); }

app::FirmwareRestore& CDialogFirmwareRestore::Restore() {
    // Made on first use, and made anew after ActivatePage has dropped it. The server hosts and
    // limits are taken from the program settings at that moment.
    if (!m_restore) {
        CTovixDlg& dlg = *GetMainDlg();
        const support::ProgramSettings& settings = dlg.programSettings();
        net::ServerAccess server{dlg.platform().https, net::ServerHostsFromSettings(settings),
                                 net::DownloadLimitsFromSettings(settings)};
        // These are the page's own fields. The restore work fills them, and UpdatePage and
        // CurrentEntryKind read them.
        app::RestorePageFields fields{m_dataBackup,  m_status,      m_bArchiveRead, m_bRestoreAvailable,
                                      m_nEntryCount, m_anEntryKind, m_nEntrySel};
        // The host interface is a private base, so the conversion has to happen inside this class;
        // std::make_unique could not convert *this itself.
        app::IRestorePageHost& host = *this;
        m_restore = std::make_unique<app::FirmwareRestore>(dlg.state(), dlg, host, fields, std::move(server),
                                                           dlg.platform().timeZone, dlg.dataFolder());
    }
    return *m_restore;
}

void CDialogFirmwareRestore::StopServerWork() {
    // The timer goes first, so that no tick can begin a new load after the cancel.
    m_timerRestoreLoad.stop();
    if (m_restore) m_restore->Cancel();
}

void CDialogFirmwareRestore::ApplyFonts() {
    if (m_bFontsApplied) return;
    m_bFontsApplied = true;
    const QFont bold = BoldCopy(DialogFont());
    for (QWidget* w : std::initializer_list<QWidget*>{&m_stcTitle, &m_stcVersionLabel, &m_stcVersion, &m_cmbLanguage,
                                                      &m_stcVoicePrompt, &m_stcDateLabel, &m_stcDate, &m_lstBackup})
        w->setFont(bold);
    for (std::size_t i = 0; i < m_astcRowLabel.size(); ++i) {
        m_astcRowLabel[i].setFont(bold);
        m_astcRowValue[i].setFont(bold);
    }
}

void CDialogFirmwareRestore::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), MainBrushColour(kBrushWhite));
}

// Trims the list to whole rows above area. If the list starts at 60, rows are 20 high and area
// starts at 170, then 110 / 20 gives 5 rows and a height of 100. An area that starts above the
// list leaves height 0; one that starts below its last line leaves the full height.
void CDialogFirmwareRestore::KeepClearOf(const QRect& area) {
    QRect list = kBackupListRect;
    if (!area.isEmpty()) {
        // area comes in the main window's coordinates, while the list's geometry is relative to
        // this page.
        const int top = mapFrom(GetMainDlg(), area.topLeft()).y();
        // Whole rows only, so that none is cut at the list's foot.
        const int rows = std::max(0, top - list.top()) / CConfigListCtrl::ItemHeight();
        if (top <= list.bottom()) list.setHeight(rows * CConfigListCtrl::ItemHeight());
    }
    if (m_lstBackup.geometry() != list) m_lstBackup.setGeometry(list);
}

// ---- entering the page ----

void CDialogFirmwareRestore::ActivatePage(int bRefreshStatus) {
    CTovixDlg* dlg = GetMainDlg();
    auto& state = dlg->state();
    // While this is 0, UpdatePage hides the backup details, so nothing of an earlier visit shows
    // during the wait.
    m_bArchiveRead = 0;
    m_bRefreshStatus = bRefreshStatus;
    state.m_nProgress = -1;
    m_nEntryCount = 0;
    m_anEntryKind = {};
    m_nEntrySel = 0;
    state.m_bListOpen = 0;
    m_timerRestoreLoad.stop();
    // A request of an earlier visit is dropped with its answer.
    if (m_restore && m_restore->working()) m_restore.reset();
    m_status.Reset(firmware::StatusReset::kRestore);
    // ACTION waits for the archive and the list.
    m_bRestoreAvailable = 0;
    m_cmbLanguage.clear();
    // Set before RefreshControls, so that the main window's controls are refreshed for a busy
    // window.
    state.m_bBusy = 1;
    dlg->RefreshControls();
    // The title stands from the entry on; the rest waits for the archive.
    ApplyFonts();
    ShowTitle();
    UpdatePage();
    m_timerRestoreLoad.start(kRestoreLoadDelayMs, this);
}

void CDialogFirmwareRestore::OnLanguageChanged() {
    // Needed here because UpdatePage returns before it writes the title as long as the archive has
    // not been read.
    ShowTitle();
    if (m_cmbLanguage.count() > 0 && GetMainDlg()->state().m_bApplyToFirmwareLanguage) {
        // An empty language box means there is no list to read again, so in that case the texts
        // are just redrawn.
        Restore().PrepareReload();
        m_timerRestoreLoad.start(kRestoreReloadDelayMs, this);
    } else {
        UpdatePage();
    }
}

void CDialogFirmwareRestore::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerRestoreLoad.timerId()) {
        // A QBasicTimer repeats until stopped. Stopping it before the call makes it fire once per
        // start and makes LoadPending false while the load runs.
        m_timerRestoreLoad.stop();
        Restore().OnLoadTimer(m_bRefreshStatus);
    } else {
        CPageDialog::timerEvent(event);
    }
}

// ---- ACTION ----

void CDialogFirmwareRestore::StartRestore() { Restore().StartRestore(); }

void CDialogFirmwareRestore::HandOverToUpdate() {
    // The restore uses the update page's dispatcher and progress timer but skips BeginUpdate,
    // which would write the state and file path into the update page's own status record.
    CDialogFirmwareUpdate* update = GetMainDlg()->m_dlgFirmwareUpdate.operator->();
    update->DispatchUpdate();
    update->StartUpdateProgress();
}

void CDialogFirmwareRestore::SetLanguageList(const std::vector<std::string>& names, int selected) {
    m_cmbLanguage.clear();
    for (const auto& name : names) m_cmbLanguage.addItem(qs(name));
    // An empty list has no selection (-1). With names present, a negative choice falls back to the
    // first one, so -1 with three names selects item 0.
    m_cmbLanguage.setCurrentIndex(names.empty() ? -1 : std::max(0, selected));
}

// ---- the page's texts and layout ----

device::SettingPageKind CDialogFirmwareRestore::CurrentEntryKind() const {
    // A backed-up product without sub-pages shows its basic settings where the backup list has rows for them.
    if (m_nEntryCount == 0) {
        const settings::BackupEntry* entry =
            settings::FindBackupEntry(backupContextOf(GetMainDlg()->state(), m_dataBackup));
        return entry && !entry->rows.empty() ? device::SettingPageKind::kBasic : device::SettingPageKind::kNone;
    }
    // With three entries, selections 0 to 2 pass. The array size is tested as well, because the
    // count is a separate field and could exceed it.
    if (m_nEntrySel < 0 || m_nEntrySel >= m_nEntryCount || m_nEntrySel >= int(m_anEntryKind.size()))
        return device::SettingPageKind::kNone;
    return m_anEntryKind[std::size_t(m_nEntrySel)];
}

void CDialogFirmwareRestore::ShowSettingRows(bool bShow) {
    for (std::size_t i = 0; i < m_astcRowLabel.size(); ++i) {
        m_astcRowLabel[i].setVisible(bShow);
        m_astcRowValue[i].setVisible(bShow);
    }
}

// The title stays, and so do the language box and its caption, which UpdatePage handles on its
// own.
void CDialogFirmwareRestore::HideBackupInfo() {
    for (QWidget* w :
         std::initializer_list<QWidget*>{&m_stcVersionLabel, &m_stcVersion, &m_stcDateLabel, &m_stcDate, &m_lstBackup})
        w->hide();
    ShowSettingRows(false);
}

settings::RestoreLabels CDialogFirmwareRestore::FillBackupLabels() {
    ApplyFonts();
    const auto& s = GetMainDlg()->state();
    // The number of languages offered has a part in the labels: with a list on show, the version
    // label also carries the version.
    const settings::RestoreLabels labels = settings::FillRestoreLabels(s.m_nProductId, CurrentEntryKind(), m_dataBackup,
                                                                       m_cmbLanguage.count(), s.m_nLanguage);
    m_stcTitle.setText(qs(labels.title));
    m_stcVersionLabel.setAlignment(labels.versionLabelCentred ? Qt::AlignHCenter | Qt::AlignVCenter : kRight);
    m_stcVersionLabel.setText(qs(labels.versionLabel));
    m_stcVersion.setText(qs(labels.versionValue));
    m_stcDateLabel.setText(qs(labels.dateLabel));
    m_stcDate.setText(qs(labels.dateValue));
    for (std::size_t i = 0; i < labels.rows.size(); ++i) {
        // The last row is left out and keeps the right alignment from the constructor; the others
        // go left for preset labels and right for the rest.
        if (i + 1 < labels.rows.size()) m_astcRowLabel[i].setAlignment(labels.presetLabels ? kLeft : kRight);
        // An unset label or value leaves the old text standing. UpdatePage uses the returned
        // labels to hide a row whose label was not written.
        if (labels.rows[i].label) m_astcRowLabel[i].setText(qs(*labels.rows[i].label));
        if (labels.rows[i].value) m_astcRowValue[i].setText(qs(*labels.rows[i].value));
    }
    return labels;
}

void CDialogFirmwareRestore::FillBackupSettingsList() {
    const auto& s = GetMainDlg()->state();
    const device::SettingPageKind kind = CurrentEntryKind();
    FillBackupList(m_lstBackup, settings::BackupLines(backupContextOf(s, m_dataBackup), kind, s.m_nLanguage));
    if (kind != device::SettingPageKind::kBasic) m_lstBackup.hide();
}

void CDialogFirmwareRestore::UpdatePage() {
    if (!m_bArchiveRead) {
        HideBackupInfo();
        return;
    }
    const auto& s = GetMainDlg()->state();
    // Repainting is held back while controls are shown and hidden in turn, so the steps in between
    // do not flicker. Each way out after this point must turn it on again.
    setUpdatesEnabled(false);
    const settings::RestoreLabels labels = FillBackupLabels();
    m_cmbLanguage.setEnabled(!s.m_bBusy && !s.m_bListOpen);
    for (QWidget* w : std::initializer_list<QWidget*>{&m_stcVersionLabel, &m_stcVersion, &m_stcDateLabel, &m_stcDate})
        w->show();
    // All rows are shown first and the unsuitable ones hidden further down; the loop at the end
    // hides rows but shows none.
    ShowSettingRows(true);
    FillBackupSettingsList();
    m_lstBackup.hide();

    // With one language there is nothing to choose, so the box and its caption appear from two on.
    if (m_cmbLanguage.count() < 2) {
        m_cmbLanguage.hide();
        m_stcVoicePrompt.hide();
    } else {
        // The language names follow the UI language; the selection stays.
        const int selected = m_cmbLanguage.currentIndex();
        m_cmbLanguage.clear();
        // Refilled from m_status in entry order, because item i of the box must stay entry i of
        // the record.
        for (int i = 0; i < m_status.EntryCount(); ++i)
            m_cmbLanguage.addItem(qs(text::TranslateLanguageName(m_status.Entry(i).language, s.m_nLanguage)));
        m_cmbLanguage.setCurrentIndex(selected);
        m_cmbLanguage.show();
        m_stcVoicePrompt.setText(qs(text::PickText(text::VoicePromptTable, s.m_nLanguage)));
        m_stcVoicePrompt.show();
        // The version label carries the version now; the value would lie under the list's label.
        m_stcVersion.hide();
    }
    // Undoes the showing above when the backed-up firmware was not found. The steps after it
    // cannot bring the details back: the loop just hides, and the list needs the same flag.
    if (!m_bRestoreAvailable) {
        m_cmbLanguage.hide();
        m_stcVoicePrompt.hide();
        m_astcRowLabel[0].setAlignment(kRight);
        HideBackupInfo();
    }
    const settings::RestoreView view = settings::RestoreViewOf(s.m_nProductId, CurrentEntryKind(), m_dataBackup);
    // A row that nothing wrote would show a text of another product or sub-page, or none.
    for (std::size_t i = 0; i < view.rows.size(); ++i) {
        // A row stays when the view wants it and a label was written for it in this pass. If the
        // view wants rows 0 to 2 but row 2 got no label, rows 0 and 1 remain.
        if (view.rows[i] && labels.rows[i].label) continue;
        m_astcRowLabel[i].hide();
        m_astcRowValue[i].hide();
    }
    // The one place that can show the list; it was hidden after filling, so a view without a list
    // leaves it hidden.
    if (view.list) m_lstBackup.setVisible(m_bRestoreAvailable != 0);
    setUpdatesEnabled(true);
    update();
}

}  // namespace zt::ui
