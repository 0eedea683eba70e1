// The test window with the real window set: ticks to results, ticks and
// first focus across showings, Enter and Escape, the advert cards' links,
// and the two exit buttons ending the run.

#include "test/test_win.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QUrl>

#include "app/look/check_list.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/shell/classic_look.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/window_set.h"
#include "autotests/support/controls.h"
#include "autotests/support/link_catcher.h"
#include "autotests/support/modal_support.h"
#include "info/about_velarin.h"
#include "results/love_res.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

using Rows = QList<int>;

// A left click in the row's check column, as the user flips a box.
void clickCheckBox(CheckList *list, int row)
{
    // The row is scrolled into view first, and its check box rectangle is worked out only
    // afterwards. A click on a row that is scrolled out of sight would miss the visible part of
    // the list.
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(row).center());
}

// Walks the rows from the top, so the result is in ascending order whatever order the boxes were
// clicked in, and can be compared directly with a literal list.
Rows tickedRows(const CheckList *list)
{
    Rows rows;
    for (int row = 0; row < list->count(); ++row)
        if (list->isChecked(row))
            rows << row;
    return rows;
}

struct ResultsSeen
{
    // Stays null if no modal window ever appears, so the caller's comparison fails instead of
    // passing on empty data.
    QWidget *window = nullptr;
    QStringList fields;  // Edit1..Edit4
};

// Arms a look at the results window for when it is shown.
void readResultsWhenShown(ResultsSeen &seen)
{
    // The lambda keeps a reference to the caller's struct, which must outlive the showing. Arm it
    // before pressing the button: the press returns only after the results window has closed.
    whenModal([&seen](QWidget *shown) {
        seen.window = shown;
        // The fields are read from the results window of the set, not from the window that was
        // shown, so callers compare the recorded window first.
        const TLoveRes *results = windows().LoveRes;
        seen.fields = {controlOf<QLineEdit>(results, "Edit1")->text(), controlOf<QLineEdit>(results, "Edit2")->text(),
                       controlOf<QLineEdit>(results, "Edit3")->text(), controlOf<QLineEdit>(results, "Edit4")->text()};
    });
}

}  // namespace

// One window set serves the whole class, so state left by one test is there for the next. Qt Test
// runs the slots in the order they are declared, and that is what keeps the exit test last.
class TestWinTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void resultsFromTicks_data();
    void resultsFromTicks();
    void ticksAndFirstFocusSurviveShowings();
    void tabOrder();
    void enterAndEscape_data();
    void enterAndEscape();
    void advertCardsOpenTheirPages_data();
    void advertCardsOpenTheirPages();
    void shapedToTheRoundedRectangle();
    // Last: each ends a run of the application's event loop.
    void exitButtonsEndTheRun_data();
    void exitButtonsEndTheRun();

private:
    // Borrowed from the window set: valid from initTestCase() until destroyWindowSet().
    TTestWin *m_window = nullptr;
};

void TestWinTest::initTestCase()
{
    loadDesignFonts();
    installClassicLook();
    createWindowSet();
    m_window = windows().TestWin;
    // A failure in initTestCase() makes Qt Test skip all the test functions, so they can use the
    // pointer without checking it.
    QVERIFY(m_window);
}

// Runs before each data row as well as each test. Clicks flip boxes, so leftovers would change the
// outcome: after "everything ticked", clicking the key's 11 rows would untick them and leave the 9
// opposite ones.
void TestWinTest::init()
{
    for (int row = 0; row < controlOf<CheckList>(m_window, "CheckListBox1")->count(); ++row)
        controlOf<CheckList>(m_window, "CheckListBox1")->setChecked(row, false);
}

void TestWinTest::cleanupTestCase()
{
    destroyWindowSet();
}

void TestWinTest::resultsFromTicks_data()
{
    QTest::addColumn<Rows>("clicks");  // check-column clicks, in order
    // In the order of Edit1 to Edit4: correct answers, incorrect answers, score, grade.
    QTest::addColumn<QStringList>("shown");

    // An unticked row is an answer too: 9 of the 20 statements are rightly left unticked, so an
    // empty list scores 9 correct and 11 incorrect. The 44 points are not 9 times 5, so the
    // statements do not all weigh the same.
    const QStringList poor{u"9"_s, u"11"_s, u"44 из 100 баллов"_s, u"ПЛОХО"_s};
    QTest::newRow("nothing ticked") << Rows{} << poor;
    QTest::newRow("ticked and unticked again") << Rows{3, 3} << poor;

    Rows all;
    for (int row = 0; row < 20; ++row)
        all << row;
    // The mirror of the empty list: counts of 11 and 9 instead of 9 and 11, and 56 points, which
    // is 100 less 44.
    QTest::newRow("everything ticked") << all
                                       << QStringList{u"11"_s, u"9"_s, u"56 из 100 баллов"_s, u"УДОВЛЕТВОРИТЕЛЬНО"_s};
    QTest::newRow("exactly the key") << Rows{0, 1, 3, 4, 7, 9, 11, 15, 16, 17, 19}
                                     << QStringList{u"20"_s, u"0"_s, u"100 из 100 баллов"_s, u"ОТЛИЧНО!"_s};
    // These 9 rows and the key's 11 cover rows 0 to 19 once each, so every answer is wrong.
    QTest::newRow("exactly the opposite of the key")
        << Rows{2, 5, 6, 8, 10, 12, 13, 14, 18} << QStringList{u"0"_s, u"20"_s, u"0 из 100 баллов"_s, u"ОЧЕНЬ ПЛОХО"_s};
}

