#pragma once

// The keyboard convention of the program's windows:
//   Enter  presses the focused button; with the focus anywhere else (a list,
//          a text field) it presses the window's first enabled default
//          PictureButton in creation order, if there is one;
//   Escape presses the window's first enabled cancel PictureButton, and
//          otherwise does nothing (a dialog is not rejected by it).
// The space bar on a focused button is the button's own business.

#include <QObject>
#include <QPointer>

class QWidget;

namespace velarin {

class PictureButton;

class DialogKeys : public QObject
{
    Q_OBJECT

public:
    // Watches the key presses that reach `window` or any widget inside it.
    // Owned by `window`.
    explicit DialogKeys(QWidget *window);
    ~DialogKeys() override;

    // What Enter and Escape would press right now (nullptr for nothing).
    PictureButton *defaultButton() const;
    PictureButton *cancelButton() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleEnter();
    bool handleEscape();

    QPointer<QWidget> m_window;
};

// Gives `window` the convention above; call once, after its controls exist
// or before, as the buttons are looked up at each key press.
DialogKeys *installDialogKeys(QWidget *window);

}  // namespace velarin
