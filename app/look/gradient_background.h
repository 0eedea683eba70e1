#pragma once

// A vertical gradient drawn in flat horizontal bands, the first control of a
// window and beneath all others. It keeps itself the size of its parent's
// client area: the window only creates it first and sets the two colours.

#include "app/look/colours.h"

#include <QList>
#include <QWidget>

namespace velarin {

inline constexpr int kGradientBandHeight = 8;

struct GradientBand
{
    int top = 0;  // first row of the band
    int height = 0;  // kGradientBandHeight, less for a last band cut at the bottom
    QColor colour;

    friend bool operator==(const GradientBand &, const GradientBand &) = default;
};

// The bands that cover `height` rows, top down: ceil(height / 8) of them,
// band e taking per channel start + floor((stop - start) * e / n).
QList<GradientBand> gradientBands(const QColor &start, const QColor &stop, int height);

class GradientBackground : public QWidget
{
    Q_OBJECT

public:
    explicit GradientBackground(QWidget *parent = nullptr);

    ColourRef startColour() const { return m_startColour; }
    void setStartColour(ColourRef colour);
    ColourRef stopColour() const { return m_stopColour; }
    void setStopColour(ColourRef colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followParent();
    void drawBands(QPainter &painter) const;

    ColourRef m_startColour = clBlue;
    ColourRef m_stopColour = clBlack;
    QWidget *m_followed = nullptr;
};

}  // namespace velarin
