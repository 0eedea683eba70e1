#pragma once

// Captions as the window designs write them: lines broken by "\r\n" (a
// lone "\n" or "\r" breaks too). Every control that draws a caption, and
// every message box, splits it the same way.

#include <QString>
#include <QStringList>

namespace velarin {

// The caption's lines: a break at the very end adds no line, empty lines
// between others count.
QStringList splitCaptionLines(const QString &caption);

// The caption with plain "\n" breaks, for Qt's own text widgets.
QString withPlainLineBreaks(const QString &caption);

}  // namespace velarin
