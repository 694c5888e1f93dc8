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
