// The device picture control and the program's own pictures: the key colour is left out everywhere, the
// background is painted in its own size, the picture families per product, and a sheet of every family.
#include <QPainter>
#include <QtTest>

#include "core/device/product_catalogue.h"
#include "tests/ui/fake_dialog_host.h"
#include "tests/ui/window_test.h"
#include "ui/dialogs/dialog_style.h"
#include "ui/dialogs/my_static.h"
#include "ui/pictures/baked_pictures.h"
#include "ui/pictures/product_pictures.h"
#include "ui/pictures/start_picture.h"
#include "ui/pictures/window_pictures.h"
#include "ui/support/edged_label.h"

using namespace zt;
using ui::PictureFamily;

// Renders controls and pictures to images and compares single pixels, or the whole image, with a
// known colour or a second picture made another way. The tests share no members: each builds its
// own widgets and pixmaps, so they can run in any order. A slot ending in _data fills a table, and
// the slot of the same name without that ending runs once per row. Declaring the metatype lets a
// PictureFamily be a column of such a table.
Q_DECLARE_METATYPE(PictureFamily)

namespace {

// A new QPixmap has undefined contents, so the fill must come before any use.
QPixmap filled(QSize size, const QColor& colour) {
    QPixmap pm(size);
    pm.fill(colour);
    return pm;
}

// Only alpha 255 counts. Half-transparent pixels, such as softened edges, are left out, so the
// result never overstates the solid area.
int opaquePixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    return n;
}

}  // namespace

class TestPictures : public QObject {
    Q_OBJECT

  private slots:
    // Three nested sizes make each layer visible on its own: a 20-pixel picture on a 30-pixel
    // background in a 40-pixel control. The colours differ per layer, so one sampled pixel tells
    // which layer painted it.
    void pictureLosesItsKeyColourAndSitsOnItsBackground() {
        QWidget parent;
        parent.resize(60, 60);
        // Blue shows wherever the control paints nothing.
        ui::SetBackgroundColour(parent, Qt::blue);
        ui::CMyStatic control(&parent);
        control.setGeometry(0, 0, 40, 40);
        control.m_bmpBackground = filled(QSize(30, 30), Qt::red);
        QPixmap picture = filled(QSize(20, 20), Qt::white);
        {
            // The painter lives in its own block so that it has finished with the pixmap before
            // setPixmap takes it.
            QPainter p(&picture);
            p.fillRect(5, 5, 10, 10, Qt::black);
            p.fillRect(10, 10, 1, 1, Qt::white);  // white inside the product goes too
        }
        control.setPixmap(picture);
        parent.show();
        const QImage shot = parent.grab().toImage();
        // The corner belongs to the picture's white border, which must vanish and let the red
        // background through.
        QCOMPARE(shot.pixelColor(0, 0), QColor(Qt::red));
        // This is the single white pixel set inside the black square, which covers 5 to 14 each
        // way. Removal goes by colour, not by whether the pixel touches the border.
        QCOMPARE(shot.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(7, 7), QColor(Qt::black));
        // 25 lies past the picture's 20 pixels but within the background's 30.
        QCOMPARE(shot.pixelColor(25, 25), QColor(Qt::red));  // background beyond the picture
        // 35 lies past the background's 30 pixels but within the control's 40, so the parent's
        // blue must remain.
        QCOMPARE(shot.pixelColor(35, 35), QColor(Qt::blue));  // not stretched to the control
    }

    // The background belongs to the picture: with m_bmpBackground set but no pixmap, the red must
    // not appear, and the parent's blue shows through the empty label.
    void withoutAPictureTheControlPaintsAsALabel() {
        QWidget parent;
        parent.resize(40, 40);
        ui::SetBackgroundColour(parent, Qt::blue);
        ui::CMyStatic control(&parent);
        control.setGeometry(0, 0, 40, 40);
        control.m_bmpBackground = filled(QSize(40, 40), Qt::red);
        parent.show();
        QCOMPARE(parent.grab().toImage().pixelColor(20, 20), QColor(Qt::blue));
    }

