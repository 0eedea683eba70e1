/*
 * Turns colour references into colours to paint with and picks text colours that stay legible. A
 * reference resolves to its fixed value or to a role of the given palette; readableTextColour then
 * measures candidates with contrastRatio, against a bar taken from the design scheme.
 */
#include "app/look/colours.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace velarin {

namespace {

// One sRGB channel, linearised as WCAG's relative luminance has it.
double linearChannel(int value)
{
    // Dark values take the linear branch: 10/255 is about 0.039 and is divided by 12.92, while
    // 11/255, about 0.043, already goes through the power.
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor &colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.red()) + 0.7152 * linearChannel(rgb.green()) + 0.0722 * linearChannel(rgb.blue());
}

}  // namespace

QPalette::ColorRole paletteRole(SystemColour system)
{
    switch (system) {
    case SystemColour::BtnFace:
        return QPalette::Button;
    case SystemColour::BtnShadow:
        return QPalette::Dark;
    case SystemColour::BtnHighlight:
        return QPalette::Light;
    case SystemColour::WindowText:
        return QPalette::WindowText;
    case SystemColour::Highlight:
        return QPalette::Highlight;
    case SystemColour::DkShadow3D:
        return QPalette::Shadow;
    case SystemColour::Light3D:
        return QPalette::Midlight;
    case SystemColour::Window:
        return QPalette::Base;
    case SystemColour::HighlightText:
        return QPalette::HighlightedText;
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // when a new enumerator lacks a case.
    return QPalette::Button;
}

QColor ColourRef::resolve(const QPalette &palette) const
{
    if (!m_isSystem)
        return QColor::fromRgb(m_rgb);
    // The Active group is read whatever state the control is in, so system colours don't change
    // when a window loses focus.
    return palette.color(QPalette::Active, paletteRole(m_system));
}

QColor ColourRef::resolve() const
{
    return resolve(QGuiApplication::palette());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black, and max and min make the order of arguments
    // irrelevant.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

const QPalette &designScheme()
{
    // The roles the system colours are read from, as Qt's own light
    // palette has them.
    static const QPalette scheme = [] {
        QPalette colours;
        const std::initializer_list<std::pair<QPalette::ColorRole, QRgb>> roles = {
            {QPalette::Button, 0xefefef},     {QPalette::Dark, 0x9f9f9f},      {QPalette::Light, 0xffffff},
            {QPalette::WindowText, 0x000000}, {QPalette::Highlight, 0x308cc6}, {QPalette::Shadow, 0x767676},
            {QPalette::Midlight, 0xcacaca},   {QPalette::Base, 0xffffff},      {QPalette::HighlightedText, 0xffffff},
        };
        // Covers the nine roles paletteRole can return; setColor without a group sets them in
        // every group, including the Active one resolve() reads.
        for (const auto &[role, rgb] : roles)
            colours.setColor(role, QColor::fromRgb(rgb));
        return colours;
    }();
    return scheme;
}

QColor readableTextColour(ColourRef ink, ColourRef ground, QPalette::ColorRole fallback, const QPalette &palette,
                          QPalette::ColorGroup group)
{
    const QColor background = ground.resolve(palette);
    // The bar can be lower than kReadableContrast: button shadow on button face has about 2.3 in
    // the design scheme, so 2.3 is enough for it elsewhere.
    const double needed =
        std::min(kReadableContrast, contrastRatio(ink.resolve(designScheme()), ground.resolve(designScheme())));
    for (const QColor &candidate : {ink.resolve(palette), palette.color(group, fallback)}) {
        if (contrastRatio(candidate, background) >= needed)
            return candidate;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // One of the two always clears the bar: even on the least favourable ground, of luminance
    // about 0.18, both reach about 4.58. A tie goes to black.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

QColor embossedShadowColour(const QPalette &palette)
{
    // Disabled applies only to the fallback text colour; the shadow and the face still come from
    // the Active group.
    return readableTextColour(clBtnShadow, clBtnFace, QPalette::ButtonText, palette, QPalette::Disabled);
}

}  // namespace velarin
