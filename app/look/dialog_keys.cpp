#include "app/look/dialog_keys.h"

#include "app/look/picture_button.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace velarin {

namespace {

// A button the keyboard may press: shown, enabled, not hidden by a parent.
bool canPress(const QWidget *button)
{
    return button->isEnabled() && button->isVisibleTo(button->window());
}

// The first pressable button of the window, in creation order (children
// before later siblings), that `wanted` picks.
template<typename Pick>
PictureButton *firstButton(QWidget *window, Pick wanted)
{
    if (!window)
        return nullptr;
    const QList<PictureButton *> buttons = window->findChildren<PictureButton *>();
    for (PictureButton *button : buttons) {
        if (button->window() == window && wanted(button) && canPress(button))
            return button;
    }
    return nullptr;
}

bool isPlainKey(const QKeyEvent *event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

DialogKeys::DialogKeys(QWidget *window) : QObject(window), m_window(window)
{
    // An application-wide filter sees a key before the focused widget
    // does, so neither a list, a text field nor a dialog's own Enter and
    // Escape handling gets in first.
    QCoreApplication::instance()->installEventFilter(this);
}

DialogKeys::~DialogKeys()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

PictureButton *DialogKeys::defaultButton() const
{
    return firstButton(m_window, [](const PictureButton *button) { return button->isDefault(); });
}

PictureButton *DialogKeys::cancelButton() const
{
    return firstButton(m_window, [](const PictureButton *button) { return button->isCancel(); });
}

bool DialogKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_window)
        return false;
    if (static_cast<QWidget *>(watched)->window() != m_window)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!isPlainKey(key))
        return false;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return handleEnter();
    case Qt::Key_Escape:
        return handleEscape();
    default:
        return false;
    }
}

bool DialogKeys::handleEnter()
{
    QWidget *focus = m_window->focusWidget();
    if (auto *focusedButton = qobject_cast<QAbstractButton *>(focus)) {
        if (canPress(focusedButton))
            focusedButton->click();
        return true;
    }
    if (PictureButton *button = defaultButton()) {
        button->click();
        return true;
    }
    // Nothing to press: let the focused control see Enter as it would.
    return false;
}

bool DialogKeys::handleEscape()
{
    if (PictureButton *button = cancelButton())
        button->click();
    // Swallowed either way: without a cancel button Escape does nothing,
    // and a dialog must not reject itself on it.
    return true;
}

DialogKeys *installDialogKeys(QWidget *window)
{
    return new DialogKeys(window);
}

}  // namespace velarin