    // The outer pixels share one colour and the middle one differs by a single step of blue, so
    // any tolerance in the match would remove all three.
    void onlyTheExactKeyColourGoes() {
        QImage image(3, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(10, 20, 30));
        image.setPixel(1, 0, qRgb(10, 20, 31));
        image.setPixel(2, 0, qRgb(10, 20, 30));
        const QImage keyed = ui::CMyStatic::WithoutKeyColour(image);
        QCOMPARE(qAlpha(keyed.pixel(0, 0)), 0);
        // qRgb yields alpha 255, so this also checks that the neighbouring colour stays fully
        // opaque.
        QCOMPARE(keyed.pixel(1, 0), qRgb(10, 20, 31));
        QCOMPARE(qAlpha(keyed.pixel(2, 0)), 0);
    }

    void familyPerProduct_data() {
        QTest::addColumn<int>("productId");
        QTest::addColumn<PictureFamily>("family");
        QTest::newRow("action camera") << 0x3020 << PictureFamily::ActionCamera;
        QTest::newRow("first camera") << 0x3010 << PictureFamily::ActionCamera;
        QTest::newRow("camera headset") << 0x5510 << PictureFamily::CameraHeadset;
        QTest::newRow("camera headset 0x3060") << 0x3060 << PictureFamily::CameraHeadset;
        QTest::newRow("CAN unit") << 0x5345 << PictureFamily::CanUnit;
        QTest::newRow("earpiece") << 0x2010 << PictureFamily::Earpiece;
        QTest::newRow("compact unit") << 0x4D10 << PictureFamily::CompactUnit;
        QTest::newRow("helmet headset") << 0x6000 << PictureFamily::HelmetHeadset;
        // An id of 0 names no product and must still give a family, the same one as the helmet
        // headset row above.
        QTest::newRow("unknown") << 0 << PictureFamily::HelmetHeadset;
    }
    void familyPerProduct() {
        QFETCH(int, productId);
        QFETCH(PictureFamily, family);
        QCOMPARE(ui::PictureFamilyOf(productId), family);
    }

    // For these two bitmap numbers the product id has no say: 0x4D10 is passed, yet the result
    // equals the plain logo or warning picture of the same size.
    void bitmapIdsOfTheFixedPictures() {
        const QSize size(58, 40);
        QCOMPARE(ui::ProductPicture(ui::kBitmapMakerLogo, 0x4D10, size).toImage(),
                 ui::MakerLogoPicture(size).toImage());
        QCOMPARE(ui::ProductPicture(ui::kBitmapWarning, 0x4D10, size).toImage(), ui::WarningPicture(size).toImage());
        // The corner pixel is opaque orange, so the warning picture fills its ground instead of
        // leaving it transparent.
        QCOMPARE(ui::WarningPicture().toImage().pixelColor(0, 0), QColor(255, 142, 0));
    }

    // The window's page frame and status frame look as the style's box and sunken panel of one pixel look, with
    // and without a picture in them, on any ground.
    void edgedLabelsLookAsTheStylesFrames_data() {
        QTest::addColumn<bool>("sunken");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QColor>("ground");
        QTest::addColumn<bool>("picture");
        // Both edges run through the same three cases, which gives six rows. addRow formats the
        // edge into the row's name, so a failure tells which frame it was.
        for (const bool sunken : {false, true}) {
            const char* edge = sunken ? "panel" : "box";
            QTest::addRow("%s, page frame", edge) << sunken << QSize(555, 310) << QColor(Qt::white) << true;
            QTest::addRow("%s, status line", edge) << sunken << QSize(544, 68) << QColor(180, 210, 255) << false;
            // With a one-pixel frame on each side, 3 by 3 leaves a single pixel of ground inside,
            // the smallest size where frame and ground both show.
            QTest::addRow("%s, smallest", edge) << sunken << QSize(3, 3) << QColor(Qt::white) << false;
        }
    }
    void edgedLabelsLookAsTheStylesFrames() {
        QFETCH(bool, sunken);
        QFETCH(QSize, size);
        QFETCH(QColor, ground);
        QFETCH(bool, picture);
        // A plain QLabel whose frame the style draws serves as the reference.
        QLabel reference;
        reference.setFrameShape(sunken ? QFrame::Panel : QFrame::Box);
        if (sunken) reference.setFrameShadow(QFrame::Sunken);
        ui::CEdgedLabel label(sunken ? ui::CEdgedLabel::Edge::SunkenPanel : ui::CEdgedLabel::Edge::Box, nullptr);
        // Both labels go through the same setup, so a difference in the images can only come from
        // the label class. The cast gives the list a single element type.
        for (QLabel* l : {&reference, static_cast<QLabel*>(&label)}) {
            l->resize(size);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, ground);
            pal.setColor(QPalette::WindowText, Qt::black);
            l->setPalette(pal);
            l->setAutoFillBackground(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (picture) {
                // Half the label's size, placed at the top left, leaves frame, picture and bare
                // ground all in view.
                QPixmap pm(size / 2);
                pm.fill(QColor(200, 40, 40));
                l->setPixmap(pm);
            }
        }
        // Equal inner rectangles mean that the frame takes the same room, so text and pictures
        // start at the same point. Comparing this first separates a wrong frame width from a wrong
        // colour.
        QCOMPARE(label.contentsRect(), reference.contentsRect());
        QCOMPARE(label.grab().toImage(), reference.grab().toImage());
    }

