#pragma once

// The program's pictures. Each picture of the artwork has a twin drawn at
// twice the size beside it ("name@2x.bmp" for "name.bmp"). A plain pixmap
// loaded by name takes the plain file whatever the screen; loadPicture()
// takes the twin where the screens draw at more than one device pixel per
// pixel, marked with its device pixel ratio, so that the controls draw it
// at the plain picture's size, sharp instead of scaled up.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace velarin {

// The picture at `path` (":/art/name.bmp"), or its "@2x" twin when any
// screen draws above one device pixel per pixel and the twin exists.
QPixmap loadPicture(const QString &path);

// The icon at `path` with its twin, for the window system to choose from.
QIcon loadIcon(const QString &path);

// The name of the twin of `path`: "@2x" before the suffix.
QString doubleSizeTwin(const QString &path);

}  // namespace velarin
