/*
 * Builds two fixed palettes from tables of role colours and hands them out by name. Each table
 * goes through paletteOf(), which spreads the two colours of a row over Qt's three colour groups.
 * schemeNamed() keeps one copy of both palettes for the rest of the run.
 */
#include "autotests/support/colour_schemes.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <initializer_list>

namespace velarin::testing {

namespace {

// One role's colour when active or inactive, and when disabled.
struct RoleColours
{
    QPalette::ColorRole role;
    QRgb normal;
    QRgb disabled;
};

QPalette paletteOf(std::initializer_list<RoleColours> roles)
{
    // Starts with no role set, so a role left out of a table stays unset and Qt resolves it from
    // elsewhere.
    QPalette palette;
    for (const RoleColours &colours : roles) {
        // Both groups get the same colour, so the palette does not change a window's colours when
        // it loses the focus.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, colours.role, QColor::fromRgba(colours.normal));
        // fromRgba() keeps the alpha byte, which QColor's constructor from a QRgb ignores.
        // PlaceholderText needs it: 0x80 is 128 of 255, about half transparent.
        palette.setColor(QPalette::Disabled, colours.role, QColor::fromRgba(colours.disabled));
    }
    return palette;
}

}  // namespace

QPalette darkScheme()
{
    // Each row is role, normal, disabled. Base goes from 0xff242424 to 0xff323232, the colour of
    // Window, so a disabled field takes on the colour of the face around it.
    return paletteOf({
        {QPalette::WindowText, 0xfff0f0f0, 0xff828282},    {QPalette::Button, 0xff323232, 0xff323232},
        {QPalette::Light, 0xff4b4b4b, 0xff4b4b4b},         {QPalette::Midlight, 0xff2a2a2a, 0xff2a2a2a},
        {QPalette::Dark, 0xff212121, 0xffbebebe},          {QPalette::Mid, 0xff262626, 0xff262626},
        {QPalette::Text, 0xfff0f0f0, 0xff828282},          {QPalette::BrightText, 0xff4b4b4b, 0xff4b4b4b},
        {QPalette::ButtonText, 0xfff0f0f0, 0xff828282},    {QPalette::Base, 0xff242424, 0xff323232},
        {QPalette::Window, 0xff323232, 0xff323232},        {QPalette::Shadow, 0xff191919, 0xff252525},
        {QPalette::Highlight, 0xff308cc6, 0xff919191},     {QPalette::HighlightedText, 0xfff0f0f0, 0xfff0f0f0},
        {QPalette::Link, 0xff308cc6, 0xff308cc6},          {QPalette::LinkVisited, 0xffff00ff, 0xffff00ff},
        {QPalette::AlternateBase, 0xff2b2b2b, 0xff2b2b2b}, {QPalette::ToolTipBase, 0xffffffdc, 0xffffffdc},
        {QPalette::ToolTipText, 0xff000000, 0xff000000},   {QPalette::PlaceholderText, 0x80f0f0f0, 0x80f0f0f0},
    });
}

QPalette blackHighContrastScheme()
{
    // Button, Base and Window are all black, so they cannot be told apart by their fill; Light and
    // Shadow are white in every state and contrast with them.
    return paletteOf({
        {QPalette::WindowText, 0xffffffff, 0xff3ff23f},    {QPalette::Button, 0xff000000, 0xff000000},
        {QPalette::Light, 0xffffffff, 0xffffffff},         {QPalette::Midlight, 0xff808080, 0xff808080},
        {QPalette::Dark, 0xff808080, 0xff808080},          {QPalette::Mid, 0xff808080, 0xff808080},
        {QPalette::Text, 0xffffffff, 0xff3ff23f},          {QPalette::BrightText, 0xffffffff, 0xffffffff},
        {QPalette::ButtonText, 0xffffffff, 0xff3ff23f},    {QPalette::Base, 0xff000000, 0xff000000},
        {QPalette::Window, 0xff000000, 0xff000000},        {QPalette::Shadow, 0xffffffff, 0xffffffff},
        {QPalette::Highlight, 0xff1aebff, 0xff808080},     {QPalette::HighlightedText, 0xff000000, 0xff000000},
        {QPalette::Link, 0xffffff00, 0xffffff00},          {QPalette::LinkVisited, 0xffffff00, 0xffffff00},
        {QPalette::AlternateBase, 0xff000000, 0xff000000}, {QPalette::ToolTipBase, 0xff000000, 0xff000000},
        {QPalette::ToolTipText, 0xffffffff, 0xffffffff},   {QPalette::PlaceholderText, 0x80ffffff, 0x80ffffff},
    });
}

const ColourScheme &schemeNamed(const char *name)
{
    // Built on the first call, not before main(), and kept until the program ends, so the
    // reference returned stays valid between tests.
    static const ColourScheme schemes[] = {{"dark", darkScheme()}, {"high-contrast", blackHighContrastScheme()}};
    for (const ColourScheme &scheme : schemes) {
        // Compares the characters; == on the two pointers would compare addresses.
        if (QByteArrayView(scheme.name) == QByteArrayView(name))
            return scheme;
    }
    // Ends the program, so a misspelt name never yields a palette and no return is needed after
    // it.
    qFatal("no colour scheme %s", name);
}

}  // namespace velarin::testing
