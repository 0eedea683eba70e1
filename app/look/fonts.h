#pragma once

// Fonts as the window designs give them: a typeface, a character height in
// pixels (the em height without internal leading) and a style.
//
// The two typefaces come from the desktop fonts shipped with the Windows
// compatibility layer (Debian's fonts-wine), which fontconfig does not
// search: each is registered with the application the first time
// designFont() gives a font of it (desktop_faces.h). "MS Sans Serif" there is a bitmap face with three strikes whose
// character heights are 11, 13 and 16 px; any other height, and both faces
// when their files are missing, fall back to an outline family with
// Cyrillic that keeps the character height. On a screen of more than one
// device pixel per pixel the strikes come as outlines traced from their
// pixels, which scale where a bitmap would not; each strike is traced the
// first time designFont() gives it there.

#include <QFlags>
#include <QFont>
#include <QString>

namespace velarin {

enum class Typeface { msSansSerif, tahoma };

enum class FontStyle { Regular = 0x0, Bold = 0x1, Underline = 0x2 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontStyles)

inline constexpr int kWindowFontHeight = 11;

// Where the desktop font files are looked for.
QString defaultDesignFontFolder();

// Takes the desktop font files from `folder`: Tahoma (regular and bold) and
// the strikes of MS Sans Serif (regular and an overstruck bold). Call once
// after the application object exists; later calls do nothing. Missing or
// unreadable files are refused when first needed: designFont() then falls
// back.
void loadDesignFonts(const QString &folder = defaultDesignFontFolder());

// True when the face's files are there and can be used.
bool hasDesignTypeface(Typeface face);

QFont designFont(Typeface face, int characterHeight, FontStyles styles = FontStyle::Regular);

// "MS Sans Serif" 11 px, the font every window starts with.
inline QFont windowFont()
{
    return designFont(Typeface::msSansSerif, kWindowFontHeight);
}

// A desktop text cell: the ascent and descent a Windows-style text extent
// is made of. For outline faces it comes from the face's Windows metrics,
// so accents above capitals (Ё) fit inside it; for bitmap faces it is the
// strike's own cell.
struct TextCell
{
    int ascent = 0;
    int descent = 0;
    int height() const { return ascent + descent; }
};
TextCell textCell(const QFont &font);

}  // namespace velarin
