/*
 * Checks the design fonts at two levels: what Qt reports and draws for the fonts designFont()
 * returns, and how the bitmap face's file is split into strikes, emboldened and refused when
 * damaged. The fonts are loaded once, in initTestCase(), which also keeps the face's raw bytes for
 * the file tests. Tests that need an installed face skip without it. The damaged inputs are made
 * from those bytes in memory by changing single fields, so each row of the refusal test breaks one
 * thing.
 */
#include "app/font_files/bitmap_strikes.h"
#include "app/font_files/font_tables.h"
#include "app/font_files/strike_faces.h"
#include "app/look/fonts.h"
#include "autotests/look/damaged_faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

using namespace velarin;

namespace {

// 17 characters, counting the space, so overstruck bold has to come out 17 pixels wider than
// regular.
const QString kSample = QStringLiteral("ОКНО ТЕСТИРОВАНИЯ");

}  // namespace

class FontsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void msSansSerifHeightsPickTheirStrikes_data();
    void msSansSerifHeightsPickTheirStrikes();
    void boldBitmapIsOverstruck();
    void otherHeightsKeepTheCharacterHeight_data();
    void otherHeightsKeepTheCharacterHeight();
    void boldTahomaInksHeavier_data();
    void boldTahomaInksHeavier();
    void splitsEveryStrike();
    void writtenStrikesReadBackUnchanged_data();
    void writtenStrikesReadBackUnchanged();
    void glyphWithoutRoomIsNotEmboldened();
    void unreadableFacesGiveNothing_data();
    void unreadableFacesGiveNothing();

private:
    // The bitmap face as installed, or empty when it is missing; the tests change only copies of
    // it.
    QByteArray m_msSansSerif;
};

void FontsTest::initTestCase()
{
    loadDesignFonts();
    m_msSansSerif = testing::desktopBitmapFace();
}

void FontsTest::msSansSerifHeightsPickTheirStrikes_data()
{
    QTest::addColumn<int>("characterHeight");
    // The full line height of the strike that the character height should pick. The rest is
    // descent: a height of 11 in a cell of 13 leaves 2 pixels below the baseline.
    QTest::addColumn<int>("cell");
    QTest::newRow("window font") << 11 << 13;
    QTest::newRow("13 px") << 13 << 16;
    QTest::newRow("16 px") << 16 << 20;
}

void FontsTest::msSansSerifHeightsPickTheirStrikes()
{
    if (!hasDesignTypeface(Typeface::msSansSerif))
        QSKIP("MS Sans Serif is not installed");
    QFETCH(int, characterHeight);
    QFETCH(int, cell);
    for (FontStyles style : {FontStyles(FontStyle::Regular), FontStyles(FontStyle::Bold)}) {
        const QFont font = designFont(Typeface::msSansSerif, characterHeight, style);
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("MS Sans Serif"));
        // For a strike the font's pixel size is the whole cell, not the character height asked
        // for: 11 gives 13. otherHeightsKeepTheCharacterHeight() expects the opposite of outline
        // faces.
        QCOMPARE(info.pixelSize(), cell);
        QCOMPARE(info.bold(), style.testFlag(FontStyle::Bold));
        const QFontMetrics metrics(font);
        QCOMPARE(metrics.height(), cell);
        QCOMPARE(metrics.ascent(), characterHeight);
        QCOMPARE(textCell(font).height(), cell);
    }
}

