#pragma once

// A dialog's modal loop that can be asked for again while the loop of
// its last showing is still unwinding. A window destroyed from outside,
// or closed by a key, is told to end its loop; a key pressed meanwhile in
// the window beneath may come in the same batch of events and ask for
// the window again before that loop has ended, and Qt refuses a second
// loop on the same dialog ("Recursive call detected"): nothing would
// open. Asked for then, the window opens again as soon as the loop ends.

#include <QDialog>
#include <QWidget>

namespace velarin {

template<typename Base>
class ModalLoop : public Base
{
public:
    using Base::Base;
};

template<>
class ModalLoop<QDialog> : public QDialog
{
public:
    using QDialog::QDialog;

    int exec() override
    {
        if (m_looping) {
            // Still open, it is a real second loop, which Qt refuses.
            if (isVisible())
                return QDialog::exec();
            m_askedAgain = true;
            return QDialog::Rejected;
        }
        m_looping = true;
        int result = QDialog::Rejected;
        do {
            m_askedAgain = false;
            result = QDialog::exec();
        } while (m_askedAgain);
        m_looping = false;
        return result;
    }

private:
    bool m_looping = false;
    bool m_askedAgain = false;
};

}  // namespace velarin
