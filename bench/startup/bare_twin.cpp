// The bare twin: windows of the program's two sizes that draw nothing but
// one colour, the floor that any Qt Widgets program pays for showing them
// (compare.sh). The main window shows the style's window colour; a click
// anywhere on it opens the test window modally, all in the green of the
// program's first gradient band.

#include "bench/startup/measured_windows.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

using namespace velarin::startup;

class BareMainWindow : public QWidget
{
public:
    BareMainWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    {
        setFixedSize(kMainWindowSize.width, kMainWindowSize.height);
    }

protected:
    void mousePressEvent(QMouseEvent *) override
    {
        QDialog testWindow(this, Qt::Dialog | Qt::FramelessWindowHint);
        testWindow.setFixedSize(kTestWindowSize.width, kTestWindowSize.height);
        QPalette green = testWindow.palette();
        green.setColor(QPalette::Window, QColor::fromRgb(kTestWindowProbeRgb));
        testWindow.setPalette(green);
        testWindow.exec();
    }
};

}  // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    BareMainWindow window;
    window.show();
    return application.exec();
}
