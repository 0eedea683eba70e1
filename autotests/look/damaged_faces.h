#pragma once

// The desktop's bitmap face and damaged copies of it, made at test time:
// the face is a system file, never part of the source.

#include <QByteArray>

namespace velarin::testing {

// The bytes of ms_sans_serif.ttf; empty when it is not installed.
QByteArray desktopBitmapFace();

// The first glyph image of strike `strike` (in the file's order) ends
// inside its own metrics.
QByteArray withImageCutShort(QByteArray face, int strike = 0);

// The OS/2 table claims most of the file, over the other tables.
QByteArray withTablesOverlapping(QByteArray face);

// The bitmap scaling table renamed to the bitmap index's name.
QByteArray withTableNamedTwice(QByteArray face);

}  // namespace velarin::testing
