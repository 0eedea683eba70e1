// The road of a test through the real program, driven as a user drives
// it: mouse clicks and typing into the windows on an X server, then a look
// at what the windows show and at the record file on disk.

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <set>

#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/program_layout.h"
#include "autotests/windows/e2e/program_run.h"
#include "autotests/windows/e2e/user.h"
#include "test/scoring.h"

using namespace Qt::StringLiterals;
using namespace velarin;
using namespace velarin::testing;

namespace {

// The four texts the results window shows for these ticks, as the scoring
// gives them.
QStringList expectedResults(const std::set<int> &tickedRows)
{
    TAnswerSet answers{};
    for (int row : tickedRows)
        answers[static_cast<std::size_t>(row)] = true;
    const TEvaluation evaluation = Evaluate(answers);
    return {QString::number(evaluation.Correct), QString::number(evaluation.Incorrect),
            QString::fromStdString(evaluation.ScoreText), QString::fromStdString(evaluation.Grade)};
}

// What the results window's four read-only fields show.
std::optional<QStringList> shownResults(User &user, const XWindow &results)
{
    QStringList shown;
    for (QPoint field : {layout::kCorrectField, layout::kIncorrectField, layout::kScoreField, layout::kGradeField}) {
        const std::optional<QString> text = user.fieldText(results, field);
        if (!text)
            return std::nullopt;
        shown << *text;
    }
    return shown;
}

std::string utf8(const QString &text)
{
    return text.toStdString();
}

QByteArray bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
}

}  // namespace

class RoadTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wholeRoadWithRussianName();
    void exitFromTestWindowEndsProgram();
    void ticksSurviveAboutWindow();
    void recordGrowsOverSavesAndAfterFailedSave();
    void refusedNamesWriteNothing();
    void folderNamedInAnOldCodePage();
};

void RoadTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through autotests/with-xvfb.sh");
    QVERIFY2(installRussianLetters(), "xkbcomp could not load the keymap with Russian letters");
}

void RoadTest::wholeRoadWithRussianName()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));

    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));

    // Statements Nos. 1, 3, 4 and 8 by mouse; No. 20, out of view, by
    // keyboard: select the last row, flip it with the space bar.
    const std::set<int> ticked = {0, 2, 3, 7, 19};
    for (int row : {0, 2, 3, 7})
        QVERIFY2(user.flipRow(*test, row), qPrintable(user.problem()));
    QVERIFY(click(test->at(layout::textOfRow(1))));
    QVERIFY2(user.press(*test, {u"End"_s, u"space"_s}), qPrintable(user.problem()));

    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));
    QVERIFY2(isShown(run.pid(), test->id), "the test window must stay beneath the results");

    const std::optional<QStringList> shown = shownResults(user, *results);
    QVERIFY2(shown, qPrintable(user.problem()));
    QCOMPARE(*shown, expectedResults(ticked));

    const QString name = u"Анна"_s;
    QVERIFY2(user.typeInto(*results, layout::kNameField, name), qPrintable(user.problem()));
    QVERIFY2(user.typeInto(*results, layout::kAgeField, u"25"_s), qPrintable(user.problem()));
    QVERIFY2(user.typeInto(*results, layout::kSexField, u"ж"_s), qPrintable(user.problem()));
    QVERIFY2(user.typeInto(*results, layout::kJobField, u"врач"_s), qPrintable(user.problem()));

    QVERIFY(click(results->at(layout::kSaveButton)));
    const std::optional<XWindow> confirmation = user.waitForMessage();
    QVERIFY2(confirmation, qPrintable(user.problem()));

    // The file is complete before the confirmation shows.
    const QByteArray expected =
        recordFileBytes(recordBlock(utf8(name), "25", "ж", "врач", utf8(shown->at(0)), utf8(shown->at(2))));
    QVERIFY(!expected.isEmpty());
    QCOMPARE(run.filesBesideProgram(), QStringList{u"Анна.lst"_s});
    QCOMPARE(fileBytes(QDir(run.programFolder()).filePath(u"Анна.lst"_s)), expected);
    QCOMPARE(expected.count("\r\n"), 7);

    QVERIFY2(user.dismiss(*confirmation), qPrintable(user.problem()));
    QVERIFY(isShown(run.pid(), results->id));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
    QCOMPARE(namedTopLevelWindows(), QStringList{});
    QCOMPARE(run.openedLinks(), QStringList{});
}

