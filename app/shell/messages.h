#pragma once

// The program's two message boxes, both captioned with the application
// title and both application-modal: the caller waits until the box is
// dismissed, and the other windows take no input meanwhile.

#include <QDialog>
#include <QLatin1StringView>
#include <QString>

class QPushButton;

namespace velarin {

// Object names, so a test (or anything else) can find an open box through
// QApplication::activeModalWidget().
inline constexpr QLatin1StringView kInformationMessageName{"InformationMessage"};
inline constexpr QLatin1StringView kInformationTextName{"InformationText"};
inline constexpr QLatin1StringView kErrorBoxName{"ErrorBox"};

// The information message: no icon, the text word-wrapped at half the
// screen width in the message-box font, one centred "OK" button. Enter,
// Escape and the close box all dismiss it.
class InformationMessage : public QDialog
{
    Q_OBJECT

public:
    explicit InformationMessage(const QString &text, QWidget *parent = nullptr);

    QPushButton *okButton() const { return m_okButton; }
    // The message as shown, with plain line breaks.
    QString text() const { return m_text; }

    // Places the box in the middle of the screen it will show on.
    void centreOnScreen();

private:
    QString m_text;
    QPushButton *m_okButton = nullptr;
};

// Shows the information message and returns once it is dismissed.
void ShowInformation(const QString &text);

// Shows the standard error box (stop icon, one OK button) with
// ErrorBoxText(text) and returns once it is dismissed.
void ShowError(const QString &text);

// The error box's text: a "." is appended when the text's last character
// sorts after "." in Windows-1251. A character that code page lacks counts
// as sorting after (it would travel as "?" there).
QString ErrorBoxText(const QString &text);

}  // namespace velarin
