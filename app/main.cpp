// Velarin: start the application, create the five windows, show the main
// window and run until it closes.

#include <QApplication>

#include <optional>

#include "app/form1.h"
#include "app/look/accessibility.h"
#include "app/look/fonts.h"
#include "app/look/pictures.h"
#include "app/shell/app_title.h"
#include "app/shell/classic_look.h"
#include "app/shell/display_guard.h"
#include "app/shell/platform_choice.h"
#include "app/window_set.h"
#include "app/windowing/first_paint.h"

int main(int argc, char *argv[])
{
    // Under Wayland the shaped windows need XWayland; the platform must be
    // chosen before the application object starts one.
    velarin::preferX11OnWayland();
    std::optional<velarin::DisplayGuard> noDisplay(std::in_place,
                                                   velarin::applicationTitle(QString::fromLocal8Bit(argv[0])));
    // The program reads no command line, and Qt's own options (-reverse,
    // -style, -platform, -qwindowgeometry ...) are not for its users to
    // reshape it with: the application object gets the program's name
    // alone. It refers to both for its whole life, so they live here.
    int qtArgc = argc > 0 ? 1 : 0;
    char *qtArgv[] = {argv[0], nullptr};  // argv[0] is null when argc is 0
    QApplication app(qtArgc, qtArgv);
    noDisplay.reset();
    velarin::installApplicationTitle();
    velarin::installClassicLook();
    velarin::installAccessibility();
    QApplication::setWindowIcon(velarin::loadIcon(QStringLiteral(":/art/icon.bmp")));
    velarin::loadDesignFonts();

    velarin::createWindowSet();
    velarin::windows().Form1->show();
    // What nothing on the screen needs yet waits until the main window is
    // on it.
    velarin::afterFirstPaint(velarin::windows().Form1, velarin::prepareWindowSet);
    const int status = QApplication::exec();
    velarin::destroyWindowSet();
    return status;
}
