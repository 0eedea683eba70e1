#pragma once

// A transparent caption with a drop shadow: the window titles and the
// sponsor text. Lines break only at line breaks in the caption, one below
// the other at the pitch of a desktop text cell ("Wg"), each from the left
// edge. The shadow is a copy of the text in the button-shadow colour,
// offset down and right by the shadow depth along the fixed 315° angle.
//
// With autoSize on (the default) the label holds itself at exactly the size
// its text needs: a window may still give it a design geometry, and only
// the position takes.

#include "app/look/colours.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

namespace velarin {

inline constexpr double kShadowAngleDegrees = 315.0;

// Where the shadow copy goes for a shadow depth: (+2, +2) for 3, (+1, +1)
// for 2, none for 0.
QPoint shadowOffset(int depth);

class ShadowLabel : public QWidget
{
    Q_OBJECT

public:
    explicit ShadowLabel(QWidget *parent = nullptr);
    explicit ShadowLabel(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    ColourRef fontColour() const { return m_fontColour; }
    void setFontColour(ColourRef colour);
    int shadowDepth() const { return m_shadowDepth; }
    void setShadowDepth(int depth);
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool on);

    // What the caption needs: (widest line + dx) x (lines x pitch + dy).
    QSize textSize() const;
    QSize sizeHint() const override { return textSize(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyAutoSize();
    void drawLines(QPainter &painter, QPoint offset, const QColor &colour) const;

    QString m_caption;
    ColourRef m_fontColour = clWindowText;
    int m_shadowDepth = 0;
    bool m_autoSize = true;
};

}  // namespace velarin
