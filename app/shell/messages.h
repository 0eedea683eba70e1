#pragma once

// The program's two message boxes, both captioned with the application
// title, centred on the screen by their outer size and application-modal:
// the caller waits until the box is dismissed, and the other windows take
// no input meanwhile.

#include "app/windowing/designed_window.h"

#include <QDialog>
#include <QLatin1StringView>
#include <QString>
#include <QTextEdit>

class QPushButton;

namespace velarin {

// Object names, so a test (or anything else) can find an open box through
// QApplication::activeModalWidget().
inline constexpr QLatin1StringView kInformationMessageName{"InformationMessage"};
inline constexpr QLatin1StringView kErrorBoxName{"ErrorBox"};
inline constexpr QLatin1StringView kMessageTextName{"MessageText"};

// A message's text as a label shows it, read-only and selectable with the
// mouse, laid out at most `maxWidth` wide and sized to what it needs: lines
// break at word boundaries, and a word longer than a line where it must.
class MessageText : public QTextEdit
{
    Q_OBJECT

public:
    MessageText(const QString &text, int maxWidth, QWidget *parent);
};

// A message box: an optional icon beside the text, the text word-wrapped
// at half the screen width in the message-box font (a word longer than a
// line, such as a path, breaks where it must, so the whole text stays in
// view), and one centred "OK" button. Enter, Escape and the close box all
// dismiss it. The text can be selected with the mouse and copied.
struct MessageBoxControls
{
    QPushButton *okButton = nullptr;
};

class MessageBox : public DesignedWindow<MessageBoxControls, QDialog>
{
    Q_OBJECT

public:
    enum class Icon { None, Stop };

    MessageBox(const QString &text, Icon icon, QWidget *parent = nullptr);

    QPushButton *okButton() { return ui().okButton; }
    // The message as shown, with plain line breaks.
    QString text() const { return m_text; }

private:
    void buildDesign(MessageBoxControls &ui) override;
    QWidget *firstFocus() override;

    QString m_text;
    Icon m_icon;
};

// Shows the information message (no icon) and returns once it is dismissed.
void showInformation(const QString &text);

// Shows the standard error box (stop icon) with errorBoxText(text) and
// returns once it is dismissed.
void showError(const QString &text);

// The error box's text: a "." is appended when the text's last character
// sorts after "." in Windows-1251. A character that code page lacks counts
// as sorting after (it would travel as "?" there).
QString errorBoxText(const QString &text);

}  // namespace velarin
