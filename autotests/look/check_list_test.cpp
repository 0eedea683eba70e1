#include "app/look/check_list.h"
#include "app/look/colours.h"
#include "app/look/fonts.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using velarin::CheckList;

namespace {

// The test window's list: 553 x 217, rows of statements.
struct ListWindow
{
    QWidget window;
    CheckList *list = new CheckList(&window);

    explicit ListWindow(const QStringList &texts = statements(), int width = 553)
    {
        window.resize(width + 20, 240);
        list->setGeometry(10, 10, width, 217);
        list->setFont(velarin::windowFont());
        list->setItems(texts);
        window.show();
        window.activateWindow();
    }

    static QStringList statements()
    {
        QStringList texts;
        for (int i = 1; i <= 20; ++i)
            texts.append(u"Утверждение номер %1"_s.arg(i));
        return texts;
    }

    QPoint inColumn(int row) const { return QPoint(7, row * 20 + 10); }
    QPoint onText(int row) const { return QPoint(200, row * 20 + 10); }
    QImage shot() const { return list->viewport()->grab().toImage(); }
    QList<Qt::CheckState> states() const
    {
        QList<Qt::CheckState> result;
        for (int i = 0; i < list->count(); ++i)
            result.append(list->item(i)->checkState());
        return result;
    }
};

QList<Qt::CheckState> allUnticked(int count = 20)
{
    return QList<Qt::CheckState>(count, Qt::Unchecked);
}

// Rightmost column in `row` holding a pixel of `ink`, or -1.
int rightmostInk(const QImage &image, const QRect &row, const QColor &ink)
{
    for (int x = row.right(); x >= row.left(); --x) {
        for (int y = row.top(); y <= row.bottom(); ++y) {
            if (image.pixelColor(x, y) == ink)
                return x;
        }
    }
    return -1;
}

}  // namespace

class CheckListTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { velarin::loadDesignFonts(); }
    void rowsAndCheckColumnGeometry();
    void drawsFlatBoxWithTick();
    void mouse_data();
    void mouse();
    void spaceFlipsSelectedRow();
    void neverGreyed();
    void longTextIsCutNotElided();
    void ampersandsAreText();
    void selectionColoursTextPartOnly();
};

void CheckListTest::rowsAndCheckColumnGeometry()
{
    ListWindow w;
    QCOMPARE(w.list->visualItemRect(w.list->item(0)), QRect(0, 0, w.list->viewport()->width(), 20));
    QCOMPARE(w.list->visualItemRect(w.list->item(3)).top(), 60);
    QCOMPARE(CheckList::checkColumnWidth(), 15);
    QCOMPARE(w.list->checkBoxRect(1), QRect(1, 23, 13, 13));
    QVERIFY(w.list->verticalScrollBar()->isVisible());
    QVERIFY(!w.list->horizontalScrollBar()->isVisible());
    // Inside the 2-pixel edge: ten whole rows and part of an eleventh.
    QCOMPARE(w.list->viewport()->geometry().topLeft(), QPoint(2, 2));
    QCOMPARE(w.list->viewport()->height(), 213);

    w.list->setItemHeight(30);
    QCOMPARE(w.list->visualItemRect(w.list->item(2)).top(), 60);
    QCOMPARE(w.list->visualItemRect(w.list->item(2)).height(), 30);
}

void CheckListTest::drawsFlatBoxWithTick()
{
    ListWindow w;
    w.list->setChecked(1, true);
    const QImage shot = w.shot();
    const QColor shadow = velarin::clBtnShadow.resolve(w.list->palette());
    const QColor base = w.list->palette().color(QPalette::Base);
    for (int row : {0, 1}) {
        const QRect box = w.list->checkBoxRect(row);  // 13 x 13
        // The 11 x 11 outline one pixel inside the box, nothing outside it.
        QCOMPARE(shot.pixelColor(box.topLeft() + QPoint(1, 1)).name(), shadow.name());
        QCOMPARE(shot.pixelColor(box.bottomRight() - QPoint(1, 1)).name(), shadow.name());
        QCOMPARE(shot.pixelColor(box.topLeft()).name(), base.name());
        QCOMPARE(shot.pixelColor(box.topLeft() + QPoint(2, 2)).name(), QColor(Qt::white).name());
        // The tick's lowest point, at (5, 7..9) in the box.
        const QColor mid = shot.pixelColor(box.topLeft() + QPoint(5, 8));
        QCOMPARE(mid.name(), row == 1 ? QColor(Qt::black).name() : QColor(Qt::white).name());
    }
}

