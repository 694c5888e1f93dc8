#pragma once
// The window-less controls of the settings list's cells. The list draws each one in its cell and hands the input
// of the one active cell to it; a cell keeps its value as text, which the list mirrors in the item text.
#include <functional>

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>

#include "core/settings/cell_models.h"

class QPainter;
class QWidget;

namespace zt::ui {

class CConfigListCtrl;
class CListCtrlCellWnd;
class CPopUpScrollList;

// Style bits: the same values in a class's style and in a cell's own style.
enum CellStyle : unsigned {
    kStyleActiveFont = 0x01,
    kStyleActiveRect = 0x02,
    kStyleActiveSunken = 0x04,
    kStyleDisabled = 0x08,
    kStyleRight = 0x10,
    kStyleCenter = 0x20,
    kStyleInactiveRect = 0x40,
    kStyleInactiveSunken = 0x80,
};

// Keys the cells understand (Qt key codes).
class CCellCtrl {
  public:
    CCellCtrl() = default;
    CCellCtrl(const CCellCtrl&) = delete;
    CCellCtrl& operator=(const CCellCtrl&) = delete;
    virtual ~CCellCtrl() = default;

    virtual void Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text);
    virtual void ResetHover() { m_bHover = false; }
    virtual QRect GetRect() const = 0;
    virtual QRect GetRepaintRect() const { return GetRect(); }
    virtual void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) = 0;
    virtual int GetPreferredWidth() const = 0;
    virtual void Deactivate() { m_bActive = false; }
    virtual void Activate() { m_bActive = true; }
    virtual void RecalcLayout() {}
    virtual void SetRect(const QRect&) {}
    virtual void SetActiveRect(const QRect&) {}
    // The input handlers return true when the list is to go on with its own handling.
    virtual bool OnChar(const QString&) { return true; }
    virtual bool OnKeyDown(int) { return true; }
    virtual bool OnKeyUp(int) { return true; }
    virtual bool OnLButtonDown(QPoint) {
        Activate();
        return true;
    }
    virtual bool OnLButtonUp(QPoint) { return true; }
    virtual bool OnTimer(int) { return true; }
    virtual bool OnVScroll() { return true; }
    virtual bool OnHScroll() { return true; }
    virtual bool OnMouseWheel(int) { return true; }
    virtual bool OnMouseMove(QPoint) { return true; }
    virtual bool OnRButtonDown(QPoint) { return true; }
    virtual bool OnCommand(int) { return true; }
    virtual void OnKillFocus(QWidget*) {}
    virtual void OnSetFocus() {}
    virtual void OnClickActivate(QPoint) {}
    virtual void OnPopupNotify(int, int) {}
    virtual unsigned GetStyle() const = 0;  // class style | own style
    // The style every cell of the class shares; both return the new class style.
    virtual unsigned AddClassStyle(unsigned b) = 0;
    virtual unsigned RemoveClassStyle(unsigned b) = 0;
    virtual void OnThemeChanged() {}

    QString GetText() const { return m_strText; }
    void AddStyle(unsigned b) { m_dwStyle |= b; }
    void RemoveStyle(unsigned b) { m_dwStyle &= ~b; }
    unsigned OwnStyle() const { return m_dwStyle; }
    bool IsDisabled() const { return (m_pbListEnabled && !*m_pbListEnabled) || (m_dwStyle & kStyleDisabled); }
    bool IsActive() const { return m_bActive; }
    // Qt alignment of the cell's own style: centre wins over right.
    Qt::Alignment GetTextAlign() const;
    QFont SelectFont() const;
    void DrawFrame(QPainter& p, const QRect& rc) const;
    CConfigListCtrl* GetListWnd() const { return m_pList; }

  protected:
    void InvalidateInList(const QRect& rc) const;

    QString m_strText;
    CConfigListCtrl* m_pList = nullptr;
    bool m_bActive = false;
    bool m_bHover = false;
    unsigned m_dwStyle = 0;
    QFont m_font;
    QFont m_fontActive;
    const bool* m_pbListEnabled = nullptr;
};

// A cell with a clickable rectangle.
class CCellButton : public virtual CCellCtrl {
  public:
    void ResetHover() override;
    bool OnLButtonDown(QPoint point) override;
    virtual void TrackHover(QPoint point);
    virtual bool OnClick(QPoint point) = 0;
    virtual void OnEnterKey() {}
    virtual void OnEscapeKey() {}

