#include "app/look/text_label.h"

#include "app/look/fonts.h"
#include "app/shell/captions.h"

#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace velarin {

TextLabel::TextLabel(QWidget *parent) : QLabel(parent)
{
    // Keeps QLabel from taking a caption that looks like markup for rich text.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setBackgroundRole(paletteRole(SystemColour::BtnFace));
    setAutoFillBackground(true);
}

void TextLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    // text() keeps the lines for assistive tools; QLabel breaks at "\n".
    setText(withPlainLineBreaks(caption));
}

void TextLabel::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    update();
}

void TextLabel::setTransparent(bool transparent)
{
    m_transparent = transparent;
    setAutoFillBackground(!transparent);
    update();
}

// The background, when there is one, is filled by the widget itself. Over
// the face the text is kept readable; a transparent label stands on what
// the design put beneath it, and keeps the design's colour.
void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    const QPalette &colours = palette();
    painter.setPen(m_transparent ? m_fontColour.resolve(colours)
                                 : readableTextColour(m_fontColour, clBtnFace, QPalette::ButtonText, colours));
    const TextCell cell = textCell(font());
    const QStringList lines = splitCaptionLines(m_caption);
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QPoint(0, i * cell.height() + cell.ascent), lines.at(i));
}

bool TextLabel::answersClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TextLabel::clicked));
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    // Pressing another button while the left one is held clears the flag, so the left release that
    // follows is no click.
    m_pressed = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        Q_EMIT clicked();
}

}  // namespace velarin