void TestWinTest::resultsFromTicks()
{
    QFETCH(Rows, clicks);
    QFETCH(QStringList, shown);

    ResultsSeen seen;
    runModally(m_window, [&] {
        for (int row : clicks)
            clickCheckBox(controlOf<CheckList>(m_window, "CheckListBox1"), row);
        readResultsWhenShown(seen);
        QTest::mouseClick(controlOf<PictureButton>(m_window, "BitBtn1"), Qt::LeftButton);
    });
    QCOMPARE(seen.window, static_cast<QWidget *>(windows().LoveRes));
    QCOMPARE(seen.fields, shown);
}

void TestWinTest::ticksAndFirstFocusSurviveShowings()
{
    QWidget *firstFocus = nullptr;
    QList<bool> framedAtFirst;
    ResultsSeen results;
    runModally(m_window, [&] {
        // Taken before any click or setFocus(), which could move the focus.
        firstFocus = QApplication::focusWidget();
        for (auto *button :
             {controlOf<PictureButton>(m_window, "BitBtn1"), controlOf<PictureButton>(m_window, "BitBtn2"),
              controlOf<PictureButton>(m_window, "BitBtn3"), controlOf<PictureButton>(m_window, "BitBtn4"),
              controlOf<PictureButton>(m_window, "BitBtn5")})
            framedAtFirst << button->showsDefaultFrame();
        clickCheckBox(controlOf<CheckList>(m_window, "CheckListBox1"), 1);
        clickCheckBox(controlOf<CheckList>(m_window, "CheckListBox1"), 5);
        // The results on the way out leave the ticks alone.
        readResultsWhenShown(results);
        QTest::mouseClick(controlOf<PictureButton>(m_window, "BitBtn1"), Qt::LeftButton);
        // Leaves the focus away from the list, so the next showing has to put it back for the
        // second check to pass.
        controlOf<PictureButton>(m_window, "BitBtn3")->setFocus();
    });
    QCOMPARE(firstFocus, static_cast<QWidget *>(controlOf<CheckList>(m_window, "CheckListBox1")));
    // Enter from the list would press the first; all three text buttons
    // carry the default frame, the cards none.
    QCOMPARE(framedAtFirst, (QList<bool>{true, true, true, false, false}));

    QWidget *secondFocus = nullptr;
    Rows ticksShownAgain;
    runModally(m_window, [&] {
        secondFocus = QApplication::focusWidget();
        ticksShownAgain = tickedRows(controlOf<CheckList>(m_window, "CheckListBox1"));
    });
    QCOMPARE(secondFocus, static_cast<QWidget *>(controlOf<CheckList>(m_window, "CheckListBox1")));
    QCOMPARE(ticksShownAgain, (Rows{1, 5}));
}

void TestWinTest::tabOrder()
{
    QList<QWidget *> visited;
    runModally(m_window, [&] {
        // Five Tabs pass through the buttons and the sixth must wrap round to the list. Each key
        // goes to whichever widget has the focus by then.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
    });
    QCOMPARE(visited,
             (QList<QWidget *>{
                 controlOf<PictureButton>(m_window, "BitBtn1"), controlOf<PictureButton>(m_window, "BitBtn2"),
                 controlOf<PictureButton>(m_window, "BitBtn3"), controlOf<PictureButton>(m_window, "BitBtn4"),
                 controlOf<PictureButton>(m_window, "BitBtn5"), controlOf<CheckList>(m_window, "CheckListBox1")}));
}

void TestWinTest::enterAndEscape_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opens");  // object name of the window shown; empty: none

    QTest::newRow("Enter in the list presses the results button")
        << u"CheckListBox1"_s << int(Qt::Key_Return) << u"LoveRes"_s;
    QTest::newRow("keypad Enter in the list") << u"CheckListBox1"_s << int(Qt::Key_Enter) << u"LoveRes"_s;
    QTest::newRow("Enter on the About button") << u"BitBtn2"_s << int(Qt::Key_Return) << u"AboutVelarin"_s;
    QTest::newRow("Escape in the list") << u"CheckListBox1"_s << int(Qt::Key_Escape) << QString();
    QTest::newRow("Escape on a button") << u"BitBtn1"_s << int(Qt::Key_Escape) << QString();
}

