/*
 * Runs the FM radio page: a region choice, presets that pair a tick box with a frequency edit and
 * a spin button, and the RDS switch. User changes go straight into the working copy,
 * m_dataWorking, after which the handlers call the main window's RefreshControls. Ticks, spin
 * steps and accepted typing for a preset meet in OnPresetSpinChange, which stores the value and
 * shows it. Region, default and cancel changes reload the page through LayoutControls and then
 * UpdateControlTexts, in that order, because the second reads the tick boxes and preset values
 * that the first has settled. A stored preset of 0 means the preset is empty.
 */
#include "ui/pages/dialog_device_setting_second.h"

#include <QEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include "core/text/general_texts.h"
#include "core/text/settings_page_texts.h"
#include "core/text/vocabulary.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/pictures/window_pictures.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// Replaces the push button's own painting, so no frame or caption appears, only the picture, faded
// while the button is disabled. The offsets centre a 16-pixel square: a button 20 pixels wide
// gives (20 - 16) / 2 = 2.
void CInfoButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setOpacity(isEnabled() ? 1.0 : 0.4);
    DrawInfoPicture(p, (width() - 16) / 2, (height() - 16) / 2);
}

CDialogDeviceSettingSecond::CDialogDeviceSettingSecond(CTovixDlg& mainDlg)
    : CSettingsPageBase(app::kFmRadioPage, mainDlg),
      m_btnDefault(this),
      m_btnCancel(this),
      m_stcTitle(this),
      m_stcRegion(this),
      m_cmbRegion(this),
      m_stcRds(this),
      m_btnRdsInfo(this),
      m_rdoRdsEnable(this),
      m_rdoRdsDisable(this) {
    m_btnDefault.setObjectName(QStringLiteral("fmDefault"));
    m_btnCancel.setObjectName(QStringLiteral("fmCancel"));
    m_stcTitle.setObjectName(QStringLiteral("fmTitle"));
    m_stcRegion.setObjectName(QStringLiteral("fmRegionCaption"));
    m_cmbRegion.setObjectName(QStringLiteral("fmRegion"));
    m_stcRds.setObjectName(QStringLiteral("fmRdsCaption"));
    m_btnRdsInfo.setObjectName(QStringLiteral("fmRdsInfo"));
    m_rdoRdsEnable.setObjectName(QStringLiteral("fmRdsEnable"));
    m_rdoRdsDisable.setObjectName(QStringLiteral("fmRdsDisable"));

    m_btnDefault.setGeometry(dluRect(185, 3, 54, 10));
    m_btnCancel.setGeometry(dluRect(245, 3, 54, 10));
    m_stcRegion.setGeometry(dluRect(3, 4, 57, 8));
    m_cmbRegion.setGeometry(dluRect(64, 2, 94, 12));
    m_stcTitle.setGeometry(dluRect(0, 21, 300, 8));
    m_stcRds.setGeometry(dluRect(5, 103, 163, 8));
    m_btnRdsInfo.setGeometry(dluRect(175, 103, 9, 8));
    // Wider than the template gives them, so that the longer translations fit.
    m_rdoRdsEnable.setGeometry(dluRect(188, 102, 46, 10));
    m_rdoRdsDisable.setGeometry(dluRect(236, 102, 64, 10));
    m_stcTitle.setAlignment(Qt::AlignCenter);
    m_stcRegion.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_stcRds.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    const QFont bold = BoldCopy(DialogFont());
    for (QWidget* w : std::initializer_list<QWidget*>{&m_btnDefault, &m_btnCancel, &m_stcRegion, &m_cmbRegion,
                                                      &m_stcTitle, &m_stcRds, &m_rdoRdsEnable, &m_rdoRdsDisable})
        w->setFont(bold);
    // In a QDialog an auto-default button can be pressed by the Enter key, which users also type
    // to finish a frequency.
    for (QPushButton* b : {&m_btnDefault, &m_btnCancel}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Presets fill two columns, left to right and then down. Index 3, shown as 4, gets row 1, dx
    // 156 and y 33 + 13 = 46.
    for (int i = 0; i < app::kFmPresetCount; ++i) {
        const int row = i / 2;
        const int dx = (i % 2) * 156;
        const int y = 33 + 13 * row;
        auto* check = new QCheckBox(i + 1 < 10 ? QStringLiteral(" %1").arg(i + 1) : QStringLiteral("10"), this);
        auto* edit = new QLineEdit(this);
        auto* spin = new CSpinButton(this);
        auto* mhz = new QLabel(QStringLiteral("MHz"), this);
        check->setObjectName(QStringLiteral("fmPreset%1").arg(i + 1));
        edit->setObjectName(QStringLiteral("fmFrequency%1").arg(i + 1));
        spin->setObjectName(QStringLiteral("fmSpin%1").arg(i + 1));
        mhz->setObjectName(QStringLiteral("fmMhz%1").arg(i + 1));
        check->setGeometry(dluRect(33 + dx, y + 1, 18, 10));
        edit->setGeometry(dluRect(53 + dx, y, 40, 12));
        spin->setGeometry(dluRect(93 + dx, y, 10, 12));
        mhz->setGeometry(dluRect(105 + dx, y + 2, 23, 8));
        edit->setAlignment(Qt::AlignCenter);
        spin->SetStep(app::kFmSpinStep);
        for (QWidget* w : std::initializer_list<QWidget*>{check, edit, mhz}) w->setFont(bold);
        // Routes the edit's events through eventFilter, which selects the text on entry.
        edit->installEventFilter(this);
        // The clicked signal comes from the user only, so the setChecked calls in LayoutControls
        // do not run the handler.
        connect(check, &QCheckBox::clicked, this, [this, i] { OnPresetClicked(i); });
        connect(spin, &CSpinButton::positionChanged, this, [this, i] { OnPresetSpinChange(i); });
        // Qt sends editingFinished for Enter as well as for loss of focus, so the handler can run
        // while the edit still has the focus.
        connect(edit, &QLineEdit::editingFinished, this, [this, i] { OnFrequencyKillFocus(i); });
        connect(edit, &QLineEdit::textChanged, edit, [edit] { edit->update(); });
        check->setProperty(kCaptionGroup, QStringLiteral("presets"));
        m_chkPreset[static_cast<std::size_t>(i)] = check;
        m_edtFrequency[static_cast<std::size_t>(i)] = edit;
        m_spnPreset[static_cast<std::size_t>(i)] = spin;
        m_stcMhz[static_cast<std::size_t>(i)] = mhz;
    }

    // The button group is exclusive, so checking one radio button clears the other.
    m_rdsGroup.addButton(&m_rdoRdsEnable);
    m_rdsGroup.addButton(&m_rdoRdsDisable);
    for (QRadioButton* b : {&m_rdoRdsEnable, &m_rdoRdsDisable}) b->setProperty(kCaptionGroup, QStringLiteral("rds"));
    connect(&m_btnDefault, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnCancelChanges(); });
    connect(&m_rdoRdsEnable, &QRadioButton::clicked, this, [this] { OnRdsOn(); });
    connect(&m_rdoRdsDisable, &QRadioButton::clicked, this, [this] { OnRdsOff(); });
    connect(&m_btnRdsInfo, &QPushButton::clicked, this, [this] { OnRdsInfo(); });
    // The activated signal is sent for a user's choice and not for setCurrentIndex, and also when
    // the same entry is picked again.
    connect(&m_cmbRegion, &QComboBox::activated, this, [this](int index) { OnRegionChange(index); });
}

