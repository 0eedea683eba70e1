// The road of a test as a blind user takes it: keys alone, with Orca
// reading the windows out. Each step presses keys where a user would and
// waits until Orca says what the user must hear then (read from Orca's
// own log of what it hands to speech): the buttons by their names, each
// window by the title it shows, the statements with their ticks, the
// results with their captions, the typed name, the save confirmation and
// the About window's text. What the in-process accessibility tests
// cannot see is checked here: what really crosses AT-SPI and what a
// screen reader makes of it.

#include <QTest>

#include <algorithm>

#include "autotests/windows/e2e/desktop.h"
#include "autotests/windows/e2e/heard_steps.h"
#include "autotests/windows/e2e/program_layout.h"
#include "autotests/windows/e2e/program_run.h"
#include "autotests/windows/e2e/screen_reader.h"
#include "autotests/windows/e2e/user.h"
#include "test/scoring.h"
#include "test/statement_bank.h"

using namespace Qt::StringLiterals;
using namespace velarin;
using namespace velarin::testing;

namespace {

QString statement(int row)
{
    return QString::fromStdString(statementBank()[std::size_t(row)].Text).trimmed();
}

// A row of the list as Orca reads a check box: its statement, then the
// role with the tick.
Heard row(int row, bool ticked)
{
    return saying({statement(row), ticked ? u"check box checked"_s : u"check box not checked"_s});
}

// Tab onto a button, which Orca reads by its name.
KeyStep tabTo(const QString &button, const QString &expected)
{
    return {u"Tab"_s, u"Tab"_s, saying({button, u"push button"_s}), expected};
}

}  // namespace

class ScreenReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void testRoadHeardByKeyboard();
};

void ScreenReaderTest::initTestCase()
{
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "run me through autotests/with-xvfb.sh");
    // Before Orca starts: it keeps the keymap it finds and puts it back.
    QVERIFY2(installRussianLetters(), "xkbcomp could not load the keymap with Russian letters");
}

