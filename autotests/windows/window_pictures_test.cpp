// Every window and both message boxes as the X server shows them, each in
// its first-shown state and in the states that matter, compared pixel for
// pixel with its approved picture: approved/NAME.png at one device pixel
// per pixel, approved/NAME@2x.png at two. Every scene is taken again under
// the dark and the black high-contrast colour scheme and compared with
// NAME-dark or NAME-high-contrast, or, where the scheme changes nothing,
// with NAME itself. The test runs once per scale on
// a private Xvfb with a black root and no window manager, so a shaped
// window shows black where it is cut away, and a framed window shows its
// client area alone.
//
// A mismatch leaves NAME.actual.png (the picture taken) and NAME.diff.png
// (the differing pixels in red over a faded approved picture) in the
// folder the failure names. After an intended change, the one command in
// README ("Working on Velarin") writes the pictures taken over the
// approved ones that differ, and names each one it wrote.

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "app/form1.h"
#include "app/look/check_list.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/shell/classic_look.h"
#include "app/shell/messages.h"
#include "app/window_set.h"
#include "autotests/support/approved_pictures.h"
#include "autotests/support/colour_schemes.h"
#include "autotests/support/controls.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kMismatchFolder = QStringLiteral(VELARIN_PICTURE_MISMATCHES);
// Set to anything, the pictures taken replace the approved ones that differ.
constexpr char kApproveVariable[] = "VELARIN_APPROVE_PICTURES";

// Grabs in a row that must agree before a picture counts as settled.
constexpr int kSettledGrabs = 3;

// Hands over the window (or box) once it is in the state to be taken.
using Shoot = std::function<void(QWidget *)>;

// Waits until the window is on the screen and has the keyboard focus, as
// a window a user works in has. (Without a window manager nothing gives
// it the focus by itself.)
bool onScreenAndActive(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        qWarning("%s was never exposed", qPrintable(window->objectName()));
        return false;
    }
    window->activateWindow();
    if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; })) {
        qWarning("%s never became active", qPrintable(window->objectName()));
        return false;
    }
    return true;
}

// Shows the window as its modal showing would (placed, first control
// focused), without the modal loop, ready for keys and clicks.
void showReady(QWidget *window)
{
    window->show();
    onScreenAndActive(window);
}

void showAndShoot(QWidget *window, const Shoot &shoot)
{
    showReady(window);
    shoot(window);
}

// The left button held down on the control, as in the middle of a click;
// released off it afterwards, so that nothing is clicked.
void shootHeld(QWidget *window, const char *name, const Shoot &shoot)
{
    showReady(window);
    QWidget *held = controlOf(window, name);
    QTest::mousePress(held, Qt::LeftButton, {}, held->rect().center());
    shoot(window);
    QTest::mouseRelease(held, Qt::LeftButton, {}, QPoint(held->width() + 40, held->height() + 40));
}

// Takes the next modal window or box once it is up, then closes it.
void shootWhenModal(const Shoot &shoot)
{
    QTimer::singleShot(0, qApp, [shoot] {
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        shoot(shown);
        if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
            dialog->done(0);
    });
}

void disable(QWidget *window, const QList<const char *> &names)
{
    for (const char *name : names)
        controlOf(window, name)->setEnabled(false);
}

struct Scene
{
    const char *name;  // the approved picture's file name, without scale and suffix
    void (*present)(const Shoot &shoot);
};

