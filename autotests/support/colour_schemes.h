#pragma once

// The colour schemes the windows are checked under besides the default
// one, as palettes a test sets with QApplication::setPalette before it
// builds the windows, so that no platform theme is needed:
//
//   - dark: the palette Qt's own dark appearance gives, as Qt 6.4's gtk3
//     platform theme hands it out for a dark GTK theme (measured with
//     QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark), and KDE's dark
//     schemes come close to: faces #323232, fields #242424, text #f0f0f0,
//     selection #308cc6;
//   - black high contrast: black faces and fields, white text, selection
//     #1aebff under black text, disabled text green, as a high-contrast
//     scheme a qt6ct user would pick.

#include <QPalette>

namespace velarin::testing {

struct ColourScheme
{
    const char *name;  // as the approved pictures and test rows name it
    QPalette palette;
};

QPalette darkScheme();
QPalette blackHighContrastScheme();

// The two above, by name: "dark", "high-contrast".
const ColourScheme &schemeNamed(const char *name);

}  // namespace velarin::testing