// The desktop draws a bitmap face bold by overstriking one pixel to the
// right: every letter one pixel wider.
void FontsTest::boldBitmapIsOverstruck()
{
    if (!hasDesignTypeface(Typeface::msSansSerif))
        QSKIP("MS Sans Serif is not installed");
    for (int height : {11, 13, 16}) {
        const QFontMetrics regular(designFont(Typeface::msSansSerif, height));
        const QFontMetrics bold(designFont(Typeface::msSansSerif, height, FontStyle::Bold));
        // One extra pixel for each character, the space included.
        QCOMPARE(bold.horizontalAdvance(kSample), regular.horizontalAdvance(kSample) + int(kSample.size()));
        QCOMPARE(bold.height(), regular.height());
    }
    // And the ink: the bold "I" is its regular stem twice as wide.
    QImage regular(20, 20, QImage::Format_RGB32);
    QImage bold(20, 20, QImage::Format_RGB32);
    // Both images get the same letter at the same place, so their ink differs only by the weight.
    for (auto [image, style] : {std::pair{&regular, FontStyle::Regular}, std::pair{&bold, FontStyle::Bold}}) {
        image->fill(Qt::white);
        QPainter painter(image);
        painter.setFont(designFont(Typeface::msSansSerif, 11, style));
        painter.setPen(Qt::black);
        painter.drawText(2, 15, QStringLiteral("I"));
    }
    const auto ink = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == Qt::black;
        return count;
    };
    QVERIFY(ink(regular) > 0);
    // Exactly double because the stem is one pixel wide, so its copy one pixel to the right does
    // not overlap it. A stem of two pixels would give three to two.
    QCOMPARE(ink(bold), 2 * ink(regular));
}

void FontsTest::otherHeightsKeepTheCharacterHeight_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<bool>("bold");
    // No strike fits this height, so an outline face has to stand in and keep the character height
    // itself as its pixel size.
    QTest::newRow("MS Sans Serif 19 bold has no strike") << int(Typeface::msSansSerif) << 19 << true;
    QTest::newRow("MS Sans Serif 19") << int(Typeface::msSansSerif) << 19 << false;
    QTest::newRow("Tahoma 16 bold") << int(Typeface::tahoma) << 16 << true;
}

void FontsTest::otherHeightsKeepTheCharacterHeight()
{
    QFETCH(int, face);
    QFETCH(int, characterHeight);
    QFETCH(bool, bold);
    const QFont font = designFont(Typeface(face), characterHeight, bold ? FontStyle::Bold : FontStyle::Regular);
    const QFontInfo info(font);
    QCOMPARE(info.pixelSize(), characterHeight);
    QCOMPARE(info.bold(), bold);
    // Rules out a bitmap strike stretched to the size.
    QVERIFY2(QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()), qPrintable(info.family()));
    QVERIFY(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic));
    // Without Tahoma another outline face may take its place, so the family is compared only when
    // Tahoma has been loaded.
    if (Typeface(face) == Typeface::tahoma && hasDesignTypeface(Typeface::tahoma))
        QCOMPARE(info.family(), QStringLiteral("Tahoma"));
}

// The results title's words in both weights at the design size, at one
// device pixel per pixel and at two: bold must lay down clearly more ink
// (summed coverage) than regular (some 145% and 120% here; the same
// strokes give 100%), and keep the bold face's wider spacing.
void FontsTest::boldTahomaInksHeavier_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << 1.0;
    QTest::newRow("2x") << 2.0;
}

void FontsTest::boldTahomaInksHeavier()
{
    // Looks for the bold file itself instead of asking hasDesignTypeface(). If the file is there
    // but was refused on loading, the check below fails instead of the test being skipped.
    if (!QFile::exists(QDir(defaultDesignFontFolder()).filePath(QStringLiteral("tahomabd.ttf"))))
        QSKIP("Tahoma is not installed");
    // Both files registered, the reworked bold among them.
    QVERIFY(hasDesignTypeface(Typeface::tahoma));
    QFETCH(qreal, scale);
    const QString word = QStringLiteral("РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ");
    auto ink = [&](FontStyles style) {
        const QFont font = designFont(Typeface::tahoma, 16, style);
        // At 2x the image is 600 x 48 device pixels, but with the ratio set the painter still
        // works in the 300 x 24 space, so the drawing coordinates stay the same.
        QImage image((QSize(300, 24) * scale), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(2, 19, word);
        painter.end();
        // Sums darkness, not pixels: black adds 255, white nothing and a half-covered edge about
        // 128, so smoothed strokes count by their share.
        qint64 coverage = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                coverage += 255 - qGray(image.pixel(x, y));
        }
        return coverage;
    };
    const qint64 regular = ink(FontStyle::Regular);
    const qint64 bold = ink(FontStyle::Bold);
    QVERIFY(regular > 0);
    QVERIFY2(
        bold * 100 >= regular * 115,
        qPrintable(
            QStringLiteral("bold has %1% of the regular ink").arg(double(bold) * 100 / double(regular), 0, 'f', 1)));

    const int regularWidth = QFontMetrics(designFont(Typeface::tahoma, 16)).horizontalAdvance(word);
    const int boldWidth = QFontMetrics(designFont(Typeface::tahoma, 16, FontStyle::Bold)).horizontalAdvance(word);
    // At least 110% of the regular width: 200 px regular needs 220 px bold.
    QVERIFY2(boldWidth * 100 >= regularWidth * 110,
             qPrintable(QStringLiteral("%1 px bold, %2 px regular").arg(boldWidth).arg(regularWidth)));
}

