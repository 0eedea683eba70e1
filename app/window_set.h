#pragma once
// The program's five windows. Each exists exactly once for the whole run:
// start-up creates them in a fixed order, they open one another modally by
// showing these instances, and they are destroyed only when the run ends.
//
// The windows know nothing of each other: a window asks for another through
// a signal, and the window set is the one place that knows all five and
// wires those requests to the windows that answer them.

namespace velarin {

class TForm1;
class TVelarinInfo;
class TTestWin;
class TLoveRes;
class TAboutVelarin;

struct WindowSet
{
    TForm1 *Form1 = nullptr;  // main window; closing it ends the run
    TVelarinInfo *VelarinInfo = nullptr;  // sponsor information window
    TTestWin *TestWin = nullptr;
    TLoveRes *LoveRes = nullptr;
    TAboutVelarin *AboutVelarin = nullptr;
};

// Program-wide access to the windows.
WindowSet &windows();

// Creates the five windows in creation order (main window, sponsor
// information, test, results, About) and wires their requests. None is
// shown yet.
void createWindowSet();

// Gets ready, while the user looks at the main window, what the next
// windows would be slowest to get: the test window's native window and
// its buttons' bold font (the start button opens it), and the frames the
// window manager will put around the framed windows. Every window builds its controls when first
// shown, and loads its other fonts with them.
void prepareWindowSet();

// Destroys the windows, last created first.
void destroyWindowSet();

}  // namespace velarin
