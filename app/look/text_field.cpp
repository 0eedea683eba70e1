#include "app/look/text_field.h"

#include <QApplication>
#include <QEvent>

namespace velarin {

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    applyColours();
}

void TextField::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    applyColours();
}

// A new scheme reaches the field as a change of the colours it inherits.
// Setting its own text colour changes its palette again, to what it
// already is the second time round, which changes nothing.
void TextField::changeEvent(QEvent *event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        applyColours();
}

// QLineEdit draws its text in its palette's text colour, and the text the
// user selects in the selected-text colour over the selection: those two
// roles are the field's own, every other stays the scheme's. The scheme is
// read from the application, where the field's own colours do not hide it.
void TextField::applyColours()
{
    const QPalette scheme = QApplication::palette(this);
    QPalette own = palette();
    own.setResolveMask(0);
    if (m_fontColour)
        own.setColor(QPalette::Text, readableTextColour(*m_fontColour, clWindow, QPalette::Text, scheme));
    own.setColor(QPalette::HighlightedText,
                 readableTextColour(clHighlightText, clHighlight, QPalette::HighlightedText, scheme));
    setPalette(own);
}

}  // namespace velarin
