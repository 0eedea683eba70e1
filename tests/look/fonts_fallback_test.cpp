/*
 * Points the font loader at an empty temporary folder once, before any test row runs, so later
 * font requests must find a substitute. One data-driven test then checks what Qt resolved for each
 * face and height, and how a label measures with it.
 */
#include "app/look/fonts.h"
#include "app/look/shadow_label.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace velarin;

// Without the desktop font files every design font is an outline face with
// Cyrillic at the character height the design gives.
class FontsFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure here ends the run before any row, since Qt Test skips the test functions when
        // initTestCase fails.
        QVERIFY(m_empty.isValid());
        loadDesignFonts(m_empty.path());
    }
    void keepsCharacterHeights_data();
    void keepsCharacterHeights();

private:
    QTemporaryDir m_empty;
};

void FontsFallbackTest::keepsCharacterHeights_data()
{
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<bool>("bold");
    QTest::newRow("window font") << int(Typeface::MsSansSerif) << 11 << false;
    QTest::newRow("MS Sans Serif 16 bold") << int(Typeface::MsSansSerif) << 16 << true;
    QTest::newRow("Tahoma 16 bold") << int(Typeface::Tahoma) << 16 << true;
}

void FontsFallbackTest::keepsCharacterHeights()
{
    QFETCH(int, face);
    QFETCH(int, characterHeight);
    QFETCH(bool, bold);
    // Proves the row really exercises the substitute; with the design face loaded, the checks
    // below would mean nothing.
    QVERIFY(!hasDesignTypeface(Typeface(face)));

    const QFont font = designFont(Typeface(face), characterHeight, bold ? FontStyle::Bold : FontStyle::Regular);
    // QFontInfo reports the font actually matched, whereas QFont would only echo the request.
    const QFontInfo info(font);
    QCOMPARE(info.pixelSize(), characterHeight);
    QCOMPARE(info.bold(), bold);
    QVERIFY2(info.family() != u"MS Sans Serif" && info.family() != u"Tahoma", qPrintable(info.family()));
    QVERIFY2(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic), qPrintable(info.family()));

    // A label still lays its lines out at the face's cell.
    ShadowLabel label(QStringLiteral("УВАЖАЕМЫЕ\r\nПОЛЬЗОВАТЕЛИ"));
    label.setFont(font);
    QCOMPARE(label.height(), 2 * textCell(font).height());
    // The cell exceeds the character height, so at 16 the two-line label must be taller than 32
    // pixels.
    QVERIFY(textCell(font).height() > characterHeight);
}

QTEST_MAIN(FontsFallbackTest)
#include "fonts_fallback_test.moc"
