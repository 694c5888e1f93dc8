#pragma once
// Screenshots of the window tests, and what a test can check on one.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace zt::test {

// shot as an image, also saved as <name>.png in $ZT_SCREENSHOT_DIR when that is set.
inline QImage saveScreenshot(const QPixmap& shot, const QString& name) {
    const QString folder = QString::fromLocal8Bit(qgetenv("ZT_SCREENSHOT_DIR"));
    // The folder is made when the build is configured; a test run after it was cleared makes it again.
    if (!folder.isEmpty() && !(QDir().mkpath(folder) && shot.save(folder + "/" + name + ".png")))
        QTest::qFail(qPrintable("cannot save the screenshot " + name), __FILE__, __LINE__);
    return shot.toImage();
}

// The picture of w as it shows now, saved as above.
inline QImage saveScreenshot(QWidget& w, const QString& name) { return saveScreenshot(w.grab(), name); }

// True when the picture of top shows more than one colour where child lies: the child is painted, not only the
// background behind it.
inline bool isPainted(const QImage& shot, const QWidget& top, const QWidget& child) {
    const QRect area = QRect(child.mapTo(&top, QPoint(0, 0)), child.size()).intersected(shot.rect());
    if (area.isEmpty() || !child.isVisibleTo(&top)) return false;
    const QRgb first = shot.pixel(area.topLeft());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shot.pixel(x, y) != first) return true;
    return false;
}

// The screenshot languages and their file-name tags.
struct ScreenshotLanguage {
    int language;
    const char* tag;
};
inline constexpr ScreenshotLanguage kScreenshotLanguages[] = {{0, "en"}, {2, "de"}, {4, "ja"}, {8, "ru"}};

}  // namespace zt::test