void CheckListTest::mouse_data()
{
    QTest::addColumn<bool>("inColumn");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::CheckState>("rowState");
    QTest::addColumn<int>("flips");
    QTest::addColumn<int>("selectedRow");

    QTest::newRow("press in the column ticks and selects") << true << false << Qt::LeftButton << Qt::Checked << 1 << 4;
    QTest::newRow("press on the text only selects") << false << false << Qt::LeftButton << Qt::Unchecked << 0 << 4;
    QTest::newRow("double click in the column flips twice")
        << true << true << Qt::LeftButton << Qt::Unchecked << 2 << 4;
    QTest::newRow("double click on the text flips nothing")
        << false << true << Qt::LeftButton << Qt::Unchecked << 0 << 4;
    QTest::newRow("right button does nothing") << true << false << Qt::RightButton << Qt::Unchecked << 0 << -1;
}

void CheckListTest::mouse()
{
    QFETCH(bool, inColumn);
    QFETCH(bool, doubleClick);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::CheckState, rowState);
    QFETCH(int, flips);
    QFETCH(int, selectedRow);

    ListWindow w;
    QSignalSpy flipped(w.list, &CheckList::checkFlipped);
    const QPoint at = inColumn ? w.inColumn(4) : w.onText(4);
    // A real double click arrives as press, release, double click, release.
    QTest::mouseClick(w.list->viewport(), button, {}, at);
    if (doubleClick) {
        QTest::mouseDClick(w.list->viewport(), button, {}, at);
        QTest::mouseRelease(w.list->viewport(), button, {}, at);
    }

    QList<Qt::CheckState> expected = allUnticked();
    expected[4] = rowState;
    QCOMPARE(w.states(), expected);
    QCOMPARE(flipped.count(), flips);
    const QList<QListWidgetItem *> selected = w.list->selectedItems();
    QCOMPARE(selected.isEmpty() ? -1 : w.list->row(selected.first()), selectedRow);
    if (flips > 0)
        QCOMPARE(flipped.last(), (QVariantList{4, rowState == Qt::Checked}));
}

void CheckListTest::spaceFlipsSelectedRow()
{
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.list->setFocus();
    QSignalSpy flipped(w.list, &CheckList::checkFlipped);

    // Focused, the list has its focus rectangle on the first row and no
    // row selected: Space selects that row and ticks it (with a modifier,
    // it does nothing).
    QCOMPARE(w.list->currentRow(), 0);
    QVERIFY(w.list->selectedItems().isEmpty());
    QTest::keyClick(w.list, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(w.states(), allUnticked());
    QTest::keyClick(w.list, Qt::Key_Space);
    QCOMPARE(w.list->selectedItems(), QList<QListWidgetItem *>{w.list->item(0)});
    QVERIFY(w.list->isChecked(0));

    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.onText(2));
    QTest::keyClick(w.list, Qt::Key_Space);
    QVERIFY(w.list->isChecked(2));
    QTest::keyClick(w.list, Qt::Key_Down);
    QTest::keyClick(w.list, Qt::Key_Space);
    QVERIFY(w.list->isChecked(3));
    QTest::keyClick(w.list, Qt::Key_Space);
    QVERIFY(!w.list->isChecked(3));

    QList<Qt::CheckState> expected = allUnticked();
    expected[0] = Qt::Checked;
    expected[2] = Qt::Checked;
    QCOMPARE(w.states(), expected);
    QCOMPARE(flipped.count(), 4);
}

