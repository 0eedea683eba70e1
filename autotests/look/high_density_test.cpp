// Drawing at the screens' density: the design fonts and the pictures. The
// suite runs twice, at one device pixel per pixel and under
// QT_SCALE_FACTOR=2, and expects at each what that density should give.

#include "app/font_files/bitmap_strikes.h"
#include "app/font_files/strike_outlines.h"
#include "app/font_files/strike_tables.h"
#include "app/look/fonts.h"
#include "app/look/pictures.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

const QString kSample = u"ВЫХОД ОКНО ТЕСТИРОВАНИЯ Ёжик gyp_ 44 из 100"_s;
const QPoint kBaseline(3, 18);
constexpr QSize kCanvas(420, 26);

int screenDensity()
{
    return qRound(qGuiApp->devicePixelRatio());
}

// The bitmap strike itself, as the desktop draws it at one device pixel
// per pixel.
QFont bitmapStrike(int cell, FontStyles styles)
{
    QFont font(u"MS Sans Serif"_s);
    font.setPixelSize(cell);
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    return font;
}

// kSample drawn black on white with `font` on a canvas of `density` device
// pixels per pixel, returned in device pixels.
QImage drawAtDensity(const QFont &font, int density)
{
    QImage image(kCanvas * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(kBaseline, kSample);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// The capitals of the design's bold texts, and more.
const QString kCapitals = u"АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_s;

// Where ink crosses one row, in device pixels: its coverage summed is the
// stroke's width there.
struct InkRun
{
    int left = 0;
    int right = 0;  // one past the last pixel
    double ink = 0;
};

QImage drawText(const QFont &font, const QString &text, int density)
{
    QImage image(QSize(560, 40) * density, QImage::Format_RGB32);
    image.setDevicePixelRatio(density);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(4, 30, text);
    painter.end();
    image.setDevicePixelRatio(1);
    return image;
}

// The rows a capital Н fills more than half of, top and bottom.
std::pair<int, int> capitalRows(const QFont &font, int density)
{
    const QImage image = drawText(font, u"Н"_s, density);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        }
    }
    return {top, bottom};
}

QList<InkRun> inkRuns(const QImage &image, int y)
{
    QList<InkRun> runs;
    for (int x = 0; x < image.width();) {
        if (qGray(image.pixel(x, y)) == 255) {
            ++x;
            continue;
        }
        InkRun run{x, x, 0};
        for (; run.right < image.width() && qGray(image.pixel(run.right, y)) < 255; ++run.right)
            run.ink += (255 - qGray(image.pixel(run.right, y))) / 255.0;
        x = run.right;
        runs.append(run);
    }
    return runs;
}

// Whether every row from `top` to `bottom` has ink in the stroke's columns.
bool inkDownTo(const QImage &image, const InkRun &stroke, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y) {
        bool ink = false;
        for (int x = stroke.left; x < stroke.right && !ink; ++x)
            ink = qGray(image.pixel(x, y)) < 255;
        if (!ink)
            return false;
    }
    return true;
}

// The vertical strokes of capitals whose top is at `capTop`: ink that
// crosses every row from a quarter to a third of the way down (clear of
// bars and bowls) within a device pixel of where it crosses the first, and
// goes on down to three quarters of the way (so that the end of an arc, as
// in "С", is not taken for a stroke). Each as it crosses the first row,
// with its ink averaged over the rows.
QList<InkRun> verticalStrokes(const QImage &image, int capTop, int capHeight)
{
    const int top = capTop + capHeight / 4;
    const int bottom = std::max(top + 1, capTop + capHeight / 3);
    QList<InkRun> strokes = inkRuns(image, top);
    for (int y = top + 1; y <= bottom; ++y) {
        const QList<InkRun> row = inkRuns(image, y);
        QList<InkRun> continued;
        for (InkRun stroke : strokes) {
            for (const InkRun &run : row) {
                if (qAbs(run.left - stroke.left) <= 1 && qAbs(run.right - stroke.right) <= 1) {
                    stroke.ink += run.ink;
                    continued.append(stroke);
                    break;
                }
            }
        }
        strokes = continued;
    }
    strokes.removeIf([&](const InkRun &s) { return !inkDownTo(image, s, top, capTop + capHeight * 3 / 4); });
    for (InkRun &stroke : strokes)
        stroke.ink /= bottom - top + 1;
    return strokes;
}

}  // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void tracesOnlyTheStrikesAskedFor();
    void designFontsDrawTheStrikeScaled_data();
    void designFontsDrawTheStrikeScaled();
    void tracingNeedsOneReadableStrike();
    void speckledGlyphIsNotTraced();
    void boldStrokesHaveFullInk_data();
    void boldStrokesHaveFullInk();
    void picturesComeAtTheScreensDensity();
    void pictureWithoutTwinIsThePlainOne();
    void twinNames_data();
    void twinNames();
};