void TestWinTest::enterAndEscape()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, opens);

    QString opened;
    bool stillOpen = false;
    LinkCatcher noBrowser;
    const int result = runModally(m_window, [&] {
        auto *target = m_window->findChild<QWidget *>(focus);
        target->setFocus();
        // Armed before the key is sent, because a key that opens a modal window does not return
        // until that window closes.
        whenModal([&](QWidget *shown) { opened = modalName(shown, m_window); }, m_window);
        QTest::keyClick(target, Qt::Key(key));
        // Lets a close that was only queued by the key take effect before visibility is read.
        QCoreApplication::processEvents();
        stillOpen = m_window->isVisible();
    });
    QCOMPARE(opened, opens);
    QVERIFY(stillOpen);
    // Any other result would mean the key itself had ended the window's loop.
    QCOMPARE(result, kClosedByTest);
}

void TestWinTest::advertCardsOpenTheirPages_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("address");

    // The expected addresses come from the shared link functions, so these rows check which card
    // opens which page, not how the address is spelled.
    QTest::newRow("detector card: the sponsor's price list") << u"BitBtn4"_s << links::sponsorPriceList();
    QTest::newRow("site card: the makers' home page") << u"BitBtn5"_s << links::makersHomePage();
}

void TestWinTest::advertCardsOpenTheirPages()
{
    QFETCH(QString, button);
    QFETCH(QString, address);

    LinkCatcher links;
    const QList<QUrl> &opened = links.opened;
    runModally(m_window, [&] { QTest::mouseClick(m_window->findChild<PictureButton *>(button), Qt::LeftButton); });
    // Comparing the whole list also fails a click that opens nothing or opens the page twice.
    QCOMPARE(opened, QList<QUrl>{QUrl(address)});
}

void TestWinTest::shapedToTheRoundedRectangle()
{
    // Offscreen the mask is kept, not applied: what it holds is what a
    // real display would clip to.
    const QRegion shape = m_window->mask();
    QVERIFY(shape.contains(QPoint(344, 0)));  // top edge, middle
    QVERIFY(shape.contains(QPoint(687, 260)));  // last column inside
    QVERIFY(!shape.contains(QPoint(688, 260)));  // the 20-pixel strip
    QVERIFY(!shape.contains(QPoint(344, 519)));
    QVERIFY(!shape.contains(QPoint(0, 0)));  // a cut-away corner
    // With a circular corner this point is cut away only if the radius is above about 102 pixels,
    // so a slight rounding would not pass.
    QVERIFY(!shape.contains(QPoint(30, 30)));
}

void TestWinTest::exitButtonsEndTheRun_data()
{
    QTest::addColumn<bool>("fromResults");

    QTest::newRow("from the test window") << false;
    QTest::newRow("from the results window above it") << true;
}

void TestWinTest::exitButtonsEndTheRun()
{
    QFETCH(bool, fromResults);

    // The test window is shown as the main window's start button shows it,
    // inside the application's event loop; the exit button must end every
    // modal loop, innermost first, and then the application's.
    constexpr int kQuitNotRequested = 99;
    // Started right after the press. If the loops are already ending it never gets to fire;
    // otherwise it ends them with status 99, so the test fails instead of hanging.
    QTimer notEnded;  // fires only if the loops go on after the press
    notEnded.setSingleShot(true);
    notEnded.setInterval(0);
    connect(&notEnded, &QTimer::timeout, this, [] { QCoreApplication::exit(kQuitNotRequested); });

    QStringList returned;
    TLoveRes *results = windows().LoveRes;
    // Each step is queued before the call that blocks: this one runs once the application's loop
    // is going, the next inside the test window's exec(), and the third inside the results
    // window's loop.
    QTimer::singleShot(0, m_window, [&] {
        QTimer::singleShot(0, m_window, [&] {
            if (!fromResults) {
                controlOf<PictureButton>(m_window, "BitBtn3")->click();
                notEnded.start();
                return;
            }
            QTimer::singleShot(0, results, [&] {
                controlOf<PictureButton>(results, "BitBtn4")->click();
                notEnded.start();
            });
            controlOf<PictureButton>(m_window, "BitBtn1")->click();
            // Reached only when the results window's loop has returned, so the list records the
            // order in which the loops unwind.
            returned << u"results"_s;
        });
        m_window->exec();
        returned << u"test"_s;
    });
    const int status = QApplication::exec();
    notEnded.stop();

    // Zero comes from the exit button's own quit; 99 would come from the timer.
    QCOMPARE(status, 0);
    const QStringList innermostFirst = fromResults ? QStringList{u"results"_s, u"test"_s} : QStringList{u"test"_s};
    QCOMPARE(returned, innermostFirst);
    QVERIFY(!m_window->isVisible());
    QVERIFY(!results->isVisible());
}

QTEST_MAIN(TestWinTest)
#include "test_win_test.moc"
