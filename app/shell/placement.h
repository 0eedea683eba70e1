#pragma once

// Where the windows show up. A window is placed by its outer frame, as
// the user sees it, before it is mapped, so it never shows anywhere else
// first.

#include <QPoint>

class QWidget;

namespace velarin {

// Puts the window's outer top-left corner at `topLeft` on the screen,
// including the frame a window manager adds around it.
void placeFrameAt(QWidget *window, const QPoint &topLeft);

// Centres the window's outer frame on the available area of its screen.
// A window larger than that area keeps its top-left corner inside it, so
// its top row can always be reached.
void centreOnScreen(QWidget *window);

// Where a window shows up, by its outer frame (the frame a window manager
// adds included).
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

    // Places `window`, about to be shown, before it is mapped.
    void apply(QWidget *window, bool firstShowing) const;

private:
    enum class Rule { CentredEveryShowing, CentredFirstShowing, FrameAt };
    Placement(Rule rule, QPoint topLeft) : m_rule(rule), m_topLeft(topLeft) { }

    Rule m_rule;
    QPoint m_topLeft;
};

}  // namespace velarin