void HighDensityTest::initTestCase()
{
    loadDesignFonts();
    qInfo("drawing at %d device pixels per pixel", screenDensity());
}

void HighDensityTest::designFontsDrawTheStrikeScaled_data()
{
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("styleBits");
    const std::pair<int, int> strikes[] = {{11, 13}, {13, 16}, {16, 20}};
    for (const auto &[height, cell] : strikes) {
        QTest::addRow("%d px", height) << height << cell << int(FontStyle::Regular);
        QTest::addRow("%d px bold", height) << height << cell << int(FontStyle::Bold);
        QTest::addRow("%d px underlined", height) << height << cell << int(FontStyle::Underline);
    }
}

// Runs first, before any other test asks for a design font: loading traces
// nothing, and only a screen of more than one device pixel per pixel gets a
// strike traced, the one asked for.
void HighDensityTest::tracesOnlyTheStrikesAskedFor()
{
    if (!hasDesignTypeface(Typeface::msSansSerif))
        QSKIP("MS Sans Serif is not installed");
    const auto traced = [] { return QFontDatabase::families().filter(QRegularExpression(u"^MS Sans Serif Traced"_s)); };
    QCOMPARE(traced(), QStringList());
    designFont(Typeface::msSansSerif, 13, FontStyle::Bold);
    designFont(Typeface::msSansSerif, 13);
    const QStringList expected = screenDensity() > 1 ? QStringList{u"MS Sans Serif Traced 16"_s} : QStringList();
    QCOMPARE(traced(), expected);
}

