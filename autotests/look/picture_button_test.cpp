#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/look/transparent_key.h"
#include "app/shell/shape.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;
using velarin::PictureButton;

namespace {

const QColor kKey(128, 128, 0);  // olive, as the standard strips use
const QColor kNormal(200, 0, 0);  // ink of the normal cell
const QColor kDisabled(0, 0, 200);  // ink of the disabled cell
const QColor kCorner(0, 160, 0);  // a top-left pixel that is not the key
const QColor kBlack(0, 0, 0);

// A two-cell strip of 10 x 10 cells: key colour all round a 4 x 4 square
// in the middle of each cell, and one non-key pixel in the top-left
// corner. Keyed ahead, as the build keys the program's own pictures, it
// also has a black pixel beside that one, which keying the strip again
// would take for its key.
QPixmap twoCellStrip(bool keyedAhead = false)
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter painter(&image);
    painter.fillRect(3, 3, 4, 4, kNormal);
    painter.fillRect(13, 3, 4, 4, kDisabled);
    painter.end();
    image.setPixelColor(0, 0, kCorner);
    if (!keyedAhead)
        return QPixmap::fromImage(image);
    image.setPixelColor(1, 0, kBlack);
    return QPixmap::fromImage(velarin::withTransparentKey(image));
}

QColor pixelOf(QWidget &widget, int x, int y)
{
    return widget.grab().toImage().pixelColor(x, y);
}

QColor face(const QWidget &widget)
{
    return velarin::clBtnFace.resolve(widget.palette());
}

void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

}  // namespace

class PictureButtonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyColourShowsFace_data();
    void keyColourShowsFace();
    void pressedContentMovesOnePixel();
    void largerPictureCoversFrame();
    void pictureAndCaptionCentredTogether_data();
    void pictureAndCaptionCentredTogether();
    void defaultFrame_data();
    void defaultFrame();
    void defaultFrameRepaintsWhenFocusMoves();
    void focusedButtonDeleted();
    void focusOfARoundButtonFollowsItsShape();
};

// The 40 x 30 button centres the 10 x 10 cell at (15, 10).
void PictureButtonTest::keyColourShowsFace_data()
{
    QTest::addColumn<bool>("keyedAhead");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("cellPixel");
    QTest::addColumn<QString>("expected");  // "face" or a colour name

    for (const bool keyedAhead : {false, true}) {
        const char *strip = keyedAhead ? "keyed ahead" : "keyed by the button";
        QTest::addRow("%s: key pixel shows the face", strip) << keyedAhead << true << QPoint(9, 9) << u"face"_s;
        QTest::addRow("%s: bottom-left key pixel", strip) << keyedAhead << true << QPoint(0, 9) << u"face"_s;
        QTest::addRow("%s: non-key corner pixel kept", strip) << keyedAhead << true << QPoint(0, 0) << kCorner.name();
        if (keyedAhead)
            QTest::addRow("%s: black pixel kept", strip) << keyedAhead << true << QPoint(1, 0) << kBlack.name();
        QTest::addRow("%s: normal cell while enabled", strip) << keyedAhead << true << QPoint(5, 5) << kNormal.name();
        QTest::addRow("%s: disabled cell while disabled", strip)
            << keyedAhead << false << QPoint(5, 5) << kDisabled.name();
        QTest::addRow("%s: disabled cell keyed too", strip) << keyedAhead << false << QPoint(1, 8) << u"face"_s;
    }
}

void PictureButtonTest::keyColourShowsFace()
{
    QFETCH(bool, keyedAhead);
    QFETCH(bool, enabled);
    QFETCH(QPoint, cellPixel);
    QFETCH(QString, expected);

    PictureButton button;
    button.resize(40, 30);
    button.setGlyph(twoCellStrip(keyedAhead));
    button.setNumGlyphs(2);
    button.setEnabled(enabled);

    const QColor want = expected == u"face"_s ? face(button) : QColor(expected);
    const QPoint at = QPoint(15, 10) + cellPixel;
    QCOMPARE(pixelOf(button, at.x(), at.y()).name(), want.name());
}

void PictureButtonTest::pressedContentMovesOnePixel()
{
    QWidget window;
    auto *button = new PictureButton(&window);
    button->setGeometry(0, 0, 97, 25);
    button->setCaption(u"ГОТОВО"_s);
    button->setGlyph(twoCellStrip());
    button->setNumGlyphs(2);
    showActive(window);
    button->setFocus();

    // Both pictures focused, so only the press differs.
    const QImage up = button->grab().toImage();
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(48, 12));
    QVERIFY(button->isDown());
    const QImage down = button->grab().toImage();
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(48, 12));

    // Inside the focus rectangle, the pressed content is the released
    // content one pixel right and down.
    const QRect content(6, 6, 97 - 13, 25 - 13);
    bool differsInPlace = false;
    for (int y = content.top(); y <= content.bottom(); ++y) {
        for (int x = content.left(); x <= content.right(); ++x) {
            QCOMPARE(down.pixel(x + 1, y + 1), up.pixel(x, y));
            differsInPlace = differsInPlace || down.pixel(x, y) != up.pixel(x, y);
        }
    }
    QVERIFY(differsInPlace);
}

