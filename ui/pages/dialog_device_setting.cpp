/*
 * Edits a working copy of the device's settings in one of two forms, fixed controls or a settings
 * list, chosen by product. Edits go to m_dataWorking, after which the window refreshes its own
 * controls; OnCancelChanges copies the window's record back over it, and OnDefault the defaults.
 * LayoutControls places the controls and loads their values, then UpdateControlTexts sets captions
 * and decides what is shown and enabled, so the two run in that order. The button handlers leave
 * the record alone while the window is busy or a list is open.
 */
#include "ui/pages/dialog_device_setting.h"

#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include "core/app/layout_context.h"
#include "core/device/product_catalogue.h"
#include "core/settings/default_adjustments.h"
#include "core/text/general_texts.h"
#include "core/text/localized.h"
#include "core/text/setting_help.h"
#include "core/text/settings_page_texts.h"
#include "core/text/status_texts.h"
#include "core/text/vocabulary.h"
#include "core/window/pages.h"
#include "ui/dialog_units.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/pictures/window_pictures.h"
#include "ui/settings_list/cellctrls/cell_ctrl.h"
#include "ui/tovix_dlg.h"

namespace zt::ui {

namespace {

using settings::FixedGroup;
using G = settings::FixedGroup;

QString qs(const std::string& s) { return QString::fromStdString(s); }

// The height of the page's own area in the template: the main window's BACK, ACTION and NEXT lie below it.
const int kPageHeight = dluRect(0, 0, 315, 141).height();
// The two notes are orange on the white page.
const QColor kNoteColour(255, 112, 0);

// What each group is called, as object names of its controls.
const char* const kGroupNames[settings::kFixedGroupCount] = {
    "VoxPhone", "VoxIntercom",    "Edr",      "OnboardAudioNote",  "Plc",                "HighQualityA2dp", "MicrophoneBoosting",
    "Sidetone", "MirrowendHush", "AutoGainControl", "RadioTransmitGain", "AudioChannelTimeout", "RestartNote"};

// The name of a group's setting in the UI language (the notes have texts of their own).
const text::LocalizedTextTable* labelTable(G g) {
    // The null result marks the two notes: UpdateControlTexts skips them in its loop and gives
    // them their texts by name afterwards.
    switch (g) {
        case G::kVoxPhone: return &text::VoxPhoneTable;
        case G::kVoxIntercom: return &text::VoxIntercomTable;
        case G::kEdr: return &text::EdrEnhancedDataRateTable;
        case G::kPlc: return &text::PlcTable;
        case G::kHighQualityA2dp: return &text::HighQualityA2dpTable;
        case G::kMicrophoneBoosting: return &text::MicrophoneBoostingTable;
        case G::kSidetone: return &text::SidetoneTable;
        case G::kMirrowendHush: return &text::MirrowendHushTable;
        case G::kAutoGainControl: return &text::AutoGainControlTable;
        case G::kRadioTransmitGain: return &text::RadioTransmitGainTable;
        case G::kAudioChannelTimeout: return &text::AudioChannelTimeoutTable;
        default: return nullptr;
    }
}

bool hasInfoButton(G g) {
    // The constructor makes the button only for these groups; for the others InfoButton gives
    // null, which is why its callers test it.
    return g != G::kVoxPhone && g != G::kVoxIntercom && g != G::kOnboardAudioNote && g != G::kRestartNote;
}

bool hasPair(G g) {
    // The constructor makes button pairs by this same list, and SetCheckStates walks it without
    // testing for null. A group with a pair therefore has to be in the list, not added by a
    // separate case.
    for (G p : settings::kEnableDisableGroups)
        if (p == g) return true;
    return false;
}

// The help box of an information button: its text getter and size.
struct InfoBox {
    std::string (*get)(int nLanguage);
    int width;
    int height;
};

InfoBox infoBox(G g, int nLanguage) {
    switch (g) {
        case G::kPlc: return {&text::GetInfoPacketLossConcealment, 510, 260};
        case G::kHighQualityA2dp: return {&text::GetInfoHighQualityA2dp, 520, 160};
        case G::kMicrophoneBoosting:
            // Same text getter for both; the Japanese box is 40 larger each way, 550 by 250
            // against 510 by 210.
            return nLanguage == text::kJapanese ? InfoBox{&text::GetInfoMicrophoneBoosting, 550, 250}
                                                : InfoBox{&text::GetInfoMicrophoneBoosting, 510, 210};
        case G::kSidetone: return {&text::GetInfoSidetone, 520, 160};
        case G::kMirrowendHush: return {&text::GetInfoMirrowendHush, 520, 160};
        case G::kAutoGainControl: return {&text::GetInfoAutoGainControl, 510, 260};
        case G::kRadioTransmitGain: return {&text::GetInfoRadioTransmitGain, 510, 220};
        case G::kAudioChannelTimeout: return {&text::GetInfoAudioChannelTimeout, 510, 220};
        // The null getter makes OnInfo return without a box. kEdr has an information button but no
        // entry here, because OnInfo handles it before it looks here.
        default: return {nullptr, 0, 0};
    }
}

QPixmap infoPixmap() {
    QPixmap pm(16, 16);
    // A new QPixmap has undefined content, so it is cleared before the picture is drawn on it.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    DrawInfoPicture(p, 0, 0);
    return pm;
}

}  // namespace

CDialogDeviceSetting::CDialogDeviceSetting(CTovixDlg& mainDlg)
    : CSettingsPageBase(app::kSettingsPage, mainDlg),
      m_lstSettings(this),
      m_btnDefault(this),
      m_btnCancel(this),
      m_spnAudioChannelTimeout(this),
      m_stcSecondsRange(this),
      m_btnShowNote(this) {
    m_lstSettings.setObjectName(QStringLiteral("settingsList"));
    m_lstSettings.SetDropDownListener([this](bool open) { m_bDropDownOpen = open ? 1 : 0; });
    CConfigListCtrl::Host host;
    host.mainWindow = &mainDlg;
    // The list asks for the page, language and record through these calls each time it needs them,
    // so it follows later changes without being told. They refer to the window and to this page,
    // both of which must outlive the list.
    host.currentPage = [&mainDlg] { return mainDlg.state().m_nPage.load(); };
    host.layoutContext = [this] { return LayoutContext(); };
    // Hands out the address of the page's own record, not a snapshot, so the list and the fixed
    // controls work on the same data.
    host.workingCopy = [this] { return &m_dataWorking; };
    host.language = [&mainDlg] { return mainDlg.state().m_nLanguage; };
    host.updateControlTexts = [this] { UpdateControlTexts(); };
    host.buildSettingList = [this] { BuildSettingList(); };
    host.supportAddress = [&mainDlg] { return mainDlg.programSettings().supportEmailAddress; };
    m_lstSettings.SetHost(std::move(host));
    // Starting widths only: SetListColumnWidths replaces all three, by product and language,
    // before the list form is shown.
    m_lstSettings.InsertColumn(0, QString(), 0, 30);
    m_lstSettings.InsertColumn(1, QString(), 0, 310);
    m_lstSettings.InsertColumn(2, QString(), 0, 170);
    m_lstSettings.setGeometry(dluRect(4, 16, 308, 122));

    m_btnDefault.setObjectName(QStringLiteral("btnDefault"));
    m_btnCancel.setObjectName(QStringLiteral("btnCancel"));
    m_btnDefault.setGeometry(dluRect(190, 1, 54, 10));
    m_btnCancel.setGeometry(dluRect(250, 1, 54, 10));
    connect(&m_btnDefault, &QPushButton::clicked, this, [this] { OnDefault(); });
    connect(&m_btnCancel, &QPushButton::clicked, this, [this] { OnCancelChanges(); });

    for (int i = 0; i < settings::kFixedGroupCount; ++i) {
        // The loop index is at once the enum value, the place in kGroupNames and the slot in the
        // control arrays. Reordering FixedGroup without the names would give controls the wrong
        // object names.
        const G g = static_cast<G>(i);
        const QString name = QString::fromLatin1(kGroupNames[i]);
        auto label = std::make_unique<CFittedLabel>(this);
        label->setObjectName(QStringLiteral("stc") + name);
        label->setTextFormat(Qt::PlainText);
        const bool note = g == G::kOnboardAudioNote || g == G::kRestartNote;
        label->setAlignment(note ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
        if (note) {
            QPalette pal = label->palette();
            pal.setColor(QPalette::WindowText, kNoteColour);
            label->setPalette(pal);
        }
        m_stcLabel[std::size_t(i)] = std::move(label);
        if (hasPair(g)) {
            auto on = std::make_unique<QRadioButton>(this);
            auto off = std::make_unique<QRadioButton>(this);
            on->setObjectName(QStringLiteral("btnEnable") + name);
            off->setObjectName(QStringLiteral("btnDisable") + name);
            // Radio buttons under one parent exclude each other by default, so choosing one
            // setting would clear the choice of another group. With that off, the handlers have to
            // set both buttons of a pair themselves.
            for (QRadioButton* b : {on.get(), off.get()}) b->setAutoExclusive(false);
            // clicked comes from the user's action and not from setChecked, so loading the check
            // marks from the record does not write back into it.
            connect(on.get(), &QAbstractButton::clicked, this, [this, g] { OnEnableDisable(g, true); });
            connect(off.get(), &QAbstractButton::clicked, this, [this, g] { OnEnableDisable(g, false); });
            m_btnEnable[std::size_t(i)] = std::move(on);
            m_btnDisable[std::size_t(i)] = std::move(off);
        }
        if (hasInfoButton(g)) {
            auto b = std::make_unique<QPushButton>(this);
            b->setObjectName(QStringLiteral("btnInfo") + name);
            b->setFlat(true);
            b->setIconSize(QSize(16, 16));
            b->setFocusPolicy(Qt::NoFocus);
            b->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0; }"));
            connect(b.get(), &QPushButton::clicked, this, [this, g] { OnInfo(g); });
            m_btnInfo[std::size_t(i)] = std::move(b);
        }
    }
    static const char* const kGainNames[3] = {"btnGainLow", "btnGainMedium", "btnGainHigh"};
    for (int i = 0; i < 3; ++i) {
        auto b = std::make_unique<QRadioButton>(this);
        b->setObjectName(QString::fromLatin1(kGainNames[i]));
        b->setAutoExclusive(false);
        // The index is the button's place in m_btnGain; RadioTransmitGainCode turns it into the
        // code that the record stores.
        connect(b.get(), &QAbstractButton::clicked, this, [this, i] { OnRadioTransmitGain(i); });
        m_btnGain[std::size_t(i)] = std::move(b);
    }
    m_spnAudioChannelTimeout.setObjectName(QStringLiteral("spnAudioChannelTimeout"));
    m_spnAudioChannelTimeout.setAlignment(Qt::AlignCenter);
    // textChanged also fires when the program sets a value or range, not only on typing, which is
    // why those places block the signals.
    connect(&m_spnAudioChannelTimeout, &QSpinBox::textChanged, this,
            [this](const QString& text) { OnAudioChannelTimeoutChange(text); });
    m_stcSecondsRange.setObjectName(QStringLiteral("stcSecondsRange"));
    m_stcSecondsRange.setTextFormat(Qt::PlainText);
    m_stcSecondsRange.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_btnShowNote.setObjectName(QStringLiteral("btnShowNote"));
    m_btnShowNote.setText(QStringLiteral("..."));
    connect(&m_btnShowNote, &QPushButton::clicked, this, [this] { OnShowNote(); });
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of these while the user edits a value.
    for (QPushButton* b : {&m_btnDefault, &m_btnCancel, &m_btnShowNote}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // The template: labels right-aligned before the value controls; a group's row is set by the layout.
    for (int i = 0; i < settings::kFixedGroupCount; ++i) {
        // PlaceInRow later replaces only the top edge, so the left edges and sizes given here are
        // the ones that last. A top of 0 belongs to a group whose row comes from the layout alone.
        const G g = static_cast<G>(i);
        const int labelX = g == G::kMirrowendHush || g == G::kAutoGainControl ? 4 : 5;
        if (g == G::kOnboardAudioNote) Label(g)->setGeometry(dluRect(0, 44, 303, 16));
        else if (g == G::kRestartNote) Label(g)->setGeometry(dluRect(0, 88, 303, 8));
        else if (g == G::kRadioTransmitGain) Label(g)->setGeometry(dluRect(5, 19, 145, 8));
        else if (g == G::kAudioChannelTimeout) Label(g)->setGeometry(dluRect(5, 26, 145, 18));
        else Label(g)->setGeometry(dluRect(labelX, 0, 163, 8));
        if (EnableButton(g)) EnableButton(g)->setGeometry(dluRect(190, 0, 53, 10));
        if (DisableButton(g)) DisableButton(g)->setGeometry(dluRect(250, 0, 53, 10));
        if (QPushButton* b = InfoButton(g)) {
            // Each button stands just right of its label, in dialog units: a label from 5 with
            // width 145 ends at 150, before the button at 155; the ordinary ones end at 167 or
            // 168, before 175.
            if (g == G::kRadioTransmitGain) b->setGeometry(dluRect(155, 19, 9, 8));
            else if (g == G::kAudioChannelTimeout) b->setGeometry(dluRect(155, 31, 9, 8));
            else b->setGeometry(dluRect(175, 0, 9, 8));
        }
    }
    m_btnGain[0]->setGeometry(dluRect(170, 18, 38, 10));
    m_btnGain[1]->setGeometry(dluRect(212, 18, 43, 10));
    m_btnGain[2]->setGeometry(dluRect(262, 18, 38, 10));
    // The edit and its spin arrows are one control here.
    m_spnAudioChannelTimeout.setGeometry(dluRect(175, 29, 59, 12));
    m_stcSecondsRange.setGeometry(dluRect(236, 30, 71, 8));
    m_btnShowNote.setGeometry(dluRect(290, 90, 12, 8));

    // Taken once all positions are set, since ResetPositions goes back to exactly these
    // rectangles. A child made after this point would not be put back. The list keeps one place
    // and is left out.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &m_lstSettings) m_templatePositions.emplace_back(w, w->geometry());
    // Nothing shows before the first activation, which decides the form.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &m_btnDefault && w != &m_btnCancel) w->hide();
}

CDialogDeviceSetting::~CDialogDeviceSetting() = default;

settings::LayoutContext CDialogDeviceSetting::LayoutContext() const {
    // Built from the window's state, not from the working copy, so unsaved edits do not enter the
    // context this way.
    return app::MakeLayoutContext(GetMainDlg()->state());
}

bool CDialogDeviceSetting::Ignoring() const {
    const auto& state = GetMainDlg()->state();
    // One guard for the handlers and for UpdateControlTexts, so the page looks disabled under the
    // same condition that makes clicks ineffective.
    return state.m_bBusy || state.m_bListOpen;
}

void CDialogDeviceSetting::BuildSettingList() {
    const settings::LayoutContext ctx = LayoutContext();
    if (const settings::Layout* layout = settings::FindLayout(ctx)) {
        settings::TraceListBuild(ctx, m_dataWorking);
        FillSettingsList(m_lstSettings, *layout, m_dataWorking, ctx, GetMainDlg()->state().m_nLanguage);
    } else {
        // Without a layout for this context the list is emptied, so that rows of an earlier
        // product do not remain.
        m_lstSettings.DeleteAllItems();
    }
}

void CDialogDeviceSetting::InitFonts() {
    // Setting names in the window's bold face in every language, as the values beside them.
    QFont f = GetMainDlg()->font();
    f.setBold(true);
    // The list takes the bold face of the main window's font, the other children that of the
    // dialog font; the loop below leaves the list out so as not to undo this.
    m_lstSettings.setFont(f);
    const QFont bold = BoldCopy(DialogFont());
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &m_lstSettings) w->setFont(bold);
    // The onboard-audio note is a little smaller in Japanese, whose wording is longer.
    if (GetMainDlg()->state().m_nLanguage == text::kJapanese) {
        // Has to follow the loop, which gives every label the full size. In another language the
        // loop alone brings this note back to that size.
        QFont smaller = bold;
        smaller.setPixelSize(PixelSizeOf(bold) - 1);
        Label(G::kOnboardAudioNote)->setFont(smaller);
    }
}

void CDialogDeviceSetting::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), MainBrushColour(kBrushWhite));
}

