// The shaped windows on a small screen scaled to 150 % (1024 x 768 device
// pixels, 683 x 512 pixels; private Xvfb, no window manager): a window that
// fits is centred, one that does not keeps its top-left corner on the
// screen, so its top row can be reached.

#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/look/fonts.h"
#include "app/window_set.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

// Shows the window (modally for a dialog, as the program does) and reports
// where it stood.
QRect shownGeometry(QWidget *window)
{
    QRect shown;
    if (auto *dialog = qobject_cast<QDialog *>(window)) {
        QTimer::singleShot(0, dialog, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            shown = dialog->frameGeometry();
            dialog->done(0);
        });
        dialog->exec();
    } else {
        window->show();
        if (QTest::qWaitForWindowExposed(window))
            shown = window->frameGeometry();
        window->hide();
    }
    return shown;
}

}  // namespace

class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase() { destroyWindowSet(); }
    void windowsStayReachable_data();
    void windowsStayReachable();
};

void PlacementTest::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    loadDesignFonts();
    createWindowSet();
}

void PlacementTest::windowsStayReachable_data()
{
    QTest::addColumn<QWidget *>("window");
    QTest::addColumn<bool>("fits");

    const WindowSet &w = windows();
    QTest::newRow("main window, 511 x 361") << static_cast<QWidget *>(w.Form1) << true;
    QTest::newRow("test window, 708 x 539") << static_cast<QWidget *>(w.TestWin) << false;
    QTest::newRow("results window, 579 x 501") << static_cast<QWidget *>(w.LoveRes) << true;
}

void PlacementTest::windowsStayReachable()
{
    QFETCH(QWidget *, window);
    QFETCH(bool, fits);

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect shown = shownGeometry(window);
    QVERIFY(!shown.isEmpty());
    QCOMPARE(screen.size().expandedTo(shown.size()) == screen.size(), fits);
    if (fits) {
        const QPoint offset = shown.center() - screen.center();
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(u"at %1, %2"_s.arg(shown.x()).arg(shown.y())));
    } else {
        QVERIFY2(screen.contains(shown.topLeft()), qPrintable(u"at %1, %2"_s.arg(shown.x()).arg(shown.y())));
    }
}

QTEST_MAIN(PlacementTest)
#include "placement_x11_test.moc"
