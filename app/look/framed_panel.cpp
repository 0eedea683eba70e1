/*
 * Draws a bevelled frame and keeps a child widget fitted inside its sunken edge. paintEvent()
 * works inward with one rectangle, which drawBevel() shrinks for the next ring. The child's
 * geometry is set both at construction and on each resize, with the same margins that painting
 * uses.
 */
#include "app/look/framed_panel.h"

#include "app/look/classic_paint.h"
#include "app/look/colours.h"

#include <QPainter>

namespace velarin {

FramedPanel::FramedPanel(QWidget *parent) : QWidget(parent), m_client(new QWidget(this))
{
    // Qt erases nothing beneath the panel first, so paintEvent() has to cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A panel of 200 by 100 gives the client 196 by 96 at (2, 2).
    m_client->setGeometry(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
}

void FramedPanel::setOuterBevel(Bevel bevel)
{
    m_outerBevel = bevel;
    update();
}

void FramedPanel::setInnerBevel(Bevel bevel)
{
    m_innerBevel = bevel;
    update();
}

void FramedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    // The single border with the 3-D look.
    drawSunkenEdge(painter, area, palette());
    area.adjust(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth);
    // The face goes before the bevels, as its fill would cover their rings.
    drawFace(painter, area);
    drawBevel(painter, area, m_outerBevel);
    drawBevel(painter, area, m_innerBevel);
}

void FramedPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_client->setGeometry(rect().adjusted(kEdgeWidth, kEdgeWidth, -kEdgeWidth, -kEdgeWidth));
}

void FramedPanel::drawFace(QPainter &painter, const QRect &area) const
{
    painter.fillRect(area, clBtnFace.resolve(palette()));
}

// A bevel set to None takes no room: the next one moves out.
void FramedPanel::drawBevel(QPainter &painter, QRect &area, Bevel bevel) const
{
    if (bevel == Bevel::None)
        return;
    const QColor highlight = clBtnHighlight.resolve(palette());
    const QColor shadow = clBtnShadow.resolve(palette());
    if (bevel == Bevel::Raised)
        drawFrameRing(painter, area, highlight, shadow);
    else
        drawFrameRing(painter, area, shadow, highlight);
    // The caller's rectangle shrinks: with both bevels set, the outer ring lies 2 pixels in and
    // the inner one 3.
    area.adjust(1, 1, -1, -1);
}

}  // namespace velarin