// ---- layout ----

void CDialogDeviceSetting::ResetPositions() {
    // Undoes both the row placement and the shortened restart note, so that each layout starts
    // from the template and not from the one before.
    for (auto& [w, r] : m_templatePositions) w->setGeometry(r);
}

void CDialogDeviceSetting::PlaceInRow(QWidget& w, const settings::RowGrid& grid, double row) {
    const QRect r = w.geometry();
    // The left edge stays. The widget's height goes into the calculation, so a label and a taller
    // button in one row can get different tops.
    w.move(r.left(), settings::RowTop(grid, kPageHeight, row, r.height()));
}

std::vector<QWidget*> CDialogDeviceSetting::GroupWidgets(FixedGroup g) const {
    // LayoutControls moves and HideGroup hides what is listed here. A control added to a group
    // must be added here too, or it would stay behind when its group moves or disappears.
    std::vector<QWidget*> out{Label(g)};
    if (EnableButton(g)) out.push_back(EnableButton(g));
    if (DisableButton(g)) out.push_back(DisableButton(g));
    if (InfoButton(g)) out.push_back(InfoButton(g));
    if (g == G::kRadioTransmitGain)
        for (const auto& b : m_btnGain) out.push_back(b.get());
    if (g == G::kAudioChannelTimeout) {
        out.push_back(const_cast<QSpinBox*>(&m_spnAudioChannelTimeout));
        out.push_back(const_cast<CFittedLabel*>(&m_stcSecondsRange));
    }
    if (g == G::kRestartNote) out.push_back(const_cast<QPushButton*>(&m_btnShowNote));
    return out;
}

