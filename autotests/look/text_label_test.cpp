// The plain text label: lines one desktop text cell apart, the face filled
// unless transparent, the text in its own colour, and a click only when
// the press is released inside.

#include <QSignalSpy>
#include <QTest>

#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/text_label.h"

using namespace velarin;

namespace {

constexpr QRgb kBackdrop = qRgb(0, 0, 255);

// The label on a blue parent, grabbed as the window would show it.
QImage shown(TextLabel &label, QWidget &parent)
{
    parent.setAutoFillBackground(true);
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, QColor(kBackdrop));
    parent.setPalette(colours);
    parent.resize(200, 60);
    label.setGeometry(0, 0, 200, 60);
    return parent.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Rows that hold at least one pixel of `ink`.
QList<int> inkedRows(const QImage &image, QRgb ink)
{
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == ink) {
                rows << y;
                break;
            }
    return rows;
}

}  // namespace

class TextLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { loadDesignFonts(); }
    void linesStandOneTextCellApart();
    void transparentLabelDrawsOnlyItsText();
    void clickNeedsReleaseInside();
};

void TextLabelTest::linesStandOneTextCellApart()
{
    QWidget parent;
    TextLabel label(&parent);
    label.setFont(designFont(Typeface::msSansSerif, 11));
    label.setFontColour(clRed);
    label.setCaption(QStringLiteral("I"));
    const QList<int> oneLine = inkedRows(shown(label, parent), qRgb(255, 0, 0));
    QVERIFY(!oneLine.isEmpty());

    label.setCaption(QStringLiteral("I\r\nI"));
    QCOMPARE(label.text(), QStringLiteral("I\nI"));
    // The second "I" is the first moved down by exactly one text cell.
    const int cell = textCell(label.font()).height();
    QList<int> expected = oneLine;
    for (int row : oneLine)
        expected << row + cell;
    QCOMPARE(inkedRows(shown(label, parent), qRgb(255, 0, 0)), expected);
}

void TextLabelTest::transparentLabelDrawsOnlyItsText()
{
    QWidget parent;
    TextLabel label(&parent);
    label.setCaption(QStringLiteral("Текст"));
    label.setFontColour(clYellow);

    const QImage filled = shown(label, parent);
    const QColor face = clBtnFace.resolve(label.palette());
    QCOMPARE(filled.pixel(150, 40), face.rgb());

    label.setTransparent(true);
    const QImage transparent = shown(label, parent);
    QCOMPARE(transparent.pixel(150, 40), kBackdrop);
    QVERIFY(!inkedRows(transparent, qRgb(255, 255, 0)).isEmpty());
}

void TextLabelTest::clickNeedsReleaseInside()
{
    QWidget parent;
    TextLabel label(&parent);
    label.setGeometry(0, 0, 100, 20);
    parent.show();
    QSignalSpy clicks(&label, &TextLabel::clicked);

    QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(150, 10));
    QCOMPARE(clicks.count(), 1);

    QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clicks.count(), 1);
}

QTEST_MAIN(TextLabelTest)
#include "text_label_test.moc"