void RoadTest::exitFromTestWindowEndsProgram()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    QVERIFY(user.flipRow(*test, 0));

    QVERIFY(click(test->at(layout::kTestExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
    QCOMPARE(namedTopLevelWindows(), QStringList{});
    QCOMPARE(run.filesBesideProgram(), QStringList{});
}

// The test window is shown once per run (closing the main window follows
// its showing), so the ticks must survive what can come over it: the
// About window. Ticks made before and after it must all count.
void RoadTest::ticksSurviveAboutWindow()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));

    for (int row : {1, 4, 5})
        QVERIFY(user.flipRow(*test, row));
    // Ticked and unticked again: as if never touched.
    QVERIFY(user.flipRow(*test, 6));
    QVERIFY(user.flipRow(*test, 6));

    // Twice, and each time its outer frame at the same place.
    for (int showing = 0; showing < 2; ++showing) {
        const std::optional<XWindow> about = user.clickFor(*test, layout::kAboutButton, layout::kAboutWindow);
        QVERIFY2(about, qPrintable(user.problem()));
        QVERIFY2(user.waitUntilPlaced(*about, frameAt(layout::kAboutPosition)), qPrintable(user.problem()));
        QVERIFY(offTaskbars(*about));
        QVERIFY(click(about->at(layout::kAboutOkButton)));
        QVERIFY2(user.waitUntilGone(*about), qPrintable(user.problem()));
    }

    QVERIFY(user.flipRow(*test, 9));
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));
    const std::optional<QStringList> shown = shownResults(user, *results);
    QVERIFY2(shown, qPrintable(user.problem()));
    QCOMPARE(*shown, expectedResults({1, 4, 5, 9}));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

void RoadTest::recordGrowsOverSavesAndAfterFailedSave()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    // Nothing ticked: 9 correct, 44 из 100 баллов.
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));

    QVERIFY(user.typeInto(*results, layout::kNameField, u"Анна"_s));
    QVERIFY(user.typeInto(*results, layout::kAgeField, u"25"_s));
    QVERIFY(user.typeInto(*results, layout::kSexField, u"ж"_s));
    QVERIFY(user.typeInto(*results, layout::kJobField, u"врач"_s));
    const std::vector<std::string> anna = recordBlock("Анна", "25", "ж", "врач", "9", "44 из 100 баллов");
    const QString annaFile = QDir(run.programFolder()).filePath(u"Анна.lst"_s);

    // Saved twice without changes: the same file, the block twice.
    for (int save = 1; save <= 2; ++save) {
        QVERIFY(click(results->at(layout::kSaveButton)));
        const std::optional<XWindow> confirmation = user.waitForMessage();
        QVERIFY2(confirmation, qPrintable(user.problem()));
        QVERIFY2(user.dismiss(*confirmation), qPrintable(user.problem()));
    }
    std::vector<std::string> lines = anna;
    lines.insert(lines.end(), anna.begin(), anna.end());
    QCOMPARE(fileBytes(annaFile), recordFileBytes(lines));
    QCOMPARE(recordFileBytes(lines).count("\r\n"), 14);

    // A name the file system cannot take: the error box, nothing written.
    const QString badName = u"Ан/на"_s;
    QVERIFY(user.typeInto(*results, layout::kNameField, badName));
    QVERIFY(click(results->at(layout::kSaveButton)));
    const std::optional<XWindow> error = user.waitForMessage();
    QVERIFY2(error, qPrintable(user.problem()));
    const std::optional<QString> errorText = user.errorBoxText(*error);
    QVERIFY2(errorText, qPrintable(user.problem()));
    const QString folder = QDir(run.programFolder()).canonicalPath();
    QCOMPARE(*errorText, u"Cannot create file "_s + folder + u'/' + badName + u".lst."_s);
    QVERIFY2(user.dismiss(*error), qPrintable(user.problem()));
    QCOMPARE(run.filesBesideProgram(), QStringList{u"Анна.lst"_s});

    // Fixed name: the new file holds every block so far, the refused one
    // included; the earlier file is left as it was.
    QVERIFY(user.typeInto(*results, layout::kNameField, u"Борис"_s));
    QVERIFY(click(results->at(layout::kSaveButton)));
    const std::optional<XWindow> confirmation = user.waitForMessage();
    QVERIFY2(confirmation, qPrintable(user.problem()));
    const std::vector<std::string> refused = recordBlock(utf8(badName), "25", "ж", "врач", "9", "44 из 100 баллов");
    const std::vector<std::string> boris = recordBlock("Борис", "25", "ж", "врач", "9", "44 из 100 баллов");
    lines.insert(lines.end(), refused.begin(), refused.end());
    lines.insert(lines.end(), boris.begin(), boris.end());
    QCOMPARE(fileBytes(QDir(run.programFolder()).filePath(u"Борис.lst"_s)), recordFileBytes(lines));
    QCOMPARE(run.filesBesideProgram(), (QStringList{u"Анна.lst"_s, u"Борис.lst"_s}));
    QCOMPARE(fileBytes(annaFile).count("\r\n"), 14);
    QVERIFY2(user.dismiss(*confirmation), qPrintable(user.problem()));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