// Every way of flipping leaves a box ticked or unticked, and the rows
// offer no third state to item-view tools either.
void CheckListTest::neverGreyed()
{
    ListWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.list->setFocus();
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.inColumn(0));
        QTest::mouseDClick(w.list->viewport(), Qt::LeftButton, {}, w.inColumn(0));
        QTest::keyClick(w.list, Qt::Key_Space);
        const Qt::CheckState state = w.list->item(0)->checkState();
        QVERIFY(state == Qt::Checked || state == Qt::Unchecked);
    }
    const Qt::ItemFlags flags = w.list->item(0)->flags();
    QVERIFY(flags & Qt::ItemIsUserCheckable);
    QVERIFY(!(flags & (Qt::ItemIsUserTristate | Qt::ItemIsAutoTristate)));
}

// A 120-pixel list cuts the line at its edge: what shows is exactly what a
// wide list shows in the same columns, with no ellipsis in place of the end.
void CheckListTest::longTextIsCutNotElided()
{
    const QString text = u"ШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШШ"_s;
    ListWindow narrow({text}, 120);
    ListWindow wide({text}, 553);
    const QImage cut = narrow.shot();
    const QImage whole = wide.shot();
    const int right = narrow.list->viewport()->width() - 1;
    const QColor ink = narrow.list->palette().color(QPalette::Text);
    for (int y = 0; y < 20; ++y) {
        for (int x = CheckList::checkColumnWidth(); x <= right; ++x)
            QCOMPARE(cut.pixel(x, y), whole.pixel(x, y));
    }
    // And the letters do reach the edge.
    QVERIFY(rightmostInk(cut, QRect(right - 8, 0, 9, 20), ink) >= 0);
}

// "&" is an ordinary character: eight of them are eight wide, not four.
void CheckListTest::ampersandsAreText()
{
    const QString text = u"&&&&&&&&"_s;
    ListWindow w({text});
    const QImage shot = w.shot();
    const QColor ink = w.list->palette().color(QPalette::Text);
    const int textLeft = CheckList::checkColumnWidth() + 2;
    const int advance = w.list->fontMetrics().horizontalAdvance(text);
    const int inkRight = rightmostInk(shot, QRect(textLeft, 0, 300, 20), ink);
    QVERIFY2(inkRight > textLeft + advance * 3 / 4,
             qPrintable(u"ink ends at %1, advance %2"_s.arg(inkRight).arg(advance)));
    QVERIFY(inkRight <= textLeft + advance + 1);
}

void CheckListTest::selectionColoursTextPartOnly()
{
    ListWindow w({u""_s, u""_s, u""_s});
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.list->setFocus();
    QTest::mouseClick(w.list->viewport(), Qt::LeftButton, {}, w.onText(1));

    const QImage shot = w.shot();
    const QColor highlight = velarin::clHighlight.resolve(w.list->palette());
    const QColor base = w.list->palette().color(QPalette::Base);
    QCOMPARE(shot.pixelColor(100, 30).name(), highlight.name());  // selected text part
    QCOMPARE(shot.pixelColor(0, 30).name(), base.name());  // its check column
    QCOMPARE(shot.pixelColor(100, 10).name(), base.name());  // another row

    // The focused row's dotted rectangle runs round its text part, which
    // starts at x = 15: every other pixel of its top edge inverted, the
    // check column beside it untouched.
    const QColor inverted(255 - highlight.red(), 255 - highlight.green(), 255 - highlight.blue());
    QCOMPARE(shot.pixelColor(16, 20).name(), inverted.name());
    QCOMPARE(shot.pixelColor(17, 20).name(), highlight.name());
    QCOMPARE(shot.pixelColor(15, 21).name(), inverted.name());
    QCOMPARE(shot.pixelColor(14, 20).name(), base.name());
    QCOMPARE(shot.pixelColor(14, 21).name(), base.name());
}

QTEST_MAIN(CheckListTest)
#include "check_list_test.moc"