// The letters stand where they stand at one device pixel per pixel, and
// every pixel of them becomes a square of device pixels: no gaps opened
// between small glyphs, no blur.
void HighDensityTest::designFontsDrawTheStrikeScaled()
{
    if (!hasDesignTypeface(Typeface::msSansSerif))
        QSKIP("MS Sans Serif is not installed");
    QFETCH(int, characterHeight);
    QFETCH(int, cell);
    QFETCH(int, styleBits);
    const FontStyles styles = FontStyles::fromInt(styleBits);
    const QFont design = designFont(Typeface::msSansSerif, characterHeight, styles);
    const QFont strike = bitmapStrike(cell, styles);

    const QFontMetrics designMetrics(design);
    const QFontMetrics strikeMetrics(strike);
    QCOMPARE(designMetrics.horizontalAdvance(kSample), strikeMetrics.horizontalAdvance(kSample));
    QCOMPARE(designMetrics.ascent(), strikeMetrics.ascent());
    QCOMPARE(designMetrics.descent(), strikeMetrics.descent());
    QCOMPARE(textCell(design).ascent, textCell(strike).ascent);
    QCOMPARE(textCell(design).descent, textCell(strike).descent);
    QCOMPARE(designMetrics.underlinePos(), strikeMetrics.underlinePos());
    QCOMPARE(designMetrics.lineWidth(), strikeMetrics.lineWidth());
    // The painter places the underline itself from those metrics, to the
    // device pixel: at one device pixel per pixel it rounds to whole rows.
    if (styles.testFlag(FontStyle::Underline))
        return;

    const int density = screenDensity();
    const QImage expected =
        drawAtDensity(strike, 1).scaled(kCanvas * density, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage drawn = drawAtDensity(design, density);
    if (drawn != expected) {
        drawn.save(QDir::temp().filePath(u"high_density_drawn.png"_s));
        expected.save(QDir::temp().filePath(u"high_density_expected.png"_s));
        QFAIL("the text differs from the strike scaled; both saved to the temporary folder");
    }
}

void HighDensityTest::tracingNeedsOneReadableStrike()
{
    QFile file(QDir(defaultDesignFontFolder()).filePath(u"ms_sans_serif.ttf"_s));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("MS Sans Serif is not installed");
    const QByteArray whole = file.readAll();
    const QList<QByteArray> strikes = splitBitmapStrikes(whole);
    QCOMPARE(strikes.size(), 3);
    QCOMPARE(bitmapStrikePixelSize(strikes[0]), 13);
    QCOMPARE(bitmapStrikePixelSize(emboldenBitmapStrike(strikes[2])), 20);
    QVERIFY(!outlineBitmapStrike(strikes[1], u"Traced"_s).isEmpty());
    // Several strikes at once, a cut face and no face at all give nothing.
    QCOMPARE(bitmapStrikePixelSize(whole), 0);
    QVERIFY(outlineBitmapStrike(whole, u"Traced"_s).isEmpty());
    QVERIFY(outlineBitmapStrike(strikes[0].left(strikes[0].size() / 2), u"Traced"_s).isEmpty());
    QVERIFY(outlineBitmapStrike(QByteArray(), u"Traced"_s).isEmpty());
}

// A glyph's points are counted in 16 bits: a checkerboard of 255 by 255
// pixels is 32 640 separate runs, more than an outline glyph can hold,
// where one solid block of that size is a single square.
void HighDensityTest::speckledGlyphIsNotTraced()
{
    QFile file(QDir(defaultDesignFontFolder()).filePath(u"ms_sans_serif.ttf"_s));
    if (!file.open(QIODevice::ReadOnly))
        QSKIP("MS Sans Serif is not installed");
    auto single = detail::readSingleStrike(splitBitmapStrikes(file.readAll()).front());
    QVERIFY(single);
    auto &[tables, strike] = *single;
    const auto withFirstGlyph = [&](bool speckled) {
        detail::Glyph &glyph = strike.glyphs.first();
        glyph.width = glyph.height = 255;
        glyph.pixels.assign(255 * 255, true);
        for (std::size_t i = 0; speckled && i < glyph.pixels.size(); i += 2)
            glyph.pixels[i] = false;
        return detail::fontWithStrike(tables, 0x00010000, strike);
    };
    QVERIFY(!outlineBitmapStrike(withFirstGlyph(false), u"Traced"_s).isEmpty());
    QVERIFY(outlineBitmapStrike(withFirstGlyph(true), u"Traced"_s).isEmpty());
}

void HighDensityTest::boldStrokesHaveFullInk_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("characterHeight");
    QTest::newRow("results title, Tahoma 16") << int(Typeface::tahoma) << 16;
    QTest::newRow("buttons, MS Sans Serif 11") << int(Typeface::msSansSerif) << 11;
    QTest::newRow("result fields, MS Sans Serif 13") << int(Typeface::msSansSerif) << 13;
    QTest::newRow("sponsor title, MS Sans Serif 16") << int(Typeface::msSansSerif) << 16;
    QTest::newRow("About title, MS Sans Serif 19") << int(Typeface::msSansSerif) << 19;
}

