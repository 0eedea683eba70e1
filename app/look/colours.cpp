/*
 * Turns a colour reference into a QColor: a fixed one straight from its RGB value, a system one
 * through its palette role.
 */
#include "app/look/colours.h"

#include <QGuiApplication>

namespace velarin {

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
    }
    // Reached only by a value outside the enumerators, as the switch returns for each of them.
    return QPalette::Button;
}

QColor ColourRef::resolve(const QPalette &palette) const
{
    if (!m_isSystem)
        return QColor::fromRgb(m_rgb);
    // Always the Active group, so disabled controls and inactive windows get the same system
    // colours.
    return palette.color(QPalette::Active, paletteRole(m_system));
}

QColor ColourRef::resolve() const
{
    return resolve(QGuiApplication::palette());
}

}  // namespace velarin
