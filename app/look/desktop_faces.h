#pragma once

// The desktop font files the designs name, registered with the
// application's font database the first time a font of theirs is asked
// for, not at start-up: the main window needs one strike of one face, and
// every registration costs time and memory. Each registration is done
// once; a file that is missing or damaged is refused whole and stays
// refused, and the fonts fall back.

#include <QString>

namespace velarin::desktop_faces {

// Where the files are looked for; the first call decides.
void setFolder(const QString &folder);

// Registers both Tahoma files (regular, and bold drawn emboldened) unless
// done; false when they cannot be used.
bool tahoma();

// Reads the bitmap face and splits it into its strikes unless done; false
// when it cannot be used.
bool msSansSerif();

// Registers the strike of `cell` pixels, and its overstruck bold when
// `bold`, unless done; false when the face has no such strike or it
// cannot be registered.
bool Strike(int cell, bool bold);

// Registers the strike of `cell` pixels and its bold traced into outlines,
// in a family of their own (tracedFamily), unless done; for screens of more
// than one device pixel per pixel.
bool tracedStrike(int cell);
QString tracedFamily(int cell);

inline const QString kTahomaFamily = QStringLiteral("Tahoma");
inline const QString kMsSansSerifFamily = QStringLiteral("MS Sans Serif");

}  // namespace velarin::desktop_faces