// Names that would reach outside the program folder, or hold a separator
// the record file's name cannot: each is refused with the error box
// naming the full path, and nothing appears anywhere.
void RoadTest::refusedNamesWriteNothing()
{
    ProgramRun run;
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const QStringList outsideBefore = run.entriesOutsideProgram();
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));
    const QString folder = QDir(run.programFolder()).canonicalPath();

    for (const QString &name : {u"../Анна"_s, u"Ан\\на"_s, u"C:Анна"_s, u"/tmp/Анна"_s}) {
        QVERIFY(user.typeInto(*results, layout::kNameField, name));
        QVERIFY(click(results->at(layout::kSaveButton)));
        const std::optional<XWindow> error = user.waitForMessage();
        QVERIFY2(error, qPrintable(user.problem()));
        QVERIFY2(user.waitUntilPlaced(*error, centredOnScreen), qPrintable(user.problem()));
        QVERIFY(offTaskbars(*error));
        const std::optional<QString> text = user.errorBoxText(*error);
        QVERIFY2(text, qPrintable(name + u": "_s + user.problem()));
        QCOMPARE(*text, u"Cannot create file "_s + folder + u'/' + name + u".lst."_s);
        QVERIFY2(user.dismiss(*error), qPrintable(user.problem()));
    }

    QCOMPARE(run.filesBesideProgram(), QStringList{});
    QCOMPARE(run.entriesOutsideProgram(), outsideBefore);
    QVERIFY(!QFileInfo::exists(u"/tmp/Анна.lst"_s));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

// A program folder named in Windows-1251 bytes, as an old archive unpacks
// ("Тест"): saving works, and a name too long for the file system brings
// the error box with the whole path in view, the folder shown readably.
void RoadTest::folderNamedInAnOldCodePage()
{
    ProgramRun run(QByteArrayLiteral("\xd2\xe5\xf1\xf2"));
    User user(run);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const std::optional<XWindow> test = user.openTestWindow();
    QVERIFY2(test, qPrintable(user.problem()));
    const std::optional<XWindow> results = user.openResults(*test);
    QVERIFY2(results, qPrintable(user.problem()));

    QVERIFY2(user.typeInto(*results, layout::kNameField, u"Ольга"_s), qPrintable(user.problem()));
    QVERIFY(click(results->at(layout::kSaveButton)));
    const std::optional<XWindow> confirmation = user.waitForMessage();
    QVERIFY2(confirmation, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*confirmation, centredOnScreen), qPrintable(user.problem()));
    QVERIFY2(user.dismiss(*confirmation), qPrintable(user.problem()));
    QCOMPARE(bytesOf(run.programFolderPath() / utf8(u"Ольга.lst"_s)),
             recordFileBytes(recordBlock("Ольга", "", "", "", "9", "44 из 100 баллов")));

    // 126 Cyrillic letters take 252 bytes: with ".lst", one more than a
    // file name may have.
    const QString longName(126, u'ж');
    QVERIFY2(user.typeInto(*results, layout::kNameField, longName), qPrintable(user.problem()));
    QVERIFY(click(results->at(layout::kSaveButton)));
    const std::optional<XWindow> error = user.waitForMessage();
    QVERIFY2(error, qPrintable(user.problem()));
    QVERIFY2(user.waitUntilPlaced(*error, centredOnScreen), qPrintable(user.problem()));
    const std::optional<QString> text = user.errorBoxText(*error);
    QVERIFY2(text, qPrintable(user.problem()));
    const QString folder = QDir(run.scratchFolder()).canonicalPath() + u"/\uFFFD\uFFFD\uFFFD\uFFFD"_s;
    QCOMPARE(*text, u"Cannot create file "_s + folder + u'/' + longName + u".lst."_s);
    QVERIFY2(user.dismiss(*error), qPrintable(user.problem()));

    QVERIFY(click(results->at(layout::kResultsExitButton)));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));
}

QTEST_MAIN(RoadTest)
#include "road_e2e_test.moc"