void CDialogDeviceSetting::SetCheckStates(const settings::FixedControlsLayout& layout) {
    const auto& state = GetMainDlg()->state();
    const int product = state.m_nProductId;
    for (G g : settings::kEnableDisableGroups) {
        if (!layout.checkStates.Has(g)) continue;
        const bool on = settings::IsGroupEnabled(m_dataWorking, product, g);
        // The pointers need no test, since the constructor made a pair for each group in this
        // list.
        EnableButton(g)->setChecked(on);
        DisableButton(g)->setChecked(!on);
    }
    if (layout.visible.Has(G::kRadioTransmitGain)) {
        // MapDeviceType turns the stored code into a button's index: a result of 1 checks the
        // middle button, and one outside 0 to 2 leaves all three unchecked.
        const int selected = settings::MapDeviceType(m_dataWorking.m_nRadioTransmitGain);
        for (int i = 0; i < 3; ++i) m_btnGain[std::size_t(i)]->setChecked(i == selected);
    }
    if (layout.visible.Has(G::kAudioChannelTimeout)) {
        // Showing the record's value is no edit of it.
        const QSignalBlocker quiet(&m_spnAudioChannelTimeout);
        // A spin box clamps to its range, which is 0 to 99 until changed, so ActivatePage sets the
        // range before the layout gets here. With the signals blocked, a clamped value does not
        // reach the record.
        m_spnAudioChannelTimeout.setValue(m_dataWorking.m_nAudioChannelTimeout);
    }
}

