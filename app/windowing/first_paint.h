#pragma once

// Work that nothing on the screen needs yet, done once the first window is
// on the screen: when the event loop next waits, after the window's first
// paint has gone out to the display.

#include <functional>

class QWidget;

namespace velarin {

void afterFirstPaint(QWidget *window, std::function<void()> work);

}  // namespace velarin