    // The window's icon is the maker's logo, at its own size and scaled down for smaller places.
    void theApplicationIconIsTheMakersLogo() {
        const QIcon icon = ui::applicationIcon();
        QVERIFY(!icon.isNull());
        // The icon holds one pixmap only, so the smaller sizes below are scaled from it by QIcon.
        // The reference icon is built the same way to get the same scaling.
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(64, 64)});
        const QIcon reference(ui::MakerLogoPicture(QSize(64, 64)));
        for (const QSize size : {QSize(64, 64), QSize(32, 32), QSize(16, 16)}) {
            QCOMPARE(icon.actualSize(size), size);
            QCOMPARE(icon.pixmap(size).toImage(), reference.pixmap(size).toImage());
        }
    }

    // Each picture the program was built with is what the drawing code makes now, pixel for pixel and in the same
    // pixel format, and it is what the window is given for those arguments: a change to the drawing cannot hide
    // behind pictures made before it. Other arguments are drawn.
    void builtInPicturesAreWhatTheDrawingMakes() {
        // With an empty table the loop below would check nothing and still pass.
        QVERIFY(!ui::bakedPictures().empty());
        for (const ui::BakedPicture& baked : ui::bakedPictures()) {
            const QByteArray name(baked.name);
            const QSize size(baked.width, baked.height);
            // The name decides below which drawing function is called. A picture under a new name
            // must be added here and to those choices, or it would be compared with the wrong
            // drawing.
            QVERIFY2(name == "start" || name == "device" || name == "no-device", baked.name);
            const bool start = name == "start";
            // The draw functions give the reference. Only the start picture takes the detail; a
            // device picture depends on its name and size.
            const QImage drawn = start ? ui::drawStartPicture(size, baked.detail).toImage()
                                       : ui::drawDevicePicture(name == "device", size).toImage();
            QCOMPARE(ui::bakedImage(baked), drawn);
            // These are the functions the window uses, called with the very arguments the picture
            // was built for.
            const QPixmap shown =
                start ? ui::startPicture(size, baked.detail) : ui::devicePicture(name == "device", size);
            QCOMPARE(shown.toImage(), drawn);
            // One pixel more each way is not built in, and is drawn at its own size.
            const QSize other = size + QSize(1, 1);
            // This relies on no two built-in pictures of the same name and detail being exactly
            // one pixel apart in both directions. Adding such a pair would fail here although the
            // lookup is right.
            QCOMPARE(ui::findBakedPicture(baked.name, other, baked.detail), nullptr);
            const QImage otherShown = start ? ui::startPicture(other, baked.detail).toImage()
                                            : ui::devicePicture(name == "device", other).toImage();
            QCOMPARE(otherShown, start ? ui::drawStartPicture(other, baked.detail).toImage()
                                       : ui::drawDevicePicture(name == "device", other).toImage());
        }
    }

    // The headset of the welcome page and of the header is drawn with a thick outline: the whole stroke lies
    // inside the picture, so the ear cups are closed at the bottom as at the top, not cut flat by the picture's
    // foot, and they still reach down to it. Sizes from the header's to the welcome page's.
    void theHeadsetsOutlineLiesInsideThePicture_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("recognized");
        QTest::newRow("header, no device") << QSize(58, 40) << false;
        QTest::newRow("header") << QSize(58, 40) << true;
        QTest::newRow("smallest") << QSize(32, 20) << true;
        QTest::newRow("welcome page") << QSize(178, 143) << true;
        QTest::newRow("odd size") << QSize(91, 73) << false;
    }
    // Every pixel that is not fully transparent counts, even a faint softened one. None may lie in
    // the outermost row or column, and the lowest must still come close to the foot.
    void theHeadsetsOutlineLiesInsideThePicture() {
        QFETCH(QSize, size);
        QFETCH(bool, recognized);
        const QImage picture = ui::drawDevicePicture(recognized, size).toImage();
        QCOMPARE(picture.size(), size);
        const int w = picture.width(), h = picture.height();
        // Starting at -1 makes an empty picture fail the last check instead of passing for want of
        // pixels.
        int lowest = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (qAlpha(picture.pixel(x, y)) != 0) {
                    lowest = std::max(lowest, y);
                    const bool onTheEdge = y == 0 || y == h - 1 || x == 0 || x == w - 1;
                    QVERIFY2(!onTheEdge, qPrintable(QStringLiteral("drawn at the edge, %1,%2").arg(x).arg(y)));
                }
        // For a height of 40 the lowest drawn row must be 37 or later, while the edge check rules
        // out row 39, so the outline has to end in row 37 or 38.
        QVERIFY2(lowest >= h - 3, qPrintable(QString::number(lowest)));
    }

    void devicePictureFollowsThePictureTable() {
        const QSize size(58, 40);
        // An id without an entry in the table falls back to the maker's logo.
        QCOMPARE(ui::DevicePictureOf(0x9999, size).toImage(), ui::MakerLogoPicture(size).toImage());
        QCOMPARE(ui::DevicePictureOf(0x3020, size).toImage(),
                 ui::DrawPicture(PictureFamily::ActionCamera, QStringLiteral("JORVA"), size).toImage());
    }

    void productPicturesAreTransparentAroundAndCarryTheName() {
        const QSize size(58, 40);
        const QImage a = ui::ProductPicture(178, 0x4D10, size).toImage();
        QCOMPARE(a.size(), size);
        QCOMPARE(qAlpha(a.pixel(0, 0)), 0);
        // At 58 by 40 this asks for more than 116 solid pixels, a twentieth of the area, so a
        // picture that is almost blank fails.
        QVERIFY(opaquePixels(a) > size.width() * size.height() / 20);
        // Same family, another name: the pictures differ only by the name along the foot.
        const QImage b = ui::ProductPicture(195, 0x4D15, size).toImage();
        QVERIFY(a != b);
        // Only the upper half, rows 0 to 19, is compared, because the names stand along the foot
        // and must differ.
        QCOMPARE(a.copy(0, 0, size.width(), size.height() / 2), b.copy(0, 0, size.width(), size.height() / 2));
    }

    // Each row samples a spot well inside one area of a flag, away from borders where softened
    // edges would mix two colours.
    void flagsCarryWhatSetsThemApart_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QPointF>("at");  // a point of the flag, as fractions of its width and height
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Czech wedge") << 11 << QPointF(0.15, 0.5) << QColor(17, 69, 126);
        QTest::newRow("Czech white") << 11 << QPointF(0.8, 0.25) << QColor(Qt::white);
        QTest::newRow("Czech red") << 11 << QPointF(0.8, 0.75) << QColor(215, 20, 26);
        QTest::newRow("Finnish cross") << 10 << QPointF(0.36, 0.5) << QColor(0, 53, 128);
        QTest::newRow("Finnish field") << 10 << QPointF(0.8, 0.15) << QColor(Qt::white);
        QTest::newRow("Chinese star") << 9 << QPointF(5.0 / 30, 5.0 / 20) << QColor(255, 222, 0);
        QTest::newRow("Chinese field") << 9 << QPointF(0.7, 0.7) << QColor(238, 28, 37);
        // On the 40-pixel height used below, this row and the next sample pixel rows 16 and 24, on
        // either side of the middle.
        QTest::newRow("Polish white half") << 12 << QPointF(0.5, 0.4) << QColor(Qt::white);
        QTest::newRow("Polish red half") << 12 << QPointF(0.5, 0.6) << QColor(220, 20, 60);
        QTest::newRow("Japanese disc") << 4 << QPointF(0.5, 0.5) << QColor(188, 0, 45);
    }
    void flagsCarryWhatSetsThemApart() {
        QFETCH(int, language);
        QFETCH(QPointF, at);
        QFETCH(QColor, colour);
        const QSize size(60, 40);
        const QImage flag = ui::languageFlagPicture(language, size).toImage();
        // Fractions are cut to whole pixels: the Finnish cross at 0.36 of 60 is 21.6 and samples
        // column 21.
        QCOMPARE(flag.pixelColor(int(at.x() * size.width()), int(at.y() * size.height())), colour);
    }

    // Equal cache keys mean that both pixmaps share the same data. Comparing pixels would not do,
    // since a picture drawn twice looks the same.
    void picturesAreDrawnOncePerSize() {
        const QPixmap a = ui::titleBandPicture(QSize(200, 100));
        QCOMPARE(ui::titleBandPicture(QSize(200, 100)).cacheKey(), a.cacheKey());
        QVERIFY(ui::titleBandPicture(QSize(201, 100)).cacheKey() != a.cacheKey());
        const QPixmap p = ui::DevicePictureOf(0x3020, QSize(58, 40));
        QCOMPARE(ui::DevicePictureOf(0x3020, QSize(58, 40)).cacheKey(), p.cacheKey());
    }

    void sheetOfEveryFamily() {
        const int ids[] = {0x4D10, 0x2010, 0x3020, 0x5510, 0x5345, 0x6000};
        const QSize cell(116, 80);
        QWidget sheet;
        // Four columns by two rows give eight cells: the logo, the warning picture and the six
        // ids. Another id needs a larger sheet, or its cell falls outside it.
        sheet.resize(cell.width() * 4, cell.height() * 2);
        QPixmap back(sheet.size());
        {
            QPainter p(&back);
            ui::PaintWindowBackground(p, sheet.size());
        }
        QPalette pal = sheet.palette();
        pal.setBrush(QPalette::Window, back);
        sheet.setPalette(pal);
        sheet.setAutoFillBackground(true);
        int n = 0;
        // Cells fill row by row from the running count: the seventh picture has n = 6 and goes to
        // column 2, row 1, at 232,80. The sheet owns the controls as their parent.
        const auto add = [&](const QPixmap& pm) {
            auto* c = new ui::CMyStatic(&sheet);
            const QRect r(QPoint((n % 4) * cell.width(), (n / 4) * cell.height()), cell);
            c->setGeometry(r);
            // Each control gets the piece of the background that lies under its own cell, so the
            // places where the key colour is removed join the sheet without a seam.
            c->m_bmpBackground = back.copy(r);
            c->setPixmap(pm);
            ++n;
        };
        add(ui::MakerLogoPicture(QSize(64, 64)));
        add(ui::WarningPicture(QSize(64, 64)));
        for (int id : ids) add(ui::ProductPicture(0, id, cell));
        sheet.show();
        const QImage shot = test::saveScreenshot(sheet, QStringLiteral("product-pictures"));
        const auto cells = sheet.findChildren<ui::CMyStatic*>();
        // Makes sure that the loop below sees each control that was added, not merely some of
        // them.
        QCOMPARE(int(cells.size()), n);
        for (ui::CMyStatic* c : cells) {
            QVERIFY(!c->pixmap().isNull());
            QVERIFY(test::isPainted(shot, sheet, *c));
        }
    }
};

ZT_WINDOW_TEST(TestPictures)
#include "tst_pictures.moc"