void CDialogDeviceSetting::KeepNoteBesideItsButton() {
    // Where the "..." button shows, the note ends before it rather than running beneath it.
    CFittedLabel& note = *Label(G::kRestartNote);
    // isVisibleTo asks whether the button would show once the page does, so the answer holds while
    // the page itself is hidden. With the button at 580 and the note at 0, the note becomes 578
    // wide; without the button it gets its full 303 units.
    const int right = m_btnShowNote.isVisibleTo(this) ? m_btnShowNote.x() - 2 : dluRect(0, 0, 303, 8).width();
    note.resize(right - note.x(), note.height());
}

void CDialogDeviceSetting::LayoutControls() {
    const auto& state = GetMainDlg()->state();
    const int product = state.m_nProductId;
    // Comes first, because groups that the new layout does not place would otherwise keep the rows
    // of the previous product.
    ResetPositions();
    const std::optional<settings::FixedControlsLayout> layout =
        settings::FindFixedControlsLayout(product, state.m_data);
    if (layout) SetCheckStates(*layout);
    // Looked up apart from the fixed layout, so Default and Cancel can get their row for a product
    // that has no fixed controls.
    if (const std::optional<settings::RowGrid> grid = settings::FindButtonGrid(product, state.m_data)) {
        PlaceInRow(m_btnDefault, *grid, 0);
        PlaceInRow(m_btnCancel, *grid, 0);
    }
    // One group may bring several widgets, and all of them go to the same row. Groups without a
    // placement stay at their template position.
    if (layout)
        for (const settings::GroupPlacement& p : layout->placements)
            for (QWidget* w : GroupWidgets(p.group)) PlaceInRow(*w, layout->grid, p.row);
    KeepNoteBesideItsButton();
    FitButtonCaptions(*this);
    BuildSettingList();
}

