#pragma once

// Where the windows show up: a rule each window names, applied to its
// outer frame (the frame a window manager adds included), as the user
// sees it.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

namespace velarin {

// The top-left corner that centres `outer` on `area`. A window larger than
// the area keeps its top-left corner inside it, so its top row can always
// be reached.
QPoint centredIn(const QRect &area, const QSize &outer);

class Placement
{
public:
    // Centred on the screen's available area at every showing.
    static Placement centredEveryShowing() { return Placement(Rule::CentredEveryShowing, {}); }
    // Centred on the first showing; later showings keep the last place,
    // wherever the user dragged it.
    static Placement centredFirstShowing() { return Placement(Rule::CentredFirstShowing, {}); }
    // The outer top-left corner at a fixed screen position, every showing.
    static Placement frameAt(QPoint topLeft) { return Placement(Rule::FrameAt, topLeft); }

    // Where the outer frame's top-left corner goes when `window` shows with
    // this outer size. `leftAt` is where that corner stood when the window
    // was last hidden; nothing on its first showing.
    QPoint frameTopLeft(const QWidget *window, const QSize &outer, const std::optional<QPoint> &leftAt) const;

private:
    enum class Rule { CentredEveryShowing, CentredFirstShowing, FrameAt };
    Placement(Rule rule, QPoint topLeft) : m_rule(rule), m_topLeft(topLeft) { }

    Rule m_rule;
    QPoint m_topLeft;
};

}  // namespace velarin
