#pragma once

// The typefaces the pictures are lettered in (fonts-liberation; both carry
// Cyrillic). The generator refuses to run when one is missing rather than
// letter the art in a fallback face.

#include <QFont>
#include <QString>

namespace velarin::art {

namespace face {
inline const QString kSerif = QStringLiteral("Liberation Serif");  // the name on the main picture
inline const QString kSans = QStringLiteral("Liberation Sans");  // everything else
}  // namespace face

// Returns an error text naming the missing faces, empty when all are there.
QString checkFaces();

// A font of `family` at `pixelSize` (picture units), unhinted so that the
// 1x and 2x renderings place every glyph alike.
QFont pictureFont(const QString &family, int pixelSize, bool bold, bool italic);

}  // namespace velarin::art