void CDialogDeviceSetting::ActivatePage() {
    if (!m_bRangeSet) {
        // Set on the first visit: the spin box lays its text out at once, the first text of the window's plain face,
        // and the window starts on another page.
        m_bRangeSet = true;
        // setRange can change the current value, for instance by raising 0 to the minimum, and
        // that change would be written into the working record as if typed.
        const QSignalBlocker quiet(m_spnAudioChannelTimeout);
        m_spnAudioChannelTimeout.setRange(settings::kAudioChannelTimeoutMin, settings::kAudioChannelTimeoutMax);
    }
    CSettingsPageBase::ActivatePage();
    // The order matters: this loads values and positions, and UpdateControlTexts then shows, hides
    // and enables what has been placed.
    LayoutControls();
    UpdateControlTexts();
    // Last, because a disabled widget does not take the focus, and UpdateControlTexts is what
    // enables the list.
    m_lstSettings.setFocus();
}

// ---- texts and visibility ----

std::vector<QWidget*> CDialogDeviceSetting::InteractiveWidgets() const {
    std::vector<QWidget*> out;
    // Slots are empty for groups without a pair or an information button. Labels are not
    // collected, so ShowFixedControls never dims them and changes only their visibility.
    for (std::size_t i = 0; i < kGroups; ++i) {
        if (m_btnEnable[i]) out.push_back(m_btnEnable[i].get());
        if (m_btnDisable[i]) out.push_back(m_btnDisable[i].get());
        if (m_btnInfo[i]) out.push_back(m_btnInfo[i].get());
    }
    for (const auto& b : m_btnGain) out.push_back(b.get());
    out.push_back(const_cast<QSpinBox*>(&m_spnAudioChannelTimeout));
    return out;
}

