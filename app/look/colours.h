#pragma once

// Colours as the window designs name them. A named colour is a fixed RGB
// value; a system colour follows the desktop's colour scheme and is looked
// up in the application palette each time it is drawn, so a control keeps
// the colour *reference* and resolves it in its paint event. A text's
// colour is resolved through readableTextColour, so that a fixed design
// colour never turns unreadable on a colour the scheme gives.

#include <QColor>
#include <QPalette>
#include <QRgb>

namespace velarin {

// The desktop colours the designs use. The first five are the classic
// system colour names; the two 3-D ones are what the sunken panel edge is
// drawn with; the window colour is what text fields stand on, and the
// selected text is drawn over the selection background.
enum class SystemColour {
    BtnFace,  // button face             -> QPalette::Button
    BtnShadow,  // button shadow           -> QPalette::Dark
    BtnHighlight,  // button highlight        -> QPalette::Light
    WindowText,  // window text             -> QPalette::WindowText
    Highlight,  // selection background    -> QPalette::Highlight
    DkShadow3D,  // dark 3-D edge           -> QPalette::Shadow
    Light3D,  // light 3-D edge          -> QPalette::Midlight
    Window,  // text field background   -> QPalette::Base
    HighlightText,  // selected text           -> QPalette::HighlightedText
};

// Either a fixed RGB colour or a system colour, resolved when drawn.
class ColourRef
{
public:
    constexpr ColourRef() = default;  // black
    constexpr ColourRef(SystemColour system) : m_isSystem(true), m_system(system) { }
    static constexpr ColourRef rgb(int red, int green, int blue)
    {
        ColourRef c;
        c.m_rgb = qRgb(red, green, blue);
        return c;
    }
    static ColourRef fixed(const QColor &colour) { return rgb(colour.red(), colour.green(), colour.blue()); }

    // The colour to draw with, taking system colours from `palette`.
    QColor resolve(const QPalette &palette) const;
    // The same, from the application palette.
    QColor resolve() const;

    friend constexpr bool operator==(const ColourRef &a, const ColourRef &b)
    {
        return a.m_isSystem == b.m_isSystem && (a.m_isSystem ? a.m_system == b.m_system : a.m_rgb == b.m_rgb);
    }

private:
    bool m_isSystem = false;
    SystemColour m_system = SystemColour::BtnFace;
    QRgb m_rgb = qRgb(0, 0, 0);
};

// The palette role a system colour is read from.
QPalette::ColorRole paletteRole(SystemColour system);

inline constexpr ColourRef clBlack = ColourRef::rgb(0, 0, 0);
inline constexpr ColourRef clWhite = ColourRef::rgb(255, 255, 255);
inline constexpr ColourRef clRed = ColourRef::rgb(255, 0, 0);
inline constexpr ColourRef clGreen = ColourRef::rgb(0, 128, 0);
inline constexpr ColourRef clBlue = ColourRef::rgb(0, 0, 255);
inline constexpr ColourRef clLime = ColourRef::rgb(0, 255, 0);
inline constexpr ColourRef clYellow = ColourRef::rgb(255, 255, 0);
inline constexpr ColourRef clAqua = ColourRef::rgb(0, 255, 255);

inline constexpr ColourRef clBtnFace{SystemColour::BtnFace};
inline constexpr ColourRef clBtnShadow{SystemColour::BtnShadow};
inline constexpr ColourRef clBtnHighlight{SystemColour::BtnHighlight};
inline constexpr ColourRef clWindowText{SystemColour::WindowText};
inline constexpr ColourRef clHighlight{SystemColour::Highlight};
// The palette has no title-bar colour: the active caption keeps the
// classic scheme's navy, which the rest of the classic look goes with.
inline constexpr ColourRef clActiveCaption = ColourRef::rgb(0, 0, 128);
inline constexpr ColourRef cl3DDkShadow{SystemColour::DkShadow3D};
inline constexpr ColourRef cl3DLight{SystemColour::Light3D};
inline constexpr ColourRef clWindow{SystemColour::Window};
inline constexpr ColourRef clHighlightText{SystemColour::HighlightText};

// The contrast a text needs with what it stands on to read well (WCAG's
// minimum for body text).
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours as WCAG measures it: 1 for the same
// luminance, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

// The colour scheme the designs were drawn and approved under: the light
// palette Qt gives a desktop without a colour scheme of its own. What a
// design's text reads like there is what it must keep elsewhere.
const QPalette &designScheme();

// The colour to draw a text of the design colour `ink` in, over `ground`,
// under `palette`'s scheme. The design colour stays wherever it reads at
// least kReadableContrast against the ground, or at least as well as under
// the design scheme (a fixed colour on a fixed colour always stays).
// Otherwise the scheme's own text colour for that ground, `fallback` of
// `group` (QPalette::ButtonText on a button face, Text on a field), is
// used; should even that read worse, black or white, whichever reads
// better.
QColor readableTextColour(ColourRef ink, ColourRef ground, QPalette::ColorRole fallback, const QPalette &palette,
                          QPalette::ColorGroup group = QPalette::Active);

// The ink of a disabled text or picture embossed on a button face: the
// shadow colour, kept readable by the rule above against the scheme's
// disabled button text.
QColor embossedShadowColour(const QPalette &palette);

}  // namespace velarin
