#pragma once
// The program's own pictures, drawn at run time.
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace zt::ui {

QIcon applicationIcon();
QPixmap backgroundPicture(QSize size);
QPixmap pageFramePicture(QSize size);
// The flag of UI language nLanguage (0..12).
QPixmap languageFlagPicture(int nLanguage, QSize size);
// A headset outline; grey when no device is recognised.
QPixmap devicePicture(bool recognized, QSize size);

}  // namespace zt::ui

namespace zt::ui {
// The welcome page's start picture: a headset and the invitation to connect it.
QPixmap startPicture(QSize size);
}  // namespace zt::ui
