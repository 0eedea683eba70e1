/*
 * Measures and paints a caption that may carry a drop shadow. Changes to caption, shadow depth or
 * font go through applyAutoSize(), which pins the widget to textSize() while auto-size is on.
 * Measuring and painting split the caption alike and share shadowOffset(), so they must change
 * together or text gets cut off.
 */
#include "app/look/shadow_label.h"

#include "app/look/fonts.h"
#include "app/shell/captions.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace velarin {

QPoint shadowOffset(int depth)
{
    const double angle = kShadowAngleDegrees * std::numbers::pi / 180.0;
    // Widget y grows downwards, so the sine is negated. Depth 3 gives 2.12 on both axes, rounded
    // to (2, 2); depths 1 (0.71) and 2 (1.41) both round to (1, 1).
    return {int(std::lround(std::cos(angle) * depth)), -int(std::lround(std::sin(angle) * depth))};
}

ShadowLabel::ShadowLabel(QWidget *parent) : ShadowLabel(QString(), parent) { }

ShadowLabel::ShadowLabel(const QString &caption, QWidget *parent) : QWidget(parent), m_caption(caption)
{
    applyAutoSize();
}

void ShadowLabel::setCaption(const QString &caption)
{
    m_caption = caption;
    applyAutoSize();
    update();
}

void ShadowLabel::setFontColour(ColourRef colour)
{
    m_fontColour = colour;
    update();
}

void ShadowLabel::setShadowDepth(int depth)
{
    // A negative depth would turn the offset negative and make textSize() too small, so it counts
    // as no shadow.
    m_shadowDepth = qMax(0, depth);
    applyAutoSize();
    update();
}

void ShadowLabel::setAutoSize(bool on)
{
    m_autoSize = on;
    applyAutoSize();
}

QSize ShadowLabel::textSize() const
{
    const QStringList lines = splitCaptionLines(m_caption);
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const QPoint offset = shadowOffset(m_shadowDepth);
    return {widest + offset.x(), int(lines.size()) * textCell(font()).height() + offset.y()};
}

void ShadowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    const QPoint offset = shadowOffset(m_shadowDepth);
    if (!offset.isNull())
        drawLines(painter, offset, clBtnShadow.resolve(colours));
    // Drawn after the shadow so that the caption covers it where they overlap.
    drawLines(painter, {0, 0}, m_fontColour.resolve(colours));
}

void ShadowLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        applyAutoSize();
    QWidget::changeEvent(event);
}

void ShadowLabel::applyAutoSize()
{
    // A fixed size makes setGeometry() from the window design keep the
    // text's own size while still taking the position.
    if (m_autoSize) {
        setFixedSize(textSize());
    } else {
        // setFixedSize() set both limits; unless both are lifted, the label would stay locked at
        // its last automatic size.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void ShadowLabel::drawLines(QPainter &painter, QPoint offset, const QColor &colour) const
{
    const TextCell cell = textCell(font());
    painter.setFont(font());
    painter.setPen(colour);
    int top = 0;
    for (const QString &line : splitCaptionLines(m_caption)) {
        // drawText() takes the baseline, hence the ascent added to the line's top.
        painter.drawText(offset.x(), offset.y() + top + cell.ascent, line);
        top += cell.height();
    }
}

}  // namespace velarin