// The five windows first as they open, then in the states a user brings
// about; the two boxes as the program shows them.
const Scene kScenes[] = {
    // The focused information button shows its dotted ring.
    {"main-first-shown", [](const Shoot &shoot) { showAndShoot(windows().Form1, shoot); }},
    {"main-start-pressed", [](const Shoot &shoot) { shootHeld(windows().Form1, "BitBtn2", shoot); }},
    // A picture without a disabled cell, greyed.
    {"main-start-disabled",
     [](const Shoot &shoot) {
         disable(windows().Form1, {"BitBtn2"});
         showAndShoot(windows().Form1, shoot);
     }},
    {"main-switch-held", [](const Shoot &shoot) { shootHeld(windows().Form1, "RxSwitch1", shoot); }},

    {"sponsor-first-shown", [](const Shoot &shoot) { showAndShoot(windows().VelarinInfo, shoot); }},
    {"sponsor-leave-pressed", [](const Shoot &shoot) { shootHeld(windows().VelarinInfo, "BitBtn3", shoot); }},
    // The standard pictures' disabled cells and embossed captions.
    {"sponsor-buttons-disabled",
     [](const Shoot &shoot) {
         disable(windows().VelarinInfo, {"BitBtn1", "BitBtn2", "BitBtn3"});
         showAndShoot(windows().VelarinInfo, shoot);
     }},

    {"test-first-shown", [](const Shoot &shoot) { showAndShoot(windows().TestWin, shoot); }},
    // Three boxes ticked with the mouse, then another row selected by its text.
    {"test-rows-ticked",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         auto *list = controlOf<CheckList>(test, "CheckListBox1");
         for (int row : {0, 2, 5})
             QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->checkBoxRect(row).center());
         QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
         shoot(test);
     }},
    // The last row reached with the keyboard and ticked with the space bar.
    {"test-list-at-end",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         auto *list = controlOf<CheckList>(test, "CheckListBox1");
         QTest::keyClick(list, Qt::Key_End);
         QTest::keyClick(list, Qt::Key_Space);
         shoot(test);
     }},
    // A focused text button: only it keeps the default frame.
    {"test-about-focused",
     [](const Shoot &shoot) {
         TTestWin *test = windows().TestWin;
         showReady(test);
         controlOf(test, "BitBtn2")->setFocus();
         shoot(test);
     }},
    {"test-results-pressed", [](const Shoot &shoot) { shootHeld(windows().TestWin, "BitBtn1", shoot); }},

    {"results-first-shown", [](const Shoot &shoot) { showAndShoot(windows().LoveRes, shoot); }},
    // Every statement ticked and the results asked for, the personal data typed.
    {"results-filled",
     [](const Shoot &shoot) {
         auto *list = controlOf<CheckList>(windows().TestWin, "CheckListBox1");
         for (int row = 0; row < list->count(); ++row)
             list->setChecked(row, true);
         TLoveRes *results = windows().LoveRes;
         controlOf<QLineEdit>(results, "Edit5")->setText(u"Анна"_s);
         controlOf<QLineEdit>(results, "Edit6")->setText(u"25"_s);
         controlOf<QLineEdit>(results, "Edit7")->setText(u"ж"_s);
         controlOf<QLineEdit>(results, "Edit8")->setText(u"врач"_s);
         shootWhenModal(shoot);
         controlOf<PictureButton>(windows().TestWin, "BitBtn1")->click();
     }},
    {"results-save-pressed", [](const Shoot &shoot) { shootHeld(windows().LoveRes, "BitBtn2", shoot); }},
    {"results-buttons-disabled",
     [](const Shoot &shoot) {
         disable(windows().LoveRes, {"BitBtn2", "BitBtn3", "BitBtn4"});
         showAndShoot(windows().LoveRes, shoot);
     }},

    {"about-first-shown", [](const Shoot &shoot) { showAndShoot(windows().AboutVelarin, shoot); }},
    {"about-ok-pressed", [](const Shoot &shoot) { shootHeld(windows().AboutVelarin, "BitBtn1", shoot); }},

    // The results window's help, a message long enough to wrap.
    {"information-message",
     [](const Shoot &shoot) {
         shootWhenModal(shoot);
         controlOf<PictureButton>(windows().LoveRes, "BitBtn3")->click();
     }},
    {"error-box",
     [](const Shoot &shoot) {
         shootWhenModal(shoot);
         showError(u"Cannot create file /opt/velarin/Анна.lst"_s);
     }},
};

// The scenes a colour scheme leaves as they are, which are compared with
// their pictures under the default scheme: the dark scheme's selection
// colour is the default one's, and the main window shows no other colour
// of the scheme until a button of it is disabled.
struct SchemeScenes
{
    const char *scheme;
    QList<const char *> unchanged;
};
const SchemeScenes kSchemeScenes[] = {
    {"dark", {"main-first-shown", "main-start-pressed", "main-switch-held"}},
    {"high-contrast", {}},
};

// The window's rectangle of the screen, in device pixels.
QImage shownPixels(const QWidget *window)
{
    const QRect area = window->geometry();
    return window->screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class WindowPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void lookAsApproved_data();
    void lookAsApproved();

private:
    void shoot(QWidget *window);

    QString m_scaleSuffix;  // "" or "@2x"
    QPalette m_defaultScheme;
    QImage m_taken;
    bool m_approving = false;
    QStringList m_approvedNow;
};

void WindowPicturesTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), u"xcb"_s);
    const qreal density = qGuiApp->devicePixelRatio();
    QVERIFY2(density == 1 || density == 2, "pictures are approved at one and two device pixels per pixel");
    m_scaleSuffix = density == 2 ? u"@2x"_s : QString();
    QScreen *screen = QGuiApplication::primaryScreen();
    QVERIFY2(screen->geometry().width() >= 1024 && screen->geometry().height() >= 768,
             "the message boxes wrap at half a 1024-pixel screen");
    m_approving = qEnvironmentVariableIsSet(kApproveVariable);
    QVERIFY2(!m_approving || !qEnvironmentVariableIsSet("CI"),
             "pictures are approved on a developer's machine, after looking at them, never by CI");

    loadDesignFonts();
    installClassicLook();
    m_defaultScheme = QApplication::palette();
    // Out of every window's way: nothing is hovered and no pointer drawn.
    QCursor::setPos(screen, screen->geometry().bottomRight());
}

void WindowPicturesTest::init()
{
    m_taken = {};
}

void WindowPicturesTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    destroyWindowSet();
    QApplication::setPalette(m_defaultScheme);
}

void WindowPicturesTest::cleanupTestCase()
{
    if (!m_approving)
        return;
    if (m_approvedNow.isEmpty())
        qInfo("every picture%s is as approved", qPrintable(m_scaleSuffix));
    for (const QString &line : std::as_const(m_approvedNow))
        qInfo("%s", qPrintable(line));
}

// Once the window is on the screen and active, its pixels are grabbed
// until several grabs in a row agree.
void WindowPicturesTest::shoot(QWidget *window)
{
    if (!onScreenAndActive(window))
        return;
    QImage previous;
    int agreeing = 0;
    const bool settled = QTest::qWaitFor([&] {
        QCoreApplication::processEvents();
        const QImage current = shownPixels(window);
        agreeing = current == previous ? agreeing + 1 : 0;
        previous = current;
        return agreeing + 1 >= kSettledGrabs;
    });
    if (settled)
        m_taken = previous;
    else
        qWarning("%s kept changing on the screen", qPrintable(window->objectName()));
}

void WindowPicturesTest::lookAsApproved_data()
{
    QTest::addColumn<int>("scene");
    QTest::addColumn<QString>("scheme");  // empty for the default one
    QTest::addColumn<QString>("picture");  // the approved picture's name, without the scale
    for (int i = 0; i < int(std::size(kScenes)); ++i)
        QTest::newRow(kScenes[i].name) << i << QString() << QString::fromLatin1(kScenes[i].name);
    for (const SchemeScenes &scheme : kSchemeScenes) {
        for (int i = 0; i < int(std::size(kScenes)); ++i) {
            const auto named = [&](const char *name) { return qstrcmp(name, kScenes[i].name) == 0; };
            const bool unchanged = std::any_of(scheme.unchanged.begin(), scheme.unchanged.end(), named);
            const QString tag = u"%1-%2"_s.arg(QLatin1StringView(kScenes[i].name), QLatin1StringView(scheme.scheme));
            QTest::newRow(qPrintable(tag))
                << i << QString::fromLatin1(scheme.scheme) << (unchanged ? QString::fromLatin1(kScenes[i].name) : tag);
        }
    }
}

// A fresh window set for every scene, so no state carries over, built
// under the scene's colour scheme.
void WindowPicturesTest::lookAsApproved()
{
    QFETCH(int, scene);
    QFETCH(QString, scheme);
    QFETCH(QString, picture);
    if (!scheme.isEmpty())
        QApplication::setPalette(schemeNamed(qPrintable(scheme)).palette);
    createWindowSet();
    const QString name = picture + m_scaleSuffix;
    kScenes[scene].present([this](QWidget *window) { shoot(window); });
    QVERIFY2(!m_taken.isNull(), "no picture was taken");

    // A scene said to look as under the default scheme never approves the
    // default scheme's picture.
    if (m_approving && picture == QLatin1StringView(QTest::currentDataTag())) {
        const QString approved = approveIfChanged(m_taken, name);
        QVERIFY2(!approved.startsWith(u"cannot"_s), qPrintable(approved));
        if (!approved.isEmpty())
            m_approvedNow << approved;
        return;
    }
    const QString difference = differenceFromApproved(m_taken, name, kMismatchFolder);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(WindowPicturesTest)
#include "window_pictures_test.moc"