void CDialogDeviceSettingSecond::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), MainBrushColour(kBrushWhite));
}

// The selection waits for the next turn of the event loop, because a mouse click that gives the
// focus places the cursor afterwards and would undo it. Passing the edit as context drops the call
// if the edit is destroyed first. The event still goes on to the base class.
bool CDialogDeviceSettingSecond::eventFilter(QObject* watched, QEvent* event) {
    // Entering a frequency edit selects its whole text.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    return CSettingsPageBase::eventFilter(watched, event);
}

// True while the window is busy or its list is open; handlers that test it then leave the working
// copy alone.
bool CDialogDeviceSettingSecond::Ignored() const {
    const auto& state = GetMainDlg()->state();
    return state.m_bBusy || state.m_bListOpen;
}

// ---- entering the page ----

void CDialogDeviceSettingSecond::ActivatePage() {
    CSettingsPageBase::ActivatePage();
    LayoutControls();
    UpdateControlTexts();
}

// Only visibility changes here. LayoutControls still checks and loads the hidden presets along
// with the visible ones.
void CDialogDeviceSettingSecond::HideExtraPresets() {
    const int shown = app::FmPresetCount(GetMainDlg()->state().m_nProductId);
    for (int i = 0; i < app::kFmPresetCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        for (QWidget* w : std::initializer_list<QWidget*>{m_chkPreset[k], m_edtFrequency[k], m_spnPreset[k], m_stcMhz[k]})
            w->setVisible(i < shown);
    }
}

