#pragma once
// The two windows the start-up comparison watches, as the program's main
// and test windows are designed: the twins copy these sizes and places,
// and the clock looks for them. Plain numbers, so that the clock needs
// nothing but xcb.

namespace velarin::startup {

struct Extent
{
    int width;
    int height;
};

struct Spot
{
    int x;
    int y;
};

// The main window, and a pixel of it that its first paint changes on the
// black screen: white in the picture, the window colour in the bare twin.
inline constexpr Extent kMainWindowSize{511, 361};
inline constexpr Spot kMainWindowProbe{245, 100};

// The middle of the start disc, whose click opens the test window.
inline constexpr Spot kStartDisc{364, 264};

// The test window, and a pixel of its first gradient band, which is green
// (0, 128, 0) in the program and in both twins: the window is open once
// that pixel shows its colour.
inline constexpr Extent kTestWindowSize{708, 539};
inline constexpr Spot kTestWindowProbe{354, 4};
inline constexpr unsigned kTestWindowProbeRgb = 0x008000;

}  // namespace velarin::startup
