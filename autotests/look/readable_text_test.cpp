// The rule every text colour goes through: the design's colour where it
// reads, the scheme's own text colour where it would not, black or white
// where neither does; and a text field that follows the scheme when the
// desktop changes it.

#include <QApplication>
#include <QTest>

#include "app/look/colours.h"
#include "app/look/text_field.h"

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

QPalette schemeOf(QRgb face, QRgb faceText, QRgb selection, QRgb selectionText)
{
    QPalette palette = designScheme();
    palette.setColor(QPalette::Button, QColor::fromRgb(face));
    palette.setColor(QPalette::ButtonText, QColor::fromRgb(faceText));
    palette.setColor(QPalette::Base, QColor::fromRgb(face));
    palette.setColor(QPalette::Text, QColor::fromRgb(faceText));
    palette.setColor(QPalette::Highlight, QColor::fromRgb(selection));
    palette.setColor(QPalette::HighlightedText, QColor::fromRgb(selectionText));
    return palette;
}

QPalette darkScheme()
{
    return schemeOf(0x323232, 0xf0f0f0, 0x308cc6, 0xf0f0f0);
}

// A scheme whose own text colours read badly on its own colours.
QPalette carelessScheme()
{
    return schemeOf(0x323232, 0x404040, 0xe0e0e0, 0xffffff);
}

}  // namespace

class ReadableTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designSchemeIsQtsOwnLightPalette();
    void contrastAsWcagMeasuresIt();
    void picksAReadableColour_data();
    void picksAReadableColour();
    void textFieldFollowsTheScheme();
    void selectedTextReadsInFields();
};

// What the design's texts must keep is read from it; the default scheme
// of a desktop without one must be it.
void ReadableTextTest::designSchemeIsQtsOwnLightPalette()
{
    for (const ColourRef colour : {clBtnFace, clBtnShadow, clBtnHighlight, clWindowText, clHighlight, cl3DDkShadow,
                                   cl3DLight, clWindow, clHighlightText})
        QCOMPARE(colour.resolve(designScheme()).name(), colour.resolve(QApplication::palette()).name());
}

void ReadableTextTest::contrastAsWcagMeasuresIt()
{
    QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    QCOMPARE(contrastRatio(Qt::white, Qt::black), 21.0);
    QCOMPARE(contrastRatio(QColor(0x308cc6), QColor(0x308cc6)), 1.0);
    // Yellow on Qt's light selection colour, the exit switch's caption.
    QCOMPARE(qRound(contrastRatio(QColor(0xffff00), QColor(0x308cc6)) * 100), 344);
}

void ReadableTextTest::picksAReadableColour_data()
{
    QTest::addColumn<ColourRef>("ink");
    QTest::addColumn<ColourRef>("ground");
    QTest::addColumn<int>("fallback");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("expected");

    const int buttonText = QPalette::ButtonText;
    const int selectedText = QPalette::HighlightedText;
    const ColourRef navy = clActiveCaption;
    QTest::newRow("navy on the light face stays")
        << navy << clBtnFace << buttonText << designScheme() << QColor(0x000080);
    QTest::newRow("navy on a dark face: the scheme's button text")
        << navy << clBtnFace << buttonText << darkScheme() << QColor(0xf0f0f0);
    QTest::newRow("blue on a dark field: the scheme's text")
        << clBlue << clWindow << int(QPalette::Text) << darkScheme() << QColor(0xf0f0f0);
    // 3.44:1 under the light scheme, and no less under the dark one.
    QTest::newRow("yellow on the light selection stays")
        << clYellow << clHighlight << selectedText << designScheme() << QColor(0xffff00);
    QTest::newRow("yellow on the same selection stays")
        << clYellow << clHighlight << selectedText << darkScheme() << QColor(0xffff00);
    QTest::newRow("yellow on a pale selection, scheme's text paler: black")
        << clYellow << clHighlight << selectedText << carelessScheme() << QColor(Qt::black);
    QTest::newRow("navy on a dark face, scheme's text as dark: white")
        << navy << clBtnFace << buttonText << carelessScheme() << QColor(Qt::white);
    // The same fixed pair reads the same under every scheme.
    QTest::newRow("fixed on fixed stays, however faint")
        << clYellow << ColourRef::rgb(0, 255, 255) << buttonText << carelessScheme() << QColor(0xffff00);
    QTest::newRow("the scheme's colours on each other, when they read")
        << clWindowText << clBtnFace << buttonText << designScheme() << QColor(Qt::black);
}

void ReadableTextTest::picksAReadableColour()
{
    QFETCH(ColourRef, ink);
    QFETCH(ColourRef, ground);
    QFETCH(int, fallback);
    QFETCH(QPalette, palette);
    QFETCH(QColor, expected);
    QCOMPARE(readableTextColour(ink, ground, QPalette::ColorRole(fallback), palette).name(), expected.name());
}

// The desktop may change its scheme while the program runs.
void ReadableTextTest::textFieldFollowsTheScheme()
{
    const QPalette light = QApplication::palette();
    QWidget window;
    TextField field(&window);
    field.setFontColour(clBlue);
    QCOMPARE(field.palette().color(QPalette::Text).name(), u"#0000ff"_s);

    // The new colours reach the widgets through posted events.
    QApplication::setPalette(darkScheme());
    QTRY_COMPARE(field.palette().color(QPalette::Base).name(), u"#323232"_s);
    QCOMPARE(field.palette().color(QPalette::Text).name(), u"#f0f0f0"_s);

    QApplication::setPalette(light);
    QTRY_COMPARE(field.palette().color(QPalette::Base), light.color(QPalette::Base));
    QCOMPARE(field.palette().color(QPalette::Text).name(), u"#0000ff"_s);
}

// Qt draws what the user selects in a field in the scheme's selection
// colours, which under the dark scheme read worse than under the design's.
void ReadableTextTest::selectedTextReadsInFields()
{
    const auto selectionContrast = [](const QPalette &palette) {
        return contrastRatio(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight));
    };
    const double designed = selectionContrast(designScheme());
    const QPalette light = QApplication::palette();
    for (const QPalette &scheme : {darkScheme(), carelessScheme()}) {
        QApplication::setPalette(scheme);
        QWidget window;
        TextField field(&window);
        QCOMPARE(field.palette().color(QPalette::Highlight), scheme.color(QPalette::Highlight));
        QVERIFY2(selectionContrast(field.palette()) >= designed,
                 qPrintable(field.palette().color(QPalette::HighlightedText).name()));
    }
    QApplication::setPalette(light);
}

QTEST_MAIN(ReadableTextTest)
#include "readable_text_test.moc"