void PictureButtonTest::largerPictureCoversFrame()
{
    // 60 x 50 orange, magenta key in the bottom-left corner only.
    QImage picture(60, 50, QImage::Format_RGB32);
    picture.fill(QColor(255, 140, 0));
    picture.setPixelColor(0, 49, Qt::magenta);

    PictureButton button;
    button.resize(40, 30);
    button.setGlyph(QPixmap::fromImage(picture));
    const QImage shot = button.grab().toImage();

    // Centred and unscaled: it starts 10 pixels left of and above the
    // button, so every pixel of the button, frame included, is picture.
    for (const QPoint corner : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 29), QPoint(39, 29), QPoint(1, 1)})
        QCOMPARE(shot.pixelColor(corner).name(), QColor(255, 140, 0).name());
}

// The picture and caption form one block centred across the button, or
// with the picture above, centred down it. Measured from where the
// picture's red square and the caption's ink land.
void PictureButtonTest::pictureAndCaptionCentredTogether_data()
{
    QTest::addColumn<bool>("top");
    QTest::newRow("picture left of caption") << false;
    QTest::newRow("picture above caption") << true;
}

void PictureButtonTest::pictureAndCaptionCentredTogether()
{
    QFETCH(bool, top);
    PictureButton button;
    button.resize(120, 60);
    button.setCaption(u"ABCDEF"_s);
    button.setGlyph(twoCellStrip());
    button.setNumGlyphs(2);
    if (top)
        button.setGlyphLayout(PictureButton::GlyphLayout::GlyphTop);
    const QImage shot = button.grab().toImage();

    QRect red;
    QRect ink;
    for (int y = 3; y < 57; ++y) {
        for (int x = 3; x < 117; ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            if (pixel == kNormal)
                red |= QRect(x, y, 1, 1);
            else if (pixel != kCorner && qGray(pixel.rgb()) < 100)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QCOMPARE(red.size(), QSize(4, 4));
    QVERIFY(!ink.isEmpty());
    const QRect cell = red.adjusted(-3, -3, 3, 3);  // the 10 x 10 cell
    const int lineHeight = velarin::textCell(button.font()).height();
    if (!top) {
        // Caption 4 pixels right of the picture (its first letter may start
        // a pixel in), the pair centred across, the picture centred down.
        QVERIFY(ink.left() - (cell.right() + 1) >= 4 && ink.left() - (cell.right() + 1) <= 5);
        QVERIFY(qAbs(cell.left() - (119 - ink.right())) <= 2);
        QCOMPARE(cell.top(), (60 - 10) / 2);
    } else {
        // Caption below the picture; both centred across; the pair's line
        // boxes centred down.
        QVERIFY(qAbs((cell.left() + cell.right()) - (ink.left() + ink.right())) <= 2);
        QVERIFY(qAbs(cell.left() - (119 - cell.right())) <= 1);
        QCOMPARE(cell.top(), (60 - (10 + 4 + lineHeight)) / 2);
        QVERIFY(ink.top() >= cell.bottom() + 1 + 4);
    }
}

// A window with a text field and three buttons: `first` and `second` are
// default buttons, `plain` is not.
void PictureButtonTest::defaultFrame_data()
{
    QTest::addColumn<QString>("focusOn");
    QTest::addColumn<bool>("firstFramed");
    QTest::addColumn<bool>("secondFramed");
    QTest::addColumn<bool>("plainFramed");

    QTest::newRow("focus in a text field: all defaults") << u"field"_s << true << true << false;
    QTest::newRow("focus on a plain button") << u"plain"_s << false << false << true;
    QTest::newRow("focus on one default button") << u"second"_s << false << true << false;
}

void PictureButtonTest::defaultFrame()
{
    QFETCH(QString, focusOn);
    QFETCH(bool, firstFramed);
    QFETCH(bool, secondFramed);
    QFETCH(bool, plainFramed);

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    field->setObjectName(u"field"_s);
    layout->addWidget(field);
    QList<PictureButton *> buttons;
    for (const QString &name : {u"first"_s, u"second"_s, u"plain"_s}) {
        auto *button = new PictureButton(&window);
        button->setObjectName(name);
        button->setFixedSize(75, 25);
        button->setDefault(name != u"plain"_s);
        layout->addWidget(button);
        buttons.append(button);
    }
    showActive(window);
    window.findChild<QWidget *>(focusOn)->setFocus();

    const QList<bool> expected{firstFramed, secondFramed, plainFramed};
    for (int i = 0; i < buttons.size(); ++i) {
        PictureButton *button = buttons.at(i);
        QCOMPARE(button->showsDefaultFrame(), expected.at(i));
        // The frame is the outermost ring; without it the raised edge's
        // highlight is there.
        const QColor corner = pixelOf(*button, 0, 0);
        const QColor want = expected.at(i) ? QColor(Qt::black) : velarin::clBtnHighlight.resolve(button->palette());
        QCOMPARE(corner.name(), want.name());
    }
}

void PictureButtonTest::defaultFrameRepaintsWhenFocusMoves()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *field = new QLineEdit(&window);
    auto *defaultButton = new PictureButton(&window);
    defaultButton->setDefault(true);
    auto *other = new PictureButton(&window);
    layout->addWidget(field);
    layout->addWidget(defaultButton);
    layout->addWidget(other);
    showActive(window);
    field->setFocus();
    QVERIFY(defaultButton->showsDefaultFrame());

    // The default button is not itself losing or gaining the focus, yet
    // its frame must go: it has to be painted again.
    int paints = 0;
    struct PaintCounter : QObject
    {
        int *count;
        explicit PaintCounter(int *c) : count(c) { }
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++*count;
            return false;
        }
    } counter(&paints);
    QCoreApplication::processEvents();
    defaultButton->installEventFilter(&counter);
    other->setFocus();
    QVERIFY(!defaultButton->showsDefaultFrame());
    QTRY_VERIFY(paints > 0);
}