void CDialogDeviceSettingSecond::LayoutControls() {
    HideExtraPresets();
    CTovixDlg* dlg = GetMainDlg();
    // A product without this page is sent to another one before any FM value is read or changed.
    if (!app::HasFmRadioPage(dlg->state().m_nProductId)) {
        dlg->GoToDeviceSetting(1);
        return;
    }
    {
        // Blocks the combo box's signals while it is set by code; an unknown region shows as no
        // selection (-1).
        const QSignalBlocker block(m_cmbRegion);
        m_cmbRegion.setCurrentIndex(app::IsKnownFmRegion(Region()) ? Region() : -1);
    }
    const app::FmSpinRange range = app::GetFmSpinRange(Region());
    for (int i = 0; i < app::kFmPresetCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_spnPreset[k]->SetRange(range.lowest, range.highest);
        // A stored frequency that is not valid for the region is reset to 0 in the working copy,
        // so merely loading the page can change that copy. The tick box is not stored separately:
        // it is derived from this check.
        const bool valid = app::CheckFmPreset(Region(), Preset(i)) == device::kFmFrequencyValid;
        if (!valid) Preset(i) = 0;
        m_chkPreset[k]->setChecked(valid);
        m_spnPreset[k]->SetPos(valid ? Preset(i) : 0);
        ShowPresetFrequency(i);
    }
    m_rdoRdsEnable.setChecked(m_dataWorking.m_nFMRadioRDS != 0);
    m_rdoRdsDisable.setChecked(m_dataWorking.m_nFMRadioRDS == 0);
}

void CDialogDeviceSettingSecond::UpdateControlTexts() {
    CTovixDlg* dlg = GetMainDlg();
    const auto& state = dlg->state();
    const int l = state.m_nLanguage;
    // Holds back repainting until the texts, visibility and enabled states are complete; the
    // matching call near the end must be reached, or the page stays frozen.
    setUpdatesEnabled(false);
    const bool showRegion = app::ShowsFmRegionChoice(state.m_nProductId);
    m_cmbRegion.setVisible(showRegion);
    m_stcRegion.setVisible(showRegion);
    {
        // Refilling the list in the current language loses the selection, so it is set again from
        // the region once the names are in.
        const QSignalBlocker block(m_cmbRegion);
        m_cmbRegion.clear();
        // A language number outside the table falls back to row 0 instead of indexing past its
        // end.
        for (const char* name : text::FmRegionTable[static_cast<std::size_t>(l >= 0 && l < text::kLanguageCount ? l : 0)])
            m_cmbRegion.addItem(QString::fromUtf8(name));
        m_cmbRegion.setCurrentIndex(app::IsKnownFmRegion(Region()) ? Region() : -1);
    }
    m_btnDefault.setText(qs(text::GetTextDefault(l)));
    m_btnCancel.setText(qs(text::GetTextCancel(l)));
    m_stcRegion.setText(qs(text::PickText(text::RegionTable, l)));
    m_stcTitle.setText(qs(text::PickText(text::FmRadioPresetsTable, l)));
    m_stcRds.setText(qs(text::PickText(text::RdsAfTable, l)));
    m_rdoRdsEnable.setText(qs(text::GetTextEnable(l)));
    m_rdoRdsDisable.setText(qs(text::GetTextDisable(l)));
    for (QLabel* mhz : m_stcMhz) mhz->setText(qs(text::GetTextMegahertz(l)));
    // Only empty presets carry a word that needs translating; the text of the others is left as it
    // is.
    for (int i = 0; i < app::kFmPresetCount; ++i)
        if (Preset(i) == 0) m_edtFrequency[static_cast<std::size_t>(i)]->setText(qs(text::PickText(text::EmptyTable, l)));

    const bool idle = !Ignored();
    m_cmbRegion.setEnabled(idle);
    for (int i = 0; i < app::kFmPresetCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        m_chkPreset[k]->setEnabled(idle);
        // An edit and its spin button are usable only when the page is idle and their box is
        // ticked, so the tick boxes must already be up to date.
        EnablePresetControls(i, idle && m_chkPreset[k]->isChecked());
    }
    m_rdoRdsEnable.setEnabled(idle);
    m_rdoRdsDisable.setEnabled(idle);
    m_btnRdsInfo.setEnabled(idle);
    FitButtonCaptions(*this);
    setUpdatesEnabled(true);
    update();
}

