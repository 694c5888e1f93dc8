#pragma once
#include <QWidget>

namespace zt::ui {

class CTovixDlg;

// Base of the seven wizard pages. A page is a child of the main window's page frame and reaches the main window
// as the parent of its parent.
class CPageDialog : public QWidget {
    Q_OBJECT
public:
    explicit CPageDialog(int nPage, QWidget* parent = nullptr);

    int PageNumber() const { return m_nPageNumber; }
    // The main window; only valid once the page has been created inside the page frame.
    CTovixDlg* GetMainDlg() const;
    // Re-lays out and re-localises the page in the main window's UI language.
    virtual void UpdateControlTexts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nPageNumber;
};

}  // namespace zt::ui
