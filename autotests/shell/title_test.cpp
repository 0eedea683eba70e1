// The application title rule, and the title this very executable
// ("TITLE-PROBE.title-test") gets at start-up.

#include "app/shell/app_title.h"

#include <QCoreApplication>
#include <QTest>

using namespace velarin;
using namespace Qt::StringLiterals;

// Checks the title rule on a table of made-up paths, then on the running executable, whose real
// file name has to yield the expected title both when asked for and once installed as the
// application name.
class TitleTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titleFromExecutablePath_data();
    void titleFromExecutablePath();
    void runningProgramTakesItsExecutablesTitle();
};

void TitleTest::titleFromExecutablePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("upper case with extension") << u"/opt/velarin/VELARIN.EXE"_s << u"Velarin"_s;
    QTest::newRow("cut at the first dot") << u"/usr/bin/velarin.x.y"_s << u"velarin"_s;
    QTest::newRow("no extension") << u"Velarin"_s << u"Velarin"_s;
    // The first letter is kept, not raised: v stays small while ELaRIN becomes elarin.
    QTest::newRow("mixed case") << u"/x/vELaRIN"_s << u"velarin"_s;
    // The folder has to go before the cut, or the dot in a.b would end the name.
    QTest::newRow("dots in the folder do not count") << u"/home/a.b/VELARIN"_s << u"Velarin"_s;
    QTest::newRow("Cyrillic letters are lowered too") << u"/x/ВЕЛАРИН.exe"_s << u"Веларин"_s;
    QTest::newRow("only the first letter keeps its case") << u"/x/A"_s << u"A"_s;
    QTest::newRow("digits and signs stay") << u"/x/QUIZ-2000.bin"_s << u"Quiz-2000"_s;
    // Nothing before the first dot: the whole name rather than an empty title.
    QTest::newRow("name starting with a dot") << u"/x/.velarin"_s << u".velarin"_s;
}

void TitleTest::titleFromExecutablePath()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(applicationTitle(path), title);
}

void TitleTest::runningProgramTakesItsExecutablesTitle()
{
    // TITLE-PROBE.title-test is cut to TITLE-PROBE, then lowered after its T, so renaming the test
    // executable breaks both comparisons.
    QCOMPARE(currentApplicationTitle(), u"Title-probe"_s);
    installApplicationTitle();
    QCOMPARE(QCoreApplication::applicationName(), u"Title-probe"_s);
}

// Runs on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TitleTest)
#include "title_test.moc"