void CDialogDeviceSetting::ShowFixedControls(bool bOn, bool bVisibility) {
    const int language = GetMainDlg()->state().m_nLanguage;
    // In these three languages the restart note gets a "..." button beside it, which opens the
    // note in a box; KeepNoteBesideItsButton then shortens the label.
    const bool noteButton =
        language == text::kFrench || language == text::kDutch || language == text::kRussian;
    // Without bVisibility only the enabled state changes. The busy page uses that, so nothing
    // appears or vanishes while it waits.
    if (bVisibility) {
        for (const auto& l : m_stcLabel) l->setVisible(bOn);
        m_stcSecondsRange.setVisible(bOn);
    }
    for (QWidget* w : InteractiveWidgets()) {
        if (bVisibility) w->setVisible(bOn);
        w->setEnabled(bOn);
    }
    if (bVisibility) {
        m_btnShowNote.setVisible(bOn && noteButton);
        m_btnShowNote.setEnabled(bOn && noteButton);
    } else {
        m_btnShowNote.setEnabled(bOn);
    }
}

void CDialogDeviceSetting::HideGroup(FixedGroup g) {
    for (QWidget* w : GroupWidgets(g)) {
        w->hide();
        // The group's label stays enabled, because ShowFixedControls gives labels back only their
        // visibility; a disabled one would remain dimmed when its group returns.
        if (w != Label(g)) w->setEnabled(false);
    }
}

void CDialogDeviceSetting::SetListColumnWidths() {
    const auto& state = GetMainDlg()->state();
    const settings::ListColumnWidths widths = settings::FindListColumnWidths(state.m_nProductId, state.m_nLanguage);
    m_lstSettings.SetColumnWidth(0, widths.info);
    m_lstSettings.SetColumnWidth(1, widths.name);
    m_lstSettings.SetColumnWidth(2, widths.value);
}