void FontsTest::splitsEveryStrike()
{
    if (m_msSansSerif.isEmpty())
        QSKIP("MS Sans Serif is not installed");
    const QList<QByteArray> strikes = splitBitmapStrikes(m_msSansSerif);
    // One strike for each of the three character heights tested above.
    QCOMPARE(strikes.size(), 3);
    const BitmapStrikes face(m_msSansSerif);
    for (int i = 0; i < strikes.size(); ++i) {
        // A split strike is a complete face of its own, so it can be split again and gives just
        // itself.
        QCOMPARE(splitBitmapStrikes(strikes[i]).size(), 1);
        QVERIFY(!emboldenBitmapStrike(strikes[i]).isEmpty());
        // Made straight from the face, the bold is the split strike's.
        QCOMPARE(face.boldFace(i), emboldenBitmapStrike(strikes[i]));
    }
    // A face of several strikes is not a single strike to embolden.
    QVERIFY(emboldenBitmapStrike(m_msSansSerif).isEmpty());
}

void FontsTest::writtenStrikesReadBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("font");
    // Skipping in the data function skips the whole test, so the field edits below never run on
    // empty bytes.
    if (m_msSansSerif.isEmpty())
        QSKIP("MS Sans Serif is not installed");
    QTest::newRow("as installed") << m_msSansSerif;
    // A head table too short to hold the checksum adjustment.
    QByteArray shortHead = m_msSansSerif;
    // A table record holds tag, checksum, offset and length, four bytes each, so the length stands
    // 12 bytes after the start of the tag. The adjustment takes bytes 8 to 11 of the head table,
    // which a length of 4 leaves out.
    qToBigEndian<quint32>(4, shortHead.data() + shortHead.indexOf("head") + 12);
    QTest::newRow("short head table") << shortHead;
}

// Each split strike keeps every table of the face but the bitmap ones
// byte for byte, and splitting it again gives it unchanged.
void FontsTest::writtenStrikesReadBackUnchanged()
{
    QFETCH(QByteArray, font);
    auto original = detail::readTables(font);
    QVERIFY(original);
    const QList<QByteArray> strikes = splitBitmapStrikes(font);
    QCOMPARE(strikes.size(), 3);
    for (const QByteArray &strike : strikes) {
        // Compares whole files: splitting what the splitter wrote has to give the same bytes,
        // checksums and padding included.
        QCOMPARE(splitBitmapStrikes(strike), QList<QByteArray>{strike});
        auto written = detail::readTables(strike);
        QVERIFY(written);
        QCOMPARE(written->size(), original->size() - 1);  // without the scaling table
        for (const detail::Table &table : *original) {
            // The tag's four bytes as text, used only to name the table in a failure message.
            const QByteArray name = QByteArray(reinterpret_cast<const char *>(&table.tag), 4);
            if (table.tag == detail::tag("EBSC")) {
                QVERIFY(!detail::findTable(*written, table.tag));
                continue;
            }
            const detail::Table *copy = detail::findTable(*written, table.tag);
            QVERIFY2(copy, name.constData());
            // These three may differ: the bitmap index and the image data now hold one strike, and
            // head carries a checksum adjustment worked out over the whole file.
            if (table.tag != detail::tag("EBLC") && table.tag != detail::tag("EBDT")
                && table.tag != detail::tag("head"))
                QVERIFY2(copy->data == table.data, name.constData());
        }
    }
}