// A button deleted while it has the focus gives the focus up in Qt's own
// widget destructor, after its own part is gone: its focus handler must
// be gone by then too (the sanitized build stops on a handler that runs
// on the half-destroyed button). The default button left gets its frame
// back.
void PictureButtonTest::focusedButtonDeleted()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *remaining = new PictureButton(&window);
    auto *deleted = new PictureButton(&window);
    for (PictureButton *button : {remaining, deleted}) {
        button->setDefault(true);
        layout->addWidget(button);
    }
    showActive(window);
    deleted->setFocus();
    QVERIFY(!remaining->showsDefaultFrame());

    delete deleted;
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QVERIFY(remaining->showsDefaultFrame());
}

// A button cut to an ellipse shows its focus as a dotted ring round the
// ellipse, about 4 pixels inside it, black and white by turns; a focus
// rectangle would fall outside the ellipse.
void PictureButtonTest::focusOfARoundButtonFollowsItsShape()
{
    QWidget window;
    auto *button = new PictureButton(&window);
    auto *other = new PictureButton(&window);
    button->setGeometry(0, 0, 90, 70);
    other->setGeometry(0, 80, 75, 25);
    velarin::ShapeEllipse(button, 10, 6, 82, 64);  // well inside the bounds
    showActive(window);
    other->setFocus();
    const QImage unfocused = button->grab().toImage();
    button->setFocus();
    const QImage focused = button->grab().toImage();

    const QRegion shape = button->mask();
    const QPointF middle = QRectF(shape.boundingRect()).center();
    auto insideWithin = [&](QPoint p, double radius) {
        const int r = int(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy) {
            for (int dx = -r; dx <= r; ++dx) {
                if (dx * dx + dy * dy <= radius * radius && !shape.contains(p + QPoint(dx, dy)))
                    return false;
            }
        }
        return true;
    };
    constexpr int kSectors = 16;
    QList<int> ringPixelsPerSector(kSectors, 0);
    int black = 0;
    int white = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            if (focused.pixel(x, y) == unfocused.pixel(x, y) || !shape.contains(QPoint(x, y)))
                continue;
            const QPoint p(x, y);
            // The ring keeps clear of the edge but hugs it.
            QVERIFY2(insideWithin(p, 3.5), qPrintable(u"ring pixel %1, %2 too near the edge"_s.arg(x).arg(y)));
            QVERIFY2(!insideWithin(p, 6), qPrintable(u"ring pixel %1, %2 too far inside"_s.arg(x).arg(y)));
            const QColor colour = focused.pixelColor(p);
            black += colour == Qt::black;
            white += colour == Qt::white;
            const double angle = std::atan2(y - middle.y(), x - middle.x()) + std::numbers::pi;
            ++ringPixelsPerSector[qMin(kSectors - 1, int(angle / (2 * std::numbers::pi) * kSectors))];
        }
    }
    // All the way round, dotted in both colours.
    QVERIFY2(!ringPixelsPerSector.contains(0), "the ring has a gap");
    QVERIFY2(black > 60 && white > 60, qPrintable(u"%1 black, %2 white ring pixels"_s.arg(black).arg(white)));
    QVERIFY(qAbs(black - white) <= 4);
}

QTEST_MAIN(PictureButtonTest)
#include "picture_button_test.moc"
