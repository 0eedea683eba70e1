/*
 * Checks a caption label that splits its text into lines, sizes itself to the widest line plus its
 * shadow, and paints text over shadow on a transparent ground. Line splitting and shadow offsets
 * are tested as plain functions fed from data tables. The size test then builds its expected
 * values from those offsets and from font metrics, so a wrong offset shows up first in its own
 * table. The painting test grabs a window into an image and searches it for exact colours. The
 * design fonts are loaded before the first test, because the sizes depend on them.
 */
#include "app/look/fonts.h"
#include "app/look/shadow_label.h"
#include "app/shell/captions.h"

#include <QFontMetrics>
#include <QTest>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

// The pixel scans compare for exact equality, so ground, shadow and text must stay three different
// colours.
const QColor kGround(0, 0, 128);
const QColor kShadow(90, 90, 90);
const QColor kText(0, 255, 255);

// Fonts drawn without smoothing, so every text pixel has exactly the text
// or the shadow colour.
QFont crispFont(int characterHeight)
{
    QFont font = designFont(Typeface::msSansSerif, characterHeight);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Smallest rectangle around the pixels of exactly this colour; without a match it stays null,
// which isEmpty() reports as true.
QRect boundsOf(const QImage &image, const QColor &colour)
{
    // Uniting a null rectangle with another gives the other, so the first match sets the bounds
    // and later ones widen them.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

class ShadowLabelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test function, so fonts are in place before anything
    // is measured.
    void initTestCase() { loadDesignFonts(); }
    void splitsLines_data();
    void splitsLines();
    void shadowOffsets_data();
    void shadowOffsets();
    void sizesItselfToItsText_data();
    void sizesItselfToItsText();
    void keepsItsOwnSizeAgainstTheDesignGeometry();
    void takesTheDesignGeometryWithoutAutoSize();
    void drawsTheShadowBeneathAndLeavesTheRestTransparent();
    void keepsAccentsAboveCapitalsInside();
};

// A break ends a line instead of separating two, so a final break adds nothing and a second one
// leaves one empty line. CR LF counts as one break, and so does a CR or LF standing alone.
void ShadowLabelTest::splitsLines_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("lines");

    const QString velarin = QStringLiteral("Velarin v. 1.0");
    // An empty caption has no lines, unlike a caption of just one break, which has one empty line.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("one line") << velarin << QStringList{velarin};
    QTest::newRow("break at the end adds no line") << velarin + u"\r\n"_s << QStringList{velarin};
    QTest::newRow("two lines") << QStringLiteral("a\r\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("empty line between counts")
        << QStringLiteral("a\r\n\r\nb") << QStringList{u"a"_s, QString(), u"b"_s};
    QTest::newRow("two breaks at the end leave one empty line")
        << QStringLiteral("a\r\n\r\n") << QStringList{u"a"_s, QString()};
    QTest::newRow("only a break") << QStringLiteral("\r\n") << QStringList{QString()};
    QTest::newRow("leading blank kept") << QStringLiteral("ПОКИНУТЬ\r\n МОДУЛЬ")
                                        << QStringList{u"ПОКИНУТЬ"_s, u" МОДУЛЬ"_s};
    QTest::newRow("trailing blank kept") << QStringLiteral("e-mail. ") << QStringList{u"e-mail. "_s};
    QTest::newRow("bare line feed") << QStringLiteral("a\nb") << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("bare carriage return") << QStringLiteral("a\rb") << QStringList{u"a"_s, u"b"_s};
    // The first CR is a break of its own and the CR LF after it is the second, which leaves an
    // empty line between a and b.
    QTest::newRow("carriage return before a pair")
        << QStringLiteral("a\r\r\nb") << QStringList{u"a"_s, QString(), u"b"_s};
}

void ShadowLabelTest::splitsLines()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, lines);
    QCOMPARE(splitCaptionLines(caption), lines);
}

// The rows fit half the depth rounded up, the same on both axes: 1 and 2 give 1, 3 gives 2.
void ShadowLabelTest::shadowOffsets_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("none") << 0 << QPoint(0, 0);
    QTest::newRow("1") << 1 << QPoint(1, 1);
    QTest::newRow("2") << 2 << QPoint(1, 1);
    QTest::newRow("3") << 3 << QPoint(2, 2);
}

void ShadowLabelTest::shadowOffsets()
{
    QFETCH(int, depth);
    QFETCH(QPoint, offset);
    QCOMPARE(shadowOffset(depth), offset);
}

// `widest` is the line whose advance gives the width, and `lines` is how many text cells make up
// the height.
void ShadowLabelTest::sizesItselfToItsText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QString>("widest");
    QTest::addColumn<int>("lines");

    QTest::newRow("one line, depth 3") << QStringLiteral("Velarin v. 1.0") << 3 << QStringLiteral("Velarin v. 1.0")
                                       << 1;
    QTest::newRow("break at the end, depth 2")
        << QStringLiteral("УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ !\r\n") << 2 << QStringLiteral("УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ !") << 1;
    // The empty middle line takes a full cell, so the height is three cells, and depth 0 adds
    // nothing to either side.
    QTest::newRow("empty line counts, no shadow")
        << QStringLiteral("ab\r\n\r\nabcdef") << 0 << QStringLiteral("abcdef") << 3;
}

