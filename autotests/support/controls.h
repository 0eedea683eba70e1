#pragma once
// A window's controls are its own; tests find them by the object names the
// window design gives them.

#include <QLatin1StringView>
#include <QWidget>
#include <QtGlobal>

#include "app/windowing/designed_window.h"

namespace velarin::testing {

// Hidden windows build their controls on their first showing; a test may
// ask for a control before that.
inline void ensureControls(const QWidget *window)
{
    if (auto *lazy = dynamic_cast<LazyDesign *>(const_cast<QWidget *>(window)))
        lazy->ensureDesign();
}

template<typename Control = QWidget>
Control *controlOf(const QWidget *window, const char *name)
{
    ensureControls(window);
    auto *control = window->findChild<Control *>(QLatin1StringView(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return control;
}

}  // namespace velarin::testing