// A bitmap face's metrics are bytes: a glyph that already advances 255
// pixels cannot be overstruck, and the face is then not used at all.
void FontsTest::glyphWithoutRoomIsNotEmboldened()
{
    if (m_msSansSerif.isEmpty())
        QSKIP("MS Sans Serif is not installed");
    // A copy of the first strike, so the edit below leaves the face itself alone.
    QByteArray strike = splitBitmapStrikes(m_msSansSerif).front();
    // The first image, after the image table's version: height, width,
    // two bearings, advance.
    const qsizetype images = qFromBigEndian<quint32>(strike.constData() + strike.indexOf("EBDT") + 8) + 4;
    // Shows that the strike can be emboldened before the edit, so the refusal below comes from the
    // changed byte alone.
    QVERIFY(!emboldenBitmapStrike(strike).isEmpty());
    // The advance is the fifth metric byte, at index 4. One more pixel would make 256, which no
    // longer fits in a byte.
    strike[images + 4] = char(255);
    // Splitting does not widen anything, so the changed strike is still accepted here; only the
    // bold is refused.
    QCOMPARE(splitBitmapStrikes(strike).size(), 1);
    QVERIFY(emboldenBitmapStrike(strike).isEmpty());
    QVERIFY(!readStrikeFaces(strike));
}

void FontsTest::unreadableFacesGiveNothing_data()
{
    QTest::addColumn<QByteArray>("font");
    QTest::newRow("empty") << QByteArray();
    QByteArray noise(4096, '\0');
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (char &c : noise)
        c = char(random.bounded(256));
    QTest::newRow("noise") << noise;
    // The damaged copies need the installed face; without it the rows for empty input and noise
    // still run.
    if (!m_msSansSerif.isEmpty()) {
        // From the bare 12-byte file header, before any table record, to a file that lacks only
        // its last byte. Even that one has to be refused.
        for (qsizetype cut : {qsizetype(12), qsizetype(200), m_msSansSerif.size() / 2, m_msSansSerif.size() - 1})
            QTest::addRow("cut at %lld", qint64(cut)) << m_msSansSerif.left(cut);
        // Offsets past the end of the glyph data.
        QByteArray broken = m_msSansSerif;
        // Overwrites the offset in the index table's directory record. The length is passed
        // explicitly because the four bytes include a zero.
        broken.replace(broken.indexOf("EBLC") + 8, 4, QByteArray("\x7f\xff\xff\x00", 4));
        QTest::newRow("table out of range") << broken;
        // A strike whose glyph index points past the end of its table.
        broken = m_msSansSerif;
        // Where the index table starts in the file, read from its directory record.
        const quint32 index = qFromBigEndian<quint32>(broken.constData() + broken.indexOf("EBLC") + 8);
        // Eight bytes in, past the version and the strike count, is the first strike's own offset
        // to its glyph index. The value is so near the 32-bit limit that adding the table's start
        // in 32 bits could wrap round to a place inside the file.
        qToBigEndian<quint32>(0xffffff00, broken.data() + index + 8);
        QTest::newRow("glyph index out of range") << broken;
        QTest::newRow("image cut short") << testing::withImageCutShort(m_msSansSerif);
        // The first strike is sound, and still not split out on its own.
        QTest::newRow("last strike's image cut short") << testing::withImageCutShort(m_msSansSerif, 2);
        QTest::newRow("tables overlapping") << testing::withTablesOverlapping(m_msSansSerif);
        QTest::newRow("table named twice") << testing::withTableNamedTwice(m_msSansSerif);
    }
    QFile outline(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    // A well-formed font that has no strikes must give nothing as well. The row is left out where
    // this file cannot be read.
    if (outline.open(QIODevice::ReadOnly))
        QTest::newRow("outline face without bitmaps") << outline.readAll();
}

void FontsTest::unreadableFacesGiveNothing()
{
    QFETCH(QByteArray, font);
    // All four ways into the font file code get the same bytes; each has to answer with an empty
    // result and not with part of the face.
    QVERIFY(BitmapStrikes(font).pixelSizes().isEmpty());
    QVERIFY(splitBitmapStrikes(font).isEmpty());
    QVERIFY(emboldenBitmapStrike(font).isEmpty());
    QVERIFY(!readStrikeFaces(font));
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
