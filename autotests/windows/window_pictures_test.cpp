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
#include <QImage>
#include <QScreen>
#include <QTest>

#include <algorithm>

#include "app/look/fonts.h"
#include "app/shell/classic_look.h"
#include "app/window_set.h"
#include "autotests/support/approved_pictures.h"
#include "autotests/support/colour_schemes.h"
#include "autotests/windows/window_scenes.h"

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kMismatchFolder = QStringLiteral(VELARIN_PICTURE_MISMATCHES);
// Set to anything, the pictures taken replace the approved ones that differ.
constexpr char kApproveVariable[] = "VELARIN_APPROVE_PICTURES";

// Grabs in a row that must agree before a picture counts as settled.
constexpr int kSettledGrabs = 3;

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
    for (int i = 0; i < int(windowScenes().size()); ++i)
        QTest::newRow(windowScenes()[i].name) << i << QString() << QString::fromLatin1(windowScenes()[i].name);
    for (const SchemeScenes &scheme : schemeScenes()) {
        for (int i = 0; i < int(windowScenes().size()); ++i) {
            const auto named = [&](const char *name) { return qstrcmp(name, windowScenes()[i].name) == 0; };
            const bool unchanged = std::any_of(scheme.unchanged.begin(), scheme.unchanged.end(), named);
            const QString tag =
                u"%1-%2"_s.arg(QLatin1StringView(windowScenes()[i].name), QLatin1StringView(scheme.scheme));
            QTest::newRow(qPrintable(tag)) << i << QString::fromLatin1(scheme.scheme)
                                           << (unchanged ? QString::fromLatin1(windowScenes()[i].name) : tag);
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
    windowScenes()[scene].present([this](QWidget *window) { shoot(window); });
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
