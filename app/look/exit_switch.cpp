#include "app/look/exit_switch.h"

#include "app/look/classic_paint.h"
#include "app/look/fonts.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

namespace velarin {

namespace {

constexpr QSize kDesignSize{50, 60};
constexpr QSize kDesignPictureSize{32, 48};

}  // namespace

ExitSwitch::ExitSwitch(QWidget *parent) : QWidget(parent)
{
    // Tab and a mouse press give it the focus; keys do nothing.
    setFocusPolicy(Qt::StrongFocus);
}

void ExitSwitch::setBackgroundColour(ColourRef colour)
{
    m_backgroundColour = colour;
    update();
}

void ExitSwitch::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void ExitSwitch::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    update();
}

void ExitSwitch::setOffPicture(const QPixmap &picture)
{
    m_offPicture = picture;
    // Painting uses this keyed copy, made once here rather than at each repaint; the picture as
    // given stays for the getter.
    m_offKeyed = withTransparentKey(picture);
    update();
}

void ExitSwitch::setOnPicture(const QPixmap &picture)
{
    m_onPicture = picture;
    m_onKeyed = withTransparentKey(picture);
    update();
}

void ExitSwitch::setOn(bool on)
{
    if (m_on == on)
        return;
    m_on = on;
    update();
    // Screen readers announce the new position.
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    Q_EMIT toggled(m_on);
}

void ExitSwitch::click()
{
    setOn(!m_on);
    Q_EMIT clicked();
}

QRect ExitSwitch::pictureRect() const
{
    const QPixmap picture = currentPicture();
    // In a 50 by 60 switch a 32 by 48 picture stands at x = (50 - 32) / 2 = 9, y = 60 - 48 = 12.
    // Without a picture the design size keeps the focus frame there.
    const QSize size = picture.isNull() ? kDesignPictureSize : picture.deviceIndependentSize().toSize();
    return QRect(QPoint((width() - size.width()) / 2, height() - size.height()), size);
}

QSize ExitSwitch::sizeHint() const
{
    return kDesignSize;
}

void ExitSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_backgroundColour.resolve(palette()));
    drawCaption(painter);
    drawPicture(painter);
    if (hasFocus())
        drawFocusRect(painter, pictureRect());
}

void ExitSwitch::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setFocus(Qt::MouseFocusReason);
    m_held = true;
    setOn(!m_on);
}

void ExitSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_held) {
        event->ignore();
        return;
    }
    m_held = false;
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

// The second press of a double click flips the switch again.
void ExitSwitch::mouseDoubleClickEvent(QMouseEvent *event)
{
    mousePressEvent(event);
}

// One line, one desktop text cell high, from the top, centred across. The
// design stands it on the selection colour: where the design's colour
// would not read there, the scheme's own text for selections does.
void ExitSwitch::drawCaption(QPainter &painter) const
{
    if (m_caption.isEmpty())
        return;
    painter.setFont(font());
    painter.setPen(readableTextColour(m_fontColour, m_backgroundColour, QPalette::HighlightedText, palette()));
    const int left = (width() - fontMetrics().horizontalAdvance(m_caption)) / 2;
    painter.drawText(left, textCell(font()).ascent, m_caption);
}

void ExitSwitch::drawPicture(QPainter &painter) const
{
    const QPixmap picture = currentPicture();
    if (!picture.isNull())
        painter.drawPixmap(pictureRect().topLeft(), picture);
}

}  // namespace velarin
