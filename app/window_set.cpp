#include "app/window_set.h"

#include "app/form1.h"
#include "info/about_velarin.h"
#include "info/velarin_info.h"
#include "results/love_res.h"
#include "test/test_win.h"

namespace velarin {

WindowSet &windows()
{
    static WindowSet windows;
    return windows;
}

void createWindowSet()
{
    // The main window comes first: it is the application's main window, and
    // the others are its children so that the program keeps one taskbar
    // entry.
    WindowSet &w = windows();
    w.Form1 = new TForm1();
    w.VelarinInfo = new TVelarinInfo(w.Form1);
    w.TestWin = new TTestWin(w.Form1);
    w.LoveRes = new TLoveRes(w.Form1);
    w.AboutVelarin = new TAboutVelarin(w.Form1);

    // Every window opens the next one modally: each request returns once
    // the window it asked for is closed.
    QObject::connect(w.Form1, &TForm1::infoRequested, w.VelarinInfo, &TVelarinInfo::exec);
    QObject::connect(w.Form1, &TForm1::testRequested, w.TestWin, &TTestWin::exec);
    QObject::connect(w.TestWin, &TTestWin::resultsRequested, w.LoveRes, &TLoveRes::showEvaluation);
    QObject::connect(w.TestWin, &TTestWin::aboutRequested, w.AboutVelarin, &TAboutVelarin::exec);
}

void prepareWindowSet()
{
    // The test window's controls wait for the click: built now, they would
    // hold more memory from the start on than they save time then.
    TTestWin::prepareFonts();
    // Its native window costs little memory and a millisecond or two at
    // the click. The framed windows ask the window manager now for the
    // frame they will get: some take long to answer the first time.
    windows().TestWin->prepareShowing();
    windows().VelarinInfo->prepareShowing();
    windows().AboutVelarin->prepareShowing();
}

void destroyWindowSet()
{
    WindowSet &w = windows();
    delete w.AboutVelarin;
    delete w.LoveRes;
    delete w.TestWin;
    delete w.VelarinInfo;
    delete w.Form1;
    w = WindowSet{};
}

}  // namespace velarin
