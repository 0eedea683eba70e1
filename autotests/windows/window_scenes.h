#pragma once

// The scenes the approved pictures show: every window and both message
// boxes first as they open, then in the states a user brings about, each
// handed to a Shoot once it is in that state; and which scenes a colour
// scheme leaves as they are.

#include <QList>
#include <QWidget>

#include <functional>
#include <span>

namespace velarin::testing {

// Hands over the window (or box) once it is in the state to be taken.
using Shoot = std::function<void(QWidget *)>;

struct Scene
{
    const char *name;  // the approved picture's file name, without scale and suffix
    void (*present)(const Shoot &shoot);
};

// The five windows and the two boxes, on the window set the caller made.
std::span<const Scene> windowScenes();

// The scenes a colour scheme leaves as they are, which are compared with
// their pictures under the default scheme.
struct SchemeScenes
{
    const char *scheme;
    QList<const char *> unchanged;
};
std::span<const SchemeScenes> schemeScenes();

// Waits until the window is on the screen and has the keyboard focus, as
// a window a user works in has. (Without a window manager nothing gives
// it the focus by itself.) False, with a warning, when it never does.
bool onScreenAndActive(QWidget *window);

}  // namespace velarin::testing