void CDialogDeviceSetting::UpdateControlTexts() {
    const auto& state = GetMainDlg()->state();
    const int l = state.m_nLanguage;
    // Used where the language indexes a table directly: -1 or kLanguageCount gives row 0. The text
    // getters receive the language as it is.
    const int row = l >= 0 && l < text::kLanguageCount ? l : 0;
    // Holds back painting until the matching call near the end, so that controls shown and hidden
    // again in between do not flicker. A return added on the way would leave the page without
    // repaints.
    setUpdatesEnabled(false);
    InitFonts();
    if (!m_bInfoPictures) {
        // Drawn on the first visit rather than with the window, which starts faster without it.
        const QPixmap info = infoPixmap();
        for (const auto& b : m_btnInfo)
            if (b) b->setIcon(info);
        m_bInfoPictures = true;
    }
    m_btnDefault.setText(qs(text::GetTextDefault(l)));
    m_btnCancel.setText(qs(text::GetTextCancel(l)));
    for (int i = 0; i < settings::kFixedGroupCount; ++i) {
        const G g = static_cast<G>(i);
        if (const text::LocalizedTextTable* table = labelTable(g)) Label(g)->setText(qs(text::PickText(*table, l)));
        if (EnableButton(g)) EnableButton(g)->setText(qs(text::GetTextEnable(l)));
        if (DisableButton(g)) DisableButton(g)->setText(qs(text::GetTextDisable(l)));
    }
    Label(G::kOnboardAudioNote)->setText(qs(text::GetTextOnboardAudioNote(l)));
    Label(G::kRestartNote)->setText(qs(text::GetTextRestartNote(l)));
    for (int i = 0; i < 3; ++i) {
        // The caption takes the same road as the check mark: button index to stored code, then
        // through MapDeviceType to the column. The words therefore stay in step with the button
        // that SetCheckStates checks.
        const int option = settings::MapDeviceType(settings::RadioTransmitGainCode(i));
        m_btnGain[std::size_t(i)]->setText(
            QString::fromUtf8(text::LowMediumHighTable[std::size_t(row)][std::size_t(option)]));
    }
    m_stcSecondsRange.setText(qs(text::GetTextSecondsRange(l)));

    // The captions above are set in either case, so a busy page also shows the current language.
    if (Ignoring()) {
        // Busy: everything stays where it is, disabled.
        ShowFixedControls(false, false);
        m_lstSettings.setEnabled(false);
    } else {
        const int product = state.m_nProductId;
        const settings::PageForm form = settings::FindPageForm(product);
        // Switches all fixed groups on or off together. The groups that the layout leaves out are
        // hidden afterwards, so this call must stay ahead of the switch.
        ShowFixedControls(form == settings::PageForm::kFixedControls, true);
        // A list that stays is never hidden on the way, not even for a moment: that would take the keyboard's
        // focus from the cell the user is working on after every change made in it.
        if (form != settings::PageForm::kSettingsList) {
            m_lstSettings.hide();
            m_lstSettings.setEnabled(false);
        }
        switch (form) {
            case settings::PageForm::kFixedControls:
                if (const auto layout = settings::FindFixedControlsLayout(product, state.m_data))
                    for (int i = 0; i < settings::kFixedGroupCount; ++i)
                        if (!layout->visible.Has(static_cast<G>(i))) HideGroup(static_cast<G>(i));
                break;
            case settings::PageForm::kSettingsList:
                SetListColumnWidths();
                m_lstSettings.show();
                m_lstSettings.setEnabled(true);
                break;
            // Neither form remains by now: ShowFixedControls was called with false, and the list
            // has been hidden above.
            case settings::PageForm::kNone: break;
        }
    }
    // Repeated here after LayoutControls did it, because the visibility of the "..." button, on
    // which the note's width depends, may just have changed.
    KeepNoteBesideItsButton();
    FitButtonCaptions(*this);
    setUpdatesEnabled(true);
    update();
}

// ---- handlers ----

void CDialogDeviceSetting::OnEnableDisable(FixedGroup g, bool bEnable) {
    const int product = GetMainDlg()->state().m_nProductId;
    // The click has already changed the button when this runs. If it is to be ignored, nothing is
    // stored and the lines below put the old marks back: with the record enabled, a click on
    // Disable ends with Enable checked again.
    if (!Ignoring()) settings::StoreGroupChoice(m_dataWorking, product, g, bEnable);
    // The pair shows what the record holds: each button is a group of its own, so both are set.
    const bool on = settings::IsGroupEnabled(m_dataWorking, product, g);
    // Also needed when the checked button is clicked again, which would clear it, as it excludes
    // no other.
    EnableButton(g)->setChecked(on);
    DisableButton(g)->setChecked(!on);
    if (!Ignoring()) GetMainDlg()->RefreshControls();
}

