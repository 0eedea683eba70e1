// The window set: five windows, created once in a fixed order, none shown
// until the program shows the main window, all owned by the main window so
// that the program keeps a single taskbar entry.

#include <QApplication>
#include <QFontDatabase>
#include <QTest>
#include <QTimer>

#include "app/form1.h"
#include "app/look/fonts.h"
#include "app/shell/classic_look.h"
#include "app/window_set.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;

class WindowSetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        loadDesignFonts();
        installClassicLook();
    }
    void createsFiveHiddenWindowsInOrder();
    void hiddenWindowsBuildTheirControlsLater();
    void destroyingForgetsEveryWindow();
};

void WindowSetTest::createsFiveHiddenWindowsInOrder()
{
    createWindowSet();
    const WindowSet &w = windows();
    QVERIFY(w.Form1 && w.VelarinInfo && w.TestWin && w.LoveRes && w.AboutVelarin);

    // The main window is a top-level window of its own; the other four are
    // its children, adopted in creation order after its own controls.
    QVERIFY(w.Form1->isWindow());
    QCOMPARE(w.Form1->parentWidget(), nullptr);
    QList<QWidget *> adopted;
    for (QObject *child : w.Form1->children()) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (widget && widget->isWindow())
            adopted.append(widget);
    }
    const QList<QWidget *> expected{w.VelarinInfo, w.TestWin, w.LoveRes, w.AboutVelarin};
    QCOMPARE(adopted, expected);

    for (QWidget *window :
         std::initializer_list<QWidget *>{w.Form1, w.VelarinInfo, w.TestWin, w.LoveRes, w.AboutVelarin})
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));

    // The objects carry the names the rest of the program knows them by.
    QCOMPARE(w.Form1->objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.TestWin->objectName(), QStringLiteral("TestWin"));
    QCOMPARE(w.LoveRes->objectName(), QStringLiteral("LoveRes"));
    QCOMPARE(w.AboutVelarin->objectName(), QStringLiteral("AboutVelarin"));
}

// Start-up creates the four hidden windows without their controls, which
// each builds at its first showing; ahead of it, the test window gets its
// fonts, the bold strike of its buttons among them.
void WindowSetTest::hiddenWindowsBuildTheirControlsLater()
{
    const WindowSet &w = windows();
    const auto built = [](const QWidget *window) { return window->findChild<QWidget *>() != nullptr; };
    QVERIFY(built(w.Form1));
    const std::initializer_list<const QWidget *> hidden = {w.VelarinInfo, w.TestWin, w.LoveRes, w.AboutVelarin};
    for (const QWidget *window : hidden)
        QVERIFY2(!built(window), qPrintable(window->objectName()));

    const auto hasBoldStrike = [] { return QFontDatabase::styles(QStringLiteral("MS Sans Serif")).contains(u"Bold"); };
    const bool desktopFace = hasDesignTypeface(Typeface::msSansSerif);
    QVERIFY(!hasBoldStrike());
    prepareWindowSet();
    QCOMPARE(hasBoldStrike(), desktopFace);
    for (const QWidget *window : hidden)
        QVERIFY2(!built(window), qPrintable(window->objectName()));

    QTimer::singleShot(0, w.AboutVelarin, [&] { w.AboutVelarin->done(0); });
    w.AboutVelarin->exec();
    QVERIFY(built(w.AboutVelarin));
}

void WindowSetTest::destroyingForgetsEveryWindow()
{
    QPointer<QWidget> info = windows().VelarinInfo;
    destroyWindowSet();
    QVERIFY(info.isNull());
    const WindowSet &w = windows();
    QVERIFY(!w.Form1 && !w.VelarinInfo && !w.TestWin && !w.LoveRes && !w.AboutVelarin);
}

QTEST_MAIN(WindowSetTest)
#include "window_set_test.moc"
