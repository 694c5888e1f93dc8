#pragma once
#include <QWidget>

namespace zt::ui {

class CTovixDlg;

// Base of the seven wizard pages. A page is a child of the main window's page frame; it is given the main window
// it belongs to.
class CPageDialog : public QWidget {
    Q_OBJECT
  public:
    CPageDialog(int nPage, CTovixDlg& mainDlg);

    int PageNumber() const { return m_nPageNumber; }
    // The main window that owns the page.
    CTovixDlg* GetMainDlg() const { return &m_mainDlg; }
    // Re-lays out and re-localises the page in the main window's UI language.
    virtual void UpdateControlTexts();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    CTovixDlg& m_mainDlg;
    int m_nPageNumber;
};

}  // namespace zt::ui