void CDialogDeviceSettingSecond::EnablePresetControls(int i, bool enable) {
    const auto k = static_cast<std::size_t>(i);
    m_edtFrequency[k]->setEnabled(enable);
    m_spnPreset[k]->setEnabled(enable);
}

// Shows the stored value, not the spin position. Clearing the modified flag marks the text as the
// program's own, so OnFrequencyKillFocus skips it until the user types again.
void CDialogDeviceSettingSecond::ShowPresetFrequency(int i) {
    const int value = Preset(i);
    const QString text = value == 0 ? qs(text::PickText(text::EmptyTable, GetMainDlg()->state().m_nLanguage))
                                    : qs(app::FormatFmFrequency(value));
    QLineEdit* edit = m_edtFrequency[static_cast<std::size_t>(i)];
    edit->setText(text);
    edit->setModified(false);
}

// ---- handlers ----

void CDialogDeviceSettingSecond::OnPresetClicked(int i) {
    if (Ignored()) return;
    const auto k = static_cast<std::size_t>(i);
    // Qt has already switched the box when clicked arrives, so this is the new state, and the
    // snapshot below counts box i as ticked.
    const bool ticked = m_chkPreset[k]->isChecked();
    if (ticked) {
        std::array<bool, app::kFmPresetCount> tickedBoxes{};
        for (int j = 0; j < app::kFmPresetCount; ++j) tickedBoxes[static_cast<std::size_t>(j)] = m_chkPreset[static_cast<std::size_t>(j)]->isChecked();
        m_spnPreset[k]->SetPos(app::FmTickedPresetStart(m_dataWorking.m_naFMRadioPreset, tickedBoxes, i, Region()));
    } else {
        // Unticking empties the preset and parks the spin button at the lowest frequency of the
        // region's band. OnPresetSpinChange then finds the box unticked, keeps the 0 and shows the
        // empty text.
        m_spnPreset[k]->SetPos(app::FmLookupBand(Region()).lowest);
        Preset(i) = 0;
    }
    EnablePresetControls(i, ticked);
    OnPresetSpinChange(i);
}

// The common end of ticking, stepping and typing. It ignores spin signals while the page is
// blocked or not the current one, and it stores 0 for an unticked preset whatever the spin
// position.
void CDialogDeviceSettingSecond::OnPresetSpinChange(int i) {
    CTovixDlg* dlg = GetMainDlg();
    if (Ignored() || dlg->state().m_nPage != app::kFmRadioPage) return;
    const auto k = static_cast<std::size_t>(i);
    if (!m_chkPreset[k]->isChecked()) {
        Preset(i) = 0;
    } else {
        // The calculation needs both the previously stored value and the new position, so it must
        // come before the preset is overwritten. The result goes back to the spin button to keep
        // the two equal.
        const int v = app::FmSpinValue(Region(), Preset(i), m_spnPreset[k]->GetPos());
        m_spnPreset[k]->SetPos(v);
        Preset(i) = v;
    }
    ShowPresetFrequency(i);
    dlg->RefreshControls();
}