void ShadowLabelTest::sizesItselfToItsText()
{
    QFETCH(QString, caption);
    QFETCH(int, depth);
    QFETCH(QString, widest);
    QFETCH(int, lines);

    ShadowLabel label(caption);
    label.setFont(designFont(Typeface::msSansSerif, 11, FontStyle::Bold));
    label.setShadowDepth(depth);

    const QPoint offset = shadowOffset(depth);
    const int pitch = textCell(label.font()).height();
    // Ties the cell to Qt's own line height for this font, so the expected height does not rest on
    // textCell() alone.
    QCOMPARE(pitch, QFontMetrics(label.font()).height());
    // The shadow widens the label once, not per line: at depth 3 one line needs its advance plus 2
    // by one cell plus 2.
    const QSize expected(QFontMetrics(label.font()).horizontalAdvance(widest) + offset.x(), lines * pitch + offset.y());
    QCOMPARE(label.size(), expected);
}

void ShadowLabelTest::keepsItsOwnSizeAgainstTheDesignGeometry()
{
    QWidget window;
    auto *label = new ShadowLabel(QStringLiteral("РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ"), &window);
    label->setFont(designFont(Typeface::msSansSerif, 13));
    const QSize own = label->size();
    // Asks for 40 pixels more width and 9 more height. A label that sizes itself takes the
    // position and keeps its own size.
    label->setGeometry(152, 24, own.width() + 40, own.height() + 9);
    QCOMPARE(label->geometry(), QRect(QPoint(152, 24), own));

    // A new font or shadow sizes it again.
    label->setShadowDepth(3);
    // Depth 3 shifts the shadow by 2 on both axes, so the growth is exactly 2 by 2 over a label
    // that began without a shadow.
    QCOMPARE(label->size(), own + QSize(2, 2));
}

void ShadowLabelTest::takesTheDesignGeometryWithoutAutoSize()
{
    QWidget window;
    auto *label = new ShadowLabel(QStringLiteral("x"), &window);
    // This has to come before setGeometry(): with automatic sizing on, the requested size would be
    // refused, as in the test above.
    label->setAutoSize(false);
    label->setGeometry(80, 72, 367, 169);
    QCOMPARE(label->geometry(), QRect(80, 72, 367, 169));
}

void ShadowLabelTest::drawsTheShadowBeneathAndLeavesTheRestTransparent()
{
    QWidget window;
    window.resize(120, 40);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, kGround);
    // The shadow is looked for in the palette's Dark colour, which reaches the label from its
    // parent window.
    palette.setColor(QPalette::Dark, kShadow);
    window.setPalette(palette);

    auto *label = new ShadowLabel(QStringLiteral("ВЫХОД"), &window);
    label->setFont(crispFont(11));
    label->setFontColour(ColourRef::fixed(kText));
    label->setShadowDepth(3);
    label->move(10, 5);

    // grab() renders the window with its children into a pixmap, so the window need not be shown.
    const QImage image = window.grab().toImage();
    const QRect text = boundsOf(image, kText);
    const QRect shadow = boundsOf(image, kShadow);
    QVERIFY(!text.isEmpty());
    // The text covers the shadow where they overlap, so only the shadow's
    // far edges show the offset whole.
    QCOMPARE(shadow.right(), text.right() + 2);
    QCOMPARE(shadow.bottom(), text.bottom() + 2);
    // The label's size has to include the offset, or the shadow would be clipped at its right and
    // bottom edges.
    QVERIFY(QRect(label->geometry()).contains(shadow));
    // Transparent: between the letters and around them the window shows.
    int ground = 0;
    for (int y = label->y(); y <= label->geometry().bottom(); ++y) {
        for (int x = label->x(); x <= label->geometry().right(); ++x)
            ground += image.pixelColor(x, y) == kGround;
    }
    // A label that filled its own background would leave hardly a ground pixel; thin letters and
    // their shadow cover less than half.
    QVERIFY(ground > label->width() * label->height() / 2);
    QCOMPARE(image.pixelColor(label->x() + 1, label->geometry().bottom()), kGround);
}

// Tahoma's dots over Ё and the top of № rise above its typographic ascent;
// the label's line is the desktop cell, which holds them.
void ShadowLabelTest::keepsAccentsAboveCapitalsInside()
{
    // Without the typeface the figures below would be measured on some substitute font and mean
    // nothing.
    if (!hasDesignTypeface(Typeface::tahoma))
        QSKIP("Tahoma is not installed");
    const QFont font = designFont(Typeface::tahoma, 16, FontStyle::Bold);
    const TextCell cell = textCell(font);
    QCOMPARE(cell.height(), 19);
    // boundingRect() is relative to the baseline with y growing downwards, so the negated top is
    // how far the ink rises. It must fit in the cell's ascent, or the dots would be cut off.
    QVERIFY(-QFontMetrics(font).boundingRect(QStringLiteral("Ё№")).top() <= cell.ascent);
}

QTEST_MAIN(ShadowLabelTest)
#include "shadow_label_test.moc"