void CDialogDeviceSetting::OnRadioTransmitGain(int nIndex) {
    if (!Ignoring()) m_dataWorking.m_nRadioTransmitGain = settings::RadioTransmitGainCode(nIndex);
    // Read back from the record rather than taken from nIndex, so an ignored click leaves the
    // earlier choice checked.
    const int selected = settings::MapDeviceType(m_dataWorking.m_nRadioTransmitGain);
    for (int i = 0; i < 3; ++i) m_btnGain[std::size_t(i)]->setChecked(i == selected);
    if (!Ignoring()) GetMainDlg()->RefreshControls();
}

void CDialogDeviceSetting::OnAudioChannelTimeoutChange(const QString& text) {
    const std::optional<int> seconds = settings::ParseAudioChannelTimeout(text.toStdString());
    // Text that does not parse, as can happen halfway through typing, leaves the last accepted
    // value in the record.
    if (!seconds) return;
    m_dataWorking.m_nAudioChannelTimeout = *seconds;
    GetMainDlg()->RefreshControls();
}

void CDialogDeviceSetting::OnDefault() {
    if (Ignoring()) return;
    CTovixDlg* dlg = GetMainDlg();
    const auto& state = dlg->state();
    // Done again at each click, so the defaults follow the product and the device record held at
    // that moment. They then replace the working copy; the window's record is not touched.
    settings::AdjustDefaultsForProduct(m_dataDefaults, state.m_data, state.m_nProductId);
    m_dataWorking.Copy(m_dataDefaults, false);
    dlg->RefreshControls();
    // Copying changes only the data. This loads it back into the check marks, the spin box and the
    // list.
    LayoutControls();
    UpdateControlTexts();
}

void CDialogDeviceSetting::OnCancelChanges() {
    if (Ignoring()) return;
    CTovixDlg* dlg = GetMainDlg();
    // The handlers here do not write the window's record, so it still holds the values to go back
    // to.
    m_dataWorking.Copy(dlg->state().m_data, false);
    dlg->RefreshControls();
    LayoutControls();
    UpdateControlTexts();
}

void CDialogDeviceSetting::OnInfo(FixedGroup g) {
    if (Ignoring()) return;
    CTovixDlg* dlg = GetMainDlg();
    const int l = dlg->state().m_nLanguage;
    app::MessageBoxRequest box;
    box.picture = 0;
    box.okCaption = text::GetTextOk(l);
    if (g == G::kEdr) {
        const std::string address = dlg->programSettings().supportEmailAddress;
        box.text = text::GetInfoEnhancedDataRate(l, address);
        box.cancelCaption = text::GetTextSendEmail(l);
        box.width = 510;
        box.height = 200;
        // The e-mail button takes the place of the cancel button, so IDCANCEL here stands for the
        // wish to write and opens a mail to the address shown in the text.
        if (dlg->ShowMessageBox(box) == app::IDCANCEL) dlg->OpenMailTo(address);
        return;
    }
    const InfoBox info = infoBox(g, l);
    if (!info.get) return;
    // Put together at each click, since it carries the name of the current product and the current
    // language.
    box.text = text::GetFilledHelpText(info.get, l, device::GetProductName(dlg->state().m_nProductId, false));
    box.width = info.width;
    box.height = info.height;
    dlg->ShowMessageBox(box);
}

void CDialogDeviceSetting::OnShowNote() {
    if (Ignoring()) return;
    CTovixDlg* dlg = GetMainDlg();
    const auto& state = dlg->state();
    const int l = state.m_nLanguage;
    app::MessageBoxRequest box;
    // Gives the page title in brackets on the first line and the note below it. The note comes
    // from the label, so the box repeats the caption that UpdateControlTexts last set.
    box.text = text::FillPlaceholders("[%s]\n%s", {text::GetTextPageTitle(state.m_nPage, l),
                                                   Label(G::kRestartNote)->text().toStdString()});
    box.picture = 0;
    box.okCaption = text::GetTextOk(l);
    box.width = 510;
    box.height = 160;
    dlg->ShowMessageBox(box);
}

}  // namespace zt::ui
