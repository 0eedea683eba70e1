#pragma once

// The bold Tahoma of the desktop fonts (fonts-wine's tahomabd.ttf) has the
// bold face's wider spacing but the very outlines of the regular face:
// drawn as it is, bold text is as thin as regular text, only spread out.
// Hinting and antialiasing cannot change that; the strokes must be made
// heavier. Qt's FreeType engine does exactly that (its synthetic bold) when
// bold is asked of a face that is not bold by its own account. Re-marked
// semi-bold, the face is still the one the font database picks for bold
// (the nearest weight above regular) and keeps its bold spacing, and the
// engine thickens its strokes: all of them once its contours run the
// TrueType way (contour_direction.h).

#include <QByteArray>

namespace velarin {

// `face` marked semi-bold (OS/2 weight class 600, neither its OS/2
// selection nor its head style flags bold), otherwise unchanged. Empty
// when `face` cannot be read.
QByteArray markSemiBold(const QByteArray &face);

}  // namespace velarin
