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
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>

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

}  // namespace

class HighDensityTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tracesOnlyTheStrikesAskedFor();
    void designFontsDrawTheStrikeScaled_data();
    void designFontsDrawTheStrikeScaled();
    void tracingNeedsOneReadableStrike();
    void speckledGlyphIsNotTraced();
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
