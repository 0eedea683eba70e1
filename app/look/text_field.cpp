#include "app/look/text_field.h"

#include <QApplication>
#include <QEvent>

namespace velarin {

TextField::TextField(QWidget *parent) : QLineEdit(parent) { }

void TextField::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    applyFontColour();
}

// A new scheme reaches the field as a change of the colours it inherits.
// Setting its own text colour changes its palette again, to what it
// already is the second time round, which changes nothing.
void TextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyFontColour();
}

// QLineEdit draws its text in its palette's text colour: that one role is
// the field's own, every other stays the scheme's. The scheme is read from
// the application, where the field's own text colour does not hide it.
void TextField::applyFontColour()
{
    if (!m_fontColour)
        return;
    const QPalette scheme = QApplication::palette(this);
    QPalette own = palette();
    own.setResolveMask(0);
    own.setColor(QPalette::Text, readableTextColour(*m_fontColour, clWindow, QPalette::Text, scheme));
    setPalette(own);
}

}  // namespace velarin
