#pragma once
// A window's controls are its own; tests find them by the object names the
// window design gives them.

#include <QLatin1StringView>
#include <QWidget>
#include <QtGlobal>

namespace velarin::testing {

template<typename Control = QWidget>
Control *ControlOf(const QWidget *window, const char *name)
{
    auto *control = window->findChild<Control *>(QLatin1StringView(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return control;
}

}  // namespace velarin::testing
