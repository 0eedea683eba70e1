#pragma once

// The one way the program's windows (and its message boxes) show
// themselves. A window names three things and the base does the rest:
//
//   - its controls, as a struct of named pointers that the window's
//     buildDesign() fills from the design table. They are built on first
//     need: when the window is first shown, or earlier when the window's
//     own code reaches them through ui(), which is the only way to reach
//     them, so no handler or public method can meet a control not built;
//   - where it shows up (a Placement), by its outer frame;
//   - the control that has the focus when it opens.
//
// Every showing goes through setVisible(true): the native window is
// created, the design built, the window placed, then mapped, then its
// first control focused (WindowShowing does what the window manager needs
// around the mapping). Windows do not override showEvent.

#include "app/windowing/modal_loop.h"
#include "app/windowing/placement.h"
#include "app/windowing/window_showing.h"

#include <QWidget>

namespace velarin {

// What any window built on demand answers, so that a test can have its
// controls built without knowing its class.
class LazyDesign
{
public:
    virtual ~LazyDesign() = default;
    // Builds the controls unless they are built already.
    virtual void ensureDesign() = 0;
};

// `Base` is QWidget for the main window, QDialog for the windows it opens.
template<typename Controls, typename Base>
class DesignedWindow : public ModalLoop<Base>, public LazyDesign
{
public:
    void ensureDesign() final { ui(); }

    // Creates the native window ahead of the showing and asks the window
    // manager about it, so that its answer is in by then.
    void prepareShowing()
    {
        this->create();
        m_showing.created();
    }

    void setVisible(bool visible) override
    {
        const bool opening = visible && !this->isVisible();
        const bool closing = !visible && this->isVisible();
        if (opening) {
            // The native window first (a new one after one was destroyed
            // from outside): the window manager is told about it and asked
            // for its frame, and answers while the controls are built.
            prepareShowing();
            ensureDesign();
            m_showing.beforeMap();
        }
        if (closing)
            m_showing.beforeUnmap();
        Base::setVisible(visible);
        if (opening) {
            m_showing.afterMap();
            if (QWidget *focus = firstFocus())
                focus->setFocus(Qt::OtherFocusReason);
        }
        if (closing)
            m_showing.afterUnmap();
    }

protected:
    DesignedWindow(QWidget *parent, Qt::WindowFlags flags, Placement placement)
        : ModalLoop<Base>(parent, flags), m_showing(this, placement, [this] { this->destroy(); })
    { }

    // The controls, built on first need.
    Controls &ui()
    {
        if (!m_built) {
            m_built = true;
            buildDesign(m_controls);
        }
        return m_controls;
    }

    // Creates the controls from the design and wires their handlers.
    virtual void buildDesign(Controls &ui) = 0;
    // The control that has the focus when the window opens.
    virtual QWidget *firstFocus() = 0;

private:
    Controls m_controls{};
    bool m_built = false;
    WindowShowing m_showing;
};

}  // namespace velarin