  protected:
    QRect m_rcButton;  // empty: nothing to click
    bool m_bHot = false;
};

// The style every cell of class Cell shares, beside each cell's own: one class style per cell class, starting
// as kInitial.
template <typename Cell, typename Base, unsigned kInitial = 0>
class CellClassStyle : public Base {
  public:
    using Base::Base;
    unsigned GetStyle() const override { return s_dwClassStyle | this->m_dwStyle; }
    unsigned AddClassStyle(unsigned b) override { return s_dwClassStyle |= b; }
    unsigned RemoveClassStyle(unsigned b) override { return s_dwClassStyle &= ~b; }

    static inline unsigned s_dwClassStyle = kInitial;
};

// Framed cells draw sunken, active or not.
constexpr unsigned kStyleSunken = kStyleInactiveSunken | kStyleActiveSunken;

// Enable/Disable check box: text "0" or "1" (plus the label of the single form).
class CCellCheckBox : public CellClassStyle<CCellCheckBox, CCellButton> {
  public:
    CCellCheckBox() { m_dwStyle = kStyleCenter; }
    void Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) override;
    QRect GetRect() const override { return m_rcButton; }
    QRect GetRepaintRect() const override { return m_rcCell; }
    void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) override;
    int GetPreferredWidth() const override;
    bool OnClick(QPoint point) override;
    void OnEnterKey() override;

    bool GetCheck() const;
    void SetCheck(bool b);
    void SetLeftText(const QString& s) { m_strLeft = s; }
    void SetRightText(const QString& s) { m_strRight = s; }
    QString GetLeftText() const { return m_strLeft; }
    QString GetRightText() const { return m_strRight; }
    QString GetLabel() const;
    // The clickable rectangle of the last drawing.
    QRect ButtonRect() const { return m_rcButton; }

  private:
    QRect m_rcCell;
    QString m_strLeft;
    QString m_strRight;
};

// A cell with a drop button that opens a pop-up window below (or above) it.
class CCellDropDown : public CCellButton {
  public:
    CCellDropDown();
    QRect GetRect() const override { return m_rcText; }
    int GetPreferredWidth() const override { return m_nButtonWidth; }
    void Deactivate() override;
    void RecalcLayout() override { ClosePopup(); }
    void SetRect(const QRect& rc) override;
    void SetActiveRect(const QRect& rc) override;
    bool OnKeyDown(int key) override;
    bool OnLButtonDown(QPoint point) override;
    bool OnLButtonUp(QPoint point) override;
    bool OnVScroll() override;
    bool OnHScroll() override;
    void OnKillFocus(QWidget* pNewWnd) override;
    void OnPopupNotify(int wParam, int lParam) override;
    bool OnClick(QPoint point) override { return OnButtonClick(point); }
    void OnEnterKey() override;
    void OnEscapeKey() override;

    virtual void SyncPopup() = 0;
    virtual QRect GetPopupRect(bool bBelow) const = 0;
    virtual void SelectFromPopup(int nIndex) = 0;
    virtual void OnPopupUpdate(int) {}

    bool IsDroppedDown() const { return m_bDroppedDown; }
    bool IsButtonHidden() const { return m_bButtonHidden; }
    CListCtrlCellWnd* Popup() const { return m_pPopup; }
    // The drop button's pressed look follows the left button over it; point in list coordinates.
    void TrackPressed(QPoint point);
    // The pop-up closed on its own (a click outside it): the cell forgets that it was open.
    void PopupClosedOutside();

  protected:
    bool OnButtonClick(QPoint point);
    void EndPopup();
    void ClosePopup();
    void DrawButton(QPainter& p, const QRect& rcCell) const;
    void RecalcTextRect();
    void SetDroppedDown(bool b);

    CListCtrlCellWnd* m_pPopup = nullptr;
    bool m_bClickAnywhere = false;
    bool m_bSharedPressed = false;
    QRect m_rcDrop;
    QRect m_rcCell;
    QRect m_rcText;
    int m_nButtonWidth;
    mutable bool m_bButtonHidden = false;
    bool m_bDroppedDown = false;

    static bool s_bPressed;  // one pressed look for every drop button of the program
};

