#pragma once
// Driving modal windows and message boxes from inside their own event
// loops: a callback armed before the call that waits runs once the modal
// loop is up, looks at what is shown and closes it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include "app/shell/messages.h"

namespace velarin::testing {

// What a window's exec() returns when the test closed it.
inline constexpr int kClosedByTest = 77;

// Shows `window` modally; once it is up and active, runs `act`, then closes
// the window if `act` left it open. Returns what exec() returned.
inline int runModally(QDialog *window, const std::function<void()> &act)
{
    QTimer::singleShot(0, window, [window, act] {
        // Not qWaitForWindowActive: it also counts a window active while a
        // sibling with the same transient parent still holds the focus.
        if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
            qWarning("the window did not become active");
        act();
        if (window->isVisible())
            window->done(kClosedByTest);
    });
    return window->exec();
}

// Arms a check for the next modal loop: `look` gets the active modal
// widget at that point and `done` closes it unless it is `keepOpen`.
inline void whenModal(const std::function<void(QWidget *)> &look, QWidget *keepOpen = nullptr)
{
    QTimer::singleShot(0, qApp, [look, keepOpen] {
        QPointer<QWidget> shown = QApplication::activeModalWidget();
        look(shown);
        if (shown && shown != keepOpen && shown->isVisible())
            if (auto *dialog = qobject_cast<QDialog *>(shown.data()))
                dialog->done(kClosedByTest);
    });
}

// What a key or click opened over `window`: the object name of the modal
// widget on top, empty when that is still `window` itself.
inline QString modalName(const QWidget *shown, const QWidget *window)
{
    if (!shown)
        return QStringLiteral("(no modal window left)");
    return shown == window ? QString() : shown->objectName();
}

// A message box as the user saw it.
struct BoxSeen
{
    QString name;  // kInformationMessageName or kErrorBoxName
    QString text;  // as shown, with plain line breaks
};

// The text of a box that is up, or nothing when `box` is no message box.
inline std::optional<QString> messageText(QWidget *box)
{
    if (auto *message = qobject_cast<MessageBox *>(box))
        return message->text();
    return std::nullopt;
}

// Clicks `button`; if its handler shows a message box, reads and dismisses
// it. Returns nothing when no box came up.
inline std::optional<BoxSeen> clickAndReadBox(QAbstractButton *button)
{
    auto seen = std::make_shared<std::optional<BoxSeen>>();
    QTimer::singleShot(0, qApp, [seen] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box)
            return;
        const QString name = box->objectName();
        if (name != kInformationMessageName && name != kErrorBoxName)
            return;
        *seen = BoxSeen{name, messageText(box).value_or(QString())};
        static_cast<QDialog *>(box)->done(kClosedByTest);
    });
    button->click();
    // When no box waited, the armed check runs here, sees none and returns.
    QCoreApplication::processEvents();
    return *seen;
}

}  // namespace velarin::testing