void ScreenReaderTest::testRoadHeardByKeyboard()
{
    ScreenReader reader;
    QVERIFY2(reader.start(), qPrintable(reader.problem()));
    ProgramRun run;
    run.addEnvironment(reader.programEnvironment());
    User user(run);
    HeardSteps journey(reader, user);
    const auto pressAndHear = [&](const XWindow &window, const QStringList &keys, const Heard &heard,
                                  const QString &expected) {
        return journey.press(window, keys) && journey.hear(heard, expected);
    };

    // The main window: its buttons by name, the exit switch with its
    // position.
    journey.step(u"main window opens"_s);
    QVERIFY2(run.start(), qPrintable(run.problem()));
    const XWindow main = run.mainWindow();
    QVERIFY2(journey.hear(saying({u"Информация"_s, u"push button"_s}), u"the information button"_s),
             qPrintable(journey.problem()));
    const KeyStep toStart = tabTo(u"Запуск"_s, u"the start button"_s);
    QVERIFY2(journey.walk(main,
                          {toStart,
                           {u"Tab to the exit switch"_s, u"Tab"_s, saying({u"ВЫХОД check box not checked"_s}),
                            u"the exit switch as a check box, off"_s},
                           {u"Tab round to the start"_s, u"Tab"_s, saying({u"Информация"_s, u"push button"_s}),
                            u"the information button"_s},
                           toStart}),
             qPrintable(journey.problem()));

    // The test window, by the title it shows; the statements as the focus
    // moves down the list, each with its tick.
    journey.step(u"Return on the start button"_s);
    QVERIFY2(journey.press(main, {u"Return"_s}), qPrintable(journey.problem()));
    const std::optional<XWindow> test = user.waitFor(layout::kTestWindow);
    QVERIFY2(test, qPrintable(user.problem()));
    QVERIFY2(journey.hear(beginning(u"ОКНО ТЕСТИРОВАНИЯ Velarin 1.0 dialog"_s), u"the test window by its title"_s),
             qPrintable(journey.problem()));
    QVERIFY2(journey.hear(beginning(u"ИНСТРУКЦИЯ: внимательно читайте"_s), u"the list by the instruction"_s),
             qPrintable(journey.problem()));
    const KeyStep tick{u"Space"_s, u"space"_s, just(u"checked"_s), u"\"checked\""_s};
    QVERIFY2(journey.walk(*test,
                          {{u"Down"_s, u"Down"_s, row(1, false), u"the second statement, not ticked"_s},
                           tick,
                           {u"Space again"_s, u"space"_s, just(u"not checked"_s), u"\"not checked\""_s},
                           {u"Down"_s, u"Down"_s, row(2, false), u"the third statement, not ticked"_s},
                           tick,
                           {u"Up"_s, u"Up"_s, row(1, false), u"the second statement, unticked again"_s},
                           {u"Down"_s, u"Down"_s, row(2, true), u"the third statement, ticked"_s}}),
             qPrintable(journey.problem()));

    // The About window and its text, and back.
    QVERIFY2(
        journey.walk(*test,
                     {tabTo(u"РЕЗУЛЬТАТЫ"_s, u"the results button"_s), tabTo(u"О ПРОГРАММЕ"_s, u"the About button"_s)}),
        qPrintable(journey.problem()));
    journey.step(u"Return on the About button"_s);
    QVERIFY2(journey.press(*test, {u"Return"_s}), qPrintable(journey.problem()));
    const std::optional<XWindow> about = user.waitFor(layout::kAboutWindow);
    QVERIFY2(about, qPrintable(user.problem()));
    QVERIFY2(journey.hear(beginning(u"О программе dialog"_s,
                                    {u"Velarin v. 1.0"_s,
                                     u"Программа для определения знаний в области психологии "
                                     u"романтических отношений. Использует современные научные "
                                     u"данные."_s}),
                          u"the About window and its text"_s),
             qPrintable(journey.problem()));
    QVERIFY2(journey.hear(saying({u"OK"_s, u"push button"_s}), u"the OK button"_s), qPrintable(journey.problem()));
    QVERIFY2(journey.walk(*about,
                          {{u"Return on OK"_s, u"Return"_s, saying({u"О ПРОГРАММЕ"_s, u"push button"_s}),
                            u"the About button again"_s}}),
             qPrintable(journey.problem()));
    QVERIFY2(journey.walk(*test,
                          {{u"Shift+Tab"_s, u"shift+Tab"_s, saying({u"РЕЗУЛЬТАТЫ"_s, u"push button"_s}),
                            u"the results button"_s}}),
             qPrintable(journey.problem()));

    // The results window, by its title; the fields with their captions
    // and values.
    TAnswerSet answers{};
    answers[2] = true;
    const TEvaluation evaluation = Evaluate(answers);
    journey.step(u"Return on the results button"_s);
    QVERIFY2(journey.press(*test, {u"Return"_s}), qPrintable(journey.problem()));
    const std::optional<XWindow> results = user.waitFor(layout::kResultsWindow);
    QVERIFY2(results, qPrintable(user.problem()));
    QVERIFY2(journey.hear(beginning(u"РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ dialog"_s), u"the results window by its title"_s),
             qPrintable(journey.problem()));
    QVERIFY2(journey.hear(saying({u"ВЫ МОЖЕТЕ ПОЛУЧИТЬ БЕСПЛАТНУЮ ON-LINE КОНСУЛЬТАЦИЮ"_s, u"push button"_s}),
                          u"the consultation button"_s),
             qPrintable(journey.problem()));
    const struct
    {
        QString caption;
        QString value;
    } fields[] = {
        {u"ПРАВИЛЬНЫХ ОТВЕТОВ"_s, QString::number(evaluation.Correct)},
        {u"НЕПРАВИЛЬНЫХ ОТВЕТОВ"_s, QString::number(evaluation.Incorrect)},
        {u"ОЦЕНКА ВАШИХ ЗНАНИЙ"_s, QString::fromStdString(evaluation.ScoreText)},
        {u"Как Вы знаете психологию романтических отношений?"_s, QString::fromStdString(evaluation.Grade)},
    };
    for (const auto &field : fields) {
        journey.step(u"Tab to "_s + field.caption);
        // The value first (selected whole as the focus comes in), then the
        // field by its caption.
        QVERIFY2(pressAndHear(*results, {u"Tab"_s}, just(field.value), field.value)
                     && journey.hear(beginning(field.caption, {u"read only text"_s}), field.caption),
                 qPrintable(journey.problem()));
    }

    // The name as typed, and as the field reads when the user comes back
    // to it. Orca says nothing of an empty field but the key.
    journey.step(u"Tab to the name"_s);
    QVERIFY2(journey.press(*results, {u"Tab"_s}) && journey.focusOn(u"Имя"_s), qPrintable(journey.problem()));
    journey.step(u"typing Анна"_s);
    QVERIFY2(typeText(u"Анна"_s), "xdotool could not type");
    QVERIFY2(journey.hear(just(u"а"_s), u"the last letter echoed"_s), qPrintable(journey.problem()));
    journey.step(u"Tab to the age"_s);
    QVERIFY2(journey.press(*results, {u"Tab"_s}) && journey.focusOn(u"возраст"_s), qPrintable(journey.problem()));
    journey.step(u"Shift+Tab back to the name"_s);
    QVERIFY2(pressAndHear(*results, {u"shift+Tab"_s}, just(u"Анна"_s), u"Анна"_s)
                 && journey.hear(beginning(u"Имя"_s, {u"text"_s}), u"the name field"_s),
             qPrintable(journey.problem()));

    // Saving, and the confirmation read out, as far as the voice.
    journey.step(u"Tab past the other fields"_s);
    for (const QString &field : {u"возраст"_s, u"пол"_s, u"профессия"_s}) {
        QVERIFY2(journey.press(*results, {u"Tab"_s}) && journey.focusOn(field), qPrintable(journey.problem()));
    }
    QVERIFY2(journey.walk(*results, {tabTo(u"СОХРАНИТЬ"_s, u"the save button"_s)}), qPrintable(journey.problem()));
    const QString confirmation = u"Ваши результаты сохранены в файле Анна.lst в папке программы"_s;
    journey.step(u"Return on the save button"_s);
    QVERIFY2(journey.press(*results, {u"Return"_s}), qPrintable(journey.problem()));
    const std::optional<XWindow> box = user.waitForMessage();
    QVERIFY2(box, qPrintable(user.problem()));
    QVERIFY2(journey.hear(saying({confirmation}), u"the confirmation"_s), qPrintable(journey.problem()));
    QVERIFY2(waitFor([&] { return reader.spoken().contains(confirmation); }),
             qPrintable(u"the confirmation never reached the voice; it got: "_s + reader.spoken()));
    QCOMPARE(run.filesBesideProgram(), QStringList{u"Анна.lst"_s});
    journey.step(u"Return on OK"_s);
    QVERIFY2(pressAndHear(*box, {u"Return"_s}, saying({u"СОХРАНИТЬ"_s, u"push button"_s}), u"the save button again"_s),
             qPrintable(journey.problem()));

    // Out through the exit button.
    QVERIFY2(
        journey.walk(*results, {tabTo(u"СПРАВКА"_s, u"the help button"_s), tabTo(u"ВЫХОД"_s, u"the exit button"_s)}),
        qPrintable(journey.problem()));
    journey.step(u"Return on the exit button"_s);
    QVERIFY2(journey.press(*results, {u"Return"_s}), qPrintable(journey.problem()));
    QCOMPARE(run.waitForExit(), std::optional<int>(0));

    // The captions of the borderless windows, which nobody sees, were
    // never heard.
    const QStringList heard = reader.utterancesSince(0);
    const auto saysCaption = [](const QString &utterance) {
        return utterance.contains(layout::kTestWindow) || utterance.contains(layout::kResultsWindow);
    };
    QVERIFY2(std::none_of(heard.begin(), heard.end(), saysCaption), qPrintable(heard.join(u" | "_s)));
}

QTEST_MAIN(ScreenReaderTest)
#include "screen_reader_e2e_test.moc"