// A choice among text items shown in a pop-up list.
class CCellComboBox : public CellClassStyle<CCellComboBox, CCellDropDown, kStyleSunken> {
  public:
    CCellComboBox();
    ~CCellComboBox() override;
    void Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) override;
    void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) override;
    int GetPreferredWidth() const override;
    bool OnMouseMove(QPoint point) override;
    void SyncPopup() override;
    QRect GetPopupRect(bool bBelow) const override;
    void SelectFromPopup(int nIndex) override;

    bool SetCurSel(int n);
    int GetCurSel() const { return m_model.GetCurSel(); }
    bool InsertString(int n, const QString& s);
    bool DeleteString(int n);
    int GetCount() const { return m_model.Count(); }
    QString GetItem(int n) const;
    // The items joined with "\n".
    QString ItemsText() const;
    int MaxVisible() const { return m_nMaxVisible; }
    // Draws one item, fitted into rc and centred in its height.
    void DrawItemText(QPainter& p, const QRect& rc, const QString& text, bool bHighlight, bool bDisabled) const;
    // The height of a row of the pop-up list: the item's line with two pixels above and below.
    int PopupRowHeight() const;
    CPopUpScrollList* PopupList() const;

  private:
    void syncText();
    int m_nMaxVisible = 6;
    settings::ComboModel m_model;
};

// A button drawn in a cell: its text on a raised face, or its picture when the text is empty.
class CCellPushButton : public CellClassStyle<CCellPushButton, CCellButton> {
  public:
    // Without a receiver a click only activates the cell.
    explicit CCellPushButton(std::function<void()> onClick = {}) : m_onClick(std::move(onClick)) {
        m_dwStyle = kStyleCenter;
    }
    QRect GetRect() const override { return m_rcButton; }
    QRect GetRepaintRect() const override { return m_rcCell; }
    void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) override;
    int GetPreferredWidth() const override;
    bool OnLButtonDown(QPoint point) override;
    bool OnLButtonUp(QPoint point) override;
    bool OnClick(QPoint point) override;
    void OnEnterKey() override;
    CCellPushButton* SetBitmapId(int nId) {
        m_nBitmapId = nId;
        return this;
    }
    int GetBitmapId() const { return m_nBitmapId; }
    static constexpr int kInfoBitmap = 188;  // the information picture

  private:
    QRect m_rcCell;
    std::function<void()> m_onClick;
    int m_nBitmapId = 0;
};

// A single-line text editor drawn in a cell.
class CCellEdit : public CellClassStyle<CCellEdit, CCellCtrl, kStyleSunken> {
  public:
    void Initialize(CConfigListCtrl* pList, const bool* pbListEnabled, const QString& text) override;
    QRect GetRect() const override { return m_rcText; }
    void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) override;
    int GetPreferredWidth() const override;
    void Deactivate() override;
    bool OnChar(const QString& text) override;
    bool OnKeyDown(int key) override;
    bool OnLButtonDown(QPoint point) override;
    void OnKillFocus(QWidget*) override;

    int Caret() const { return m_nCaret; }
    // The selection as [start, end); empty without one.
    void GetSel(int& nStart, int& nEnd) const;
    void SelectAll();
    void Undo();
    void Copy() const;
    void Cut();
    void Paste();
    void Clear();

  private:
    void deleteSelection();
    QRect m_rcText;
    int m_nCaret = 0;
    int m_nAnchor = -1;
    QString m_strUndo;
};

// An integer shown right-aligned with up and down arrows.
class CCellSpinCtrl : public CellClassStyle<CCellSpinCtrl, CCellCtrl, kStyleSunken> {
  public:
    QRect GetRect() const override { return m_rcText; }
    void Draw(QPainter& p, const QRect& rcCell, bool bRowSelected) override;
    int GetPreferredWidth() const override;
    bool OnKeyDown(int key) override;
    bool OnLButtonDown(QPoint point) override;
    bool OnLButtonUp(QPoint point) override;
    bool OnTimer(int) override;

    virtual void Increment();
    virtual void Decrement();
    int GetPos() const { return m_nPos; }
    void SetPos(int n);
    void SetRange(int nMin, int nMax) {
        m_nMin = nMin;
        m_nMax = nMax;
    }

  private:
    int m_nPos = 0, m_nMin = 0, m_nMax = 0;
    QRect m_rcUp, m_rcDown, m_rcText;
    bool m_bUpPressed = false, m_bDownPressed = false;
};

}  // namespace zt::ui
