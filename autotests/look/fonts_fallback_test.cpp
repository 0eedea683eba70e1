#include "app/look/fonts.h"
#include "app/look/shadow_label.h"
#include "autotests/look/damaged_faces.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace velarin;

// Without usable desktop font files every design font is an outline face
// with Cyrillic at the character height the design gives. The fonts load
// once a process, so each run has one folder: VELARIN_FONT_FILES says what
// it holds besides nothing at all, a cut or a damaged copy of the bitmap
// face.
class FontsFallbackTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void keepsCharacterHeights_data();
    void keepsCharacterHeights();

private:
    QTemporaryDir m_folder;
};

void FontsFallbackTest::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QByteArray files = qgetenv("VELARIN_FONT_FILES");
    if (!files.isEmpty()) {
        const QByteArray face = testing::desktopBitmapFace();
        if (face.isEmpty())
            QSKIP("MS Sans Serif is not installed");
        QByteArray copy;
        if (files == "truncated")
            copy = face.left(face.size() * 3 / 4);
        else if (files == "damaged")  // in its last strike: the window font's, sound, goes with it
            copy = testing::withImageCutShort(face, 2);
        QVERIFY2(!copy.isEmpty(), files.constData());
        QFile file(m_folder.filePath(QStringLiteral("ms_sans_serif.ttf")));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(copy) == copy.size());
    }
    loadDesignFonts(m_folder.path());
}

void FontsFallbackTest::keepsCharacterHeights_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window font") << int(Typeface::msSansSerif) << 11 << false;
    QTest::newRow("MS Sans Serif 16 bold") << int(Typeface::msSansSerif) << 16 << true;
    QTest::newRow("Tahoma 16 bold") << int(Typeface::tahoma) << 16 << true;
}

void FontsFallbackTest::keepsCharacterHeights()
{
    QFETCH(int, face);
    QFETCH(int, characterHeight);
    QFETCH(bool, bold);
    QVERIFY(!hasDesignTypeface(Typeface(face)));

    const QFont font = designFont(Typeface(face), characterHeight, bold ? FontStyle::Bold : FontStyle::Regular);
    const QFontInfo info(font);
    QCOMPARE(info.pixelSize(), characterHeight);
    QCOMPARE(info.bold(), bold);
    QVERIFY2(info.family() != u"MS Sans Serif" && info.family() != u"Tahoma", qPrintable(info.family()));
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic), qPrintable(info.family()));
    // A refused face leaves nothing of itself behind.
    const QRegularExpression desktopFamilies(QStringLiteral("^(MS Sans Serif|Tahoma)"));
    QCOMPARE(QFontDatabase::families().filter(desktopFamilies), QStringList());

    // A label still lays its lines out at the face's cell.
    ShadowLabel label(QStringLiteral("УВАЖАЕМЫЕ\r\nПОЛЬЗОВАТЕЛИ"));
    label.setFont(font);
    QCOMPARE(label.height(), 2 * textCell(font).height());
    QVERIFY(textCell(font).height() > characterHeight);
}

QTEST_MAIN(FontsFallbackTest)
#include "fonts_fallback_test.moc"