// Every vertical stroke of the bold capitals lays down at least three
// quarters of the ink that their vertical strokes do on the whole (the
// median), measured as coverage summed across the stroke. A stroke that
// the font engine thinned while it thickened the rest (the right stroke of
// the emboldened Tahoma "Ы" had 0.8 px of ink against 2.2 px at one device
// pixel per pixel, 2.2 against 3.8 at two) stands out.
void HighDensityTest::boldStrokesHaveFullInk()
{
    QFETCH(int, face);
    QFETCH(int, characterHeight);
    const QFont font = designFont(Typeface(face), characterHeight, FontStyle::Bold);
    const int density = screenDensity();
    const auto [capTop, capBottom] = capitalRows(font, density);
    QVERIFY(capTop >= 0);
    const QImage image = drawText(font, kCapitals, density);
    const QList<InkRun> strokes = verticalStrokes(image, capTop, capBottom - capTop + 1);
    // The capitals have more vertical strokes than letters.
    QVERIFY(strokes.size() >= kCapitals.size());

    std::vector<double> inks;
    for (const InkRun &stroke : strokes)
        inks.push_back(stroke.ink);
    std::nth_element(inks.begin(), inks.begin() + qsizetype(inks.size() / 2), inks.end());
    const double median = inks[inks.size() / 2];
    QString thin;
    for (const InkRun &stroke : strokes) {
        if (stroke.ink < median * 0.75)
            thin += u" %1 px at x = %2;"_s.arg(stroke.ink, 0, 'f', 2).arg(stroke.left);
    }
    if (!thin.isEmpty()) {
        image.save(QDir::temp().filePath(u"bold_strokes.png"_s));
        QFAIL(qPrintable(u"strokes of %1 %2 px thinner than the median %3 px:%4 (saved to the temporary folder)"_s
                             .arg(QFontInfo(font).family())
                             .arg(characterHeight)
                             .arg(median, 0, 'f', 2)
                             .arg(thin)));
    }
}

// Each picture of the artwork keeps its size in pixels; at twice the
// density it comes from its twin, with twice the device pixels. Its pixels
// are those an image reader reads from the compiled-in file and that
// file's own bytes (but the window icon's: its twin's soft edges are
// premultiplied on the way).
void HighDensityTest::picturesComeAtTheScreensDensity()
{
    const QDir art(u":/art"_s);
    const QStringList pictures =
        art.entryList({u"*.bmp"_s, u"*.png"_s}, QDir::Files).filter(QRegularExpression(u"^[^@]+\\.(bmp|png)$"_s));
    QVERIFY(pictures.size() >= 10);
    const int density = screenDensity();
    for (const QString &name : pictures) {
        const QString path = art.filePath(name);
        const QPixmap plain(path);
        const QPixmap loaded = loadPicture(path);
        QVERIFY2(!loaded.isNull(), qPrintable(name));
        QCOMPARE(loaded.deviceIndependentSize().toSize(), plain.size());
        QCOMPARE(loaded.devicePixelRatio(), qreal(density));
        QCOMPARE(loaded.size(), plain.size() * density);

        const QString file = density > 1 ? doubleSizeTwin(path) : path;
        const QResource resource(file);
        const QImage pixels = loaded.toImage();
        QCOMPARE(pixels, QImage(file).convertToFormat(pixels.format()));
        const bool inPlace =
            pixels.constBits() > resource.data() && pixels.constBits() < resource.data() + resource.size();
        QVERIFY2(inPlace || name == u"icon.bmp", qPrintable(file));
    }
}

void HighDensityTest::pictureWithoutTwinIsThePlainOne()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(u"alone.png"_s);
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    const QPixmap loaded = loadPicture(path);
    QCOMPARE(loaded.size(), QSize(7, 5));
    QCOMPARE(loaded.devicePixelRatio(), 1.0);
    QVERIFY(loadPicture(folder.filePath(u"missing.png"_s)).isNull());
}

void HighDensityTest::twinNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("twin");
    QTest::newRow("resource") << u":/art/main.bmp"_s << u":/art/main@2x.bmp"_s;
    QTest::newRow("two dots") << u"/tmp/cards.v2/site.card.png"_s << u"/tmp/cards.v2/site.card@2x.png"_s;
    QTest::newRow("no suffix") << u"/tmp/cards.v2/site"_s << u"/tmp/cards.v2/site@2x"_s;
}

void HighDensityTest::twinNames()
{
    QFETCH(QString, path);
    QFETCH(QString, twin);
    QCOMPARE(doubleSizeTwin(path), twin);
}

QTEST_MAIN(HighDensityTest)
#include "high_density_test.moc"