// Returns true when nothing was typed or the frequency was accepted, and false when it was
// rejected or a check is already running. The editingFinished connection drops the result.
bool CDialogDeviceSettingSecond::OnFrequencyKillFocus(int i) {
    // The message box takes the focus from the edit; that is not the user leaving it again.
    if (m_bInFrequencyCheck) return false;
    const auto k = static_cast<std::size_t>(i);
    QLineEdit* edit = m_edtFrequency[k];
    if (!edit->isModified()) return true;
    CTovixDlg* dlg = GetMainDlg();
    const app::TypedFmFrequency typed =
        app::CheckTypedFmFrequency(edit->text().toStdString(), Region(), dlg->state().m_nLanguage);
    if (typed.accepted) {
        // An accepted frequency is handed to the spin button first, because OnPresetSpinChange
        // takes the new value from its position.
        m_spnPreset[k]->SetPos(typed.value);
        OnPresetSpinChange(i);
        return true;
    }
    // Must be set before the box opens and cleared only after it closes, or the focus change would
    // start a second check of the same text.
    m_bInFrequencyCheck = true;
    app::MessageBoxRequest box;
    box.text = typed.message;
    box.picture = 1;
    box.okCaption = text::GetTextOk(dlg->state().m_nLanguage);
    box.width = 415;
    box.height = 130;
    dlg->ShowMessageBox(box);
    m_bInFrequencyCheck = false;
    OnPresetSpinChange(i);
    // Needed even after the call above, which returns before updating the text when the page is
    // blocked; the rejected typing is replaced by the stored value either way.
    ShowPresetFrequency(i);
    edit->setFocus();
    return false;
}

// The region is stored first, then presets that do not fit it are cleared, and only then are the
// controls reloaded, which gives the spin buttons the new region's range.
void CDialogDeviceSettingSecond::OnRegionChange(int nRegion) {
    if (Ignored() || nRegion < 0) return;
    m_dataWorking.m_nFMRadioRegion = nRegion;
    app::ClearFmPresetsInvalidFor(m_dataWorking, nRegion);
    GetMainDlg()->RefreshControls();
    LayoutControls();
    UpdateControlTexts();
}

// Copies the defaults into the working copy, then reloads the controls from it, so the region,
// presets and RDS shown follow the copied values.
void CDialogDeviceSettingSecond::OnDefault() {
    m_dataWorking.Copy(m_dataDefaults, false);
    GetMainDlg()->RefreshControls();
    LayoutControls();
    UpdateControlTexts();
}

// Works like OnDefault, but takes the values from the main window's m_data, dropping edits made in
// the working copy.
void CDialogDeviceSettingSecond::OnCancelChanges() {
    m_dataWorking.Copy(GetMainDlg()->state().m_data, false);
    GetMainDlg()->RefreshControls();
    LayoutControls();
    UpdateControlTexts();
}

void CDialogDeviceSettingSecond::OnRdsOn() {
    if (Ignored()) return;
    m_dataWorking.m_nFMRadioRDS = 1;
    // A click has already checked the button; setting it here keeps it in step with the stored
    // value when the method is called directly.
    m_rdoRdsEnable.setChecked(true);
    GetMainDlg()->RefreshControls();
}

void CDialogDeviceSettingSecond::OnRdsOff() {
    if (Ignored()) return;
    m_dataWorking.m_nFMRadioRDS = 0;
    m_rdoRdsDisable.setChecked(true);
    GetMainDlg()->RefreshControls();
}

void CDialogDeviceSettingSecond::OnRdsInfo() {
    CTovixDlg* dlg = GetMainDlg();
    if (Ignored()) return;
    app::MessageBoxRequest box;
    box.text = text::GetInfoRdsAf(dlg->state().m_nLanguage);
    box.picture = 0;
    box.okCaption = text::GetTextOk(dlg->state().m_nLanguage);
    box.width = 540;
    box.height = 195;
    dlg->ShowMessageBox(box);
}

}  // namespace zt::ui
