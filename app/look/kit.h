#pragma once

// The look kit's controls as a window design places them. Each window
// builds its controls with these factories, one call per row of its design
// table: the call names the control, places it and gives it what the row
// says (caption, font, colours, picture, roles). Anything a row leaves out
// keeps the control's own default; a row without a font gets FontDesign's
// default, the window font every design uses ("MS Sans Serif" 11 px).
//
//     makeSeparator(this, {.name = "Bevel1", .geometry = {40, 432, 601, 9}});

#include "app/look/colours.h"
#include "app/look/fonts.h"
#include "app/look/framed_panel.h"
#include "app/look/picture_button.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QLabel;
class QWidget;

namespace velarin {

class CheckList;
class ExitSwitch;
class GradientBackground;
class Separator;
class ShadowLabel;
class TextField;
class TextLabel;

// A font as the designs give it: typeface, character height, style.
struct FontDesign
{
    Typeface face = Typeface::msSansSerif;
    int height = kWindowFontHeight;
    FontStyles styles = FontStyle::Regular;
};

// Registers and opens the faces the fonts are drawn from, ahead of a
// window that is built later.
void prepareFonts(std::initializer_list<FontDesign> fonts);

// The window itself: its object name, caption, client area, base colour
// and the font its controls start with.
struct WindowDesign
{
    const char *name;
    QString caption;
    QSize clientSize;
    bool resizable = false;
    SystemColour base = SystemColour::BtnFace;
    FontDesign font = {};
};
void applyWindowDesign(QWidget *window, const WindowDesign &design);

// The gradient that fills the window's client area beneath all controls.
struct GradientDesign
{
    const char *name;
    ColourRef start;
    ColourRef stop;
};
GradientBackground *makeGradientBackground(QWidget *window, const GradientDesign &design);

// A shadowed caption (titles, the sponsor text); it sizes itself to its text.
struct ShadowLabelDesign
{
    const char *name;
    QPoint place;
    QString caption;
    FontDesign font;
    ColourRef colour;
    int shadowDepth = 0;
};
ShadowLabel *makeShadowLabel(QWidget *parent, const ShadowLabelDesign &design);

struct SeparatorDesign
{
    const char *name;
    QRect geometry;
};
Separator *makeSeparator(QWidget *parent, const SeparatorDesign &design);

// A framed panel; its controls go into client().
struct PanelDesign
{
    const char *name;
    QRect geometry;
    FramedPanel::Bevel outerBevel;
    FramedPanel::Bevel innerBevel;
};
FramedPanel *makeFramedPanel(QWidget *parent, const PanelDesign &design);

// A plain text label: on a panel it fills its background with the face
// colour; transparent, it shows only its text.
struct TextLabelDesign
{
    const char *name;
    QRect geometry;
    QString caption;
    FontDesign font = {};
    ColourRef colour = clWindowText;
    bool transparent = false;
    bool handCursor = false;  // for a label that answers clicks
};
TextLabel *makeTextLabel(QWidget *parent, const TextLabelDesign &design);

// The standard button pictures (OK, All, Close, Cancel, Help) are strips
// of two cells: normal and disabled.
inline constexpr int kStandardPictureCells = 2;

// A picture push button: a caption, a picture strip, or both.
struct ButtonDesign
{
    const char *name;
    QRect geometry;
    QString caption = {};
    QString picture = {};  // ":/art/..." strip of pictureCells cells
    int pictureCells = 1;
    PictureButton::GlyphLayout layout = PictureButton::GlyphLayout::GlyphLeft;
    QString pictureWords = {};  // what a picture without caption says, for screen readers
    FontDesign font = {};
    ColourRef colour = clWindowText;
    bool isDefault = false;
    bool isCancel = false;
    int modalResult = PictureButton::mrNone;
    bool handCursor = false;
};
PictureButton *makePictureButton(QWidget *parent, const ButtonDesign &design);

// A one-line text field; read-only ones show results.
struct TextFieldDesign
{
    const char *name;
    QRect geometry;
    FontDesign font = {};
    std::optional<ColourRef> colour = {};
    bool readOnly = false;
};
TextField *makeTextField(QWidget *parent, const TextFieldDesign &design);

// A picture drawn unscaled from its top-left corner, clipped to the control.
struct PictureDesign
{
    const char *name;
    QRect geometry;
    QString picture;
    QString pictureWords;  // what the picture says, for screen readers
};
QLabel *makePicture(QWidget *parent, const PictureDesign &design);

// The list with a check box on every row.
struct CheckListDesign
{
    const char *name;
    QRect geometry;
    QStringList items;
    int itemHeight;
};
CheckList *makeCheckList(QWidget *parent, const CheckListDesign &design);

// The two-state picture switch with a caption strip above its picture.
struct ExitSwitchDesign
{
    const char *name;
    QRect geometry;
    QString caption;
    ColourRef background;
    FontDesign font;
    ColourRef colour;
    QString offPicture;
    QString onPicture;
};
ExitSwitch *makeExitSwitch(QWidget *parent, const ExitSwitchDesign &design);

}  // namespace velarin
