/*
 * Builds a small dialog that shows the program's name and purpose, a clickable developer line and
 * an OK button. The constructor settles only the frame: flags, place, caption and size.
 * buildDesign creates the controls later and stores their pointers in the ui struct, which the
 * connection and firstFocus then read. From there a click on the developer line goes to
 * Label2Click, while OK ends the dialog through its modal result.
 */
#include "info/about_velarin.h"

#include "app/look/dialog_keys.h"
#include "app/look/kit.h"
#include "app/look/text_label.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// The window's outer top-left corner on the screen, at every showing.
constexpr QPoint kPlace{245, 155};

// Both text labels: transparent, in yellow over the gradient.
constexpr ColourRef kLabelColour = clYellow;

}  // namespace

// CustomizeWindowHint switches off Qt's default title bar parts, so only the title is left and
// there is no close button. OK is therefore the visible way out of the window.
TAboutVelarin::TAboutVelarin(QWidget *parent)
    : DesignedWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, Placement::frameAt(kPlace))
{
    applyWindowDesign(
        this, {.name = "AboutVelarin", .caption = u"О программе"_s, .clientSize = {311, 243}, .resizable = true});
}

// The controls, built on the first showing.
void TAboutVelarin::buildDesign(AboutVelarinControls &ui)
{
    // Made before the other controls because Qt stacks later siblings on top: created last, the
    // gradient would cover the texts.
    ui.vg2Background1 = makeGradientBackground(this, {.name = "vg2Background1", .start = clBlue, .stop = clWhite});
    ui.vg2Label1 = makeShadowLabel(this,
                                   {.name = "vg2Label1",
                                    .place = {80, 16},
                                    .caption = u"Velarin v. 1.0"_s,
                                    .font = {Typeface::msSansSerif, 19, FontStyle::Bold},
                                    .colour = clLime,
                                    .shadowDepth = 3});
    ui.Label1 = makeTextLabel(this,
                              {.name = "Label1",
                               .geometry = {32, 72, 249, 64},
                               .caption = u"Программа для определения знаний \r\n"
                                          u"в области психологии романтических\r\n"
                                          u"отношений. Использует современные\r\n"
                                          u"научные данные. "_s,
                               .font = {Typeface::msSansSerif, 13},
                               .colour = kLabelColour,
                               .transparent = true});
    ui.Bevel1 = makeSeparator(this, {.name = "Bevel1", .geometry = {16, 48, 281, 9}});
    ui.Bevel2 = makeSeparator(this, {.name = "Bevel2", .geometry = {16, 184, 281, 9}});
    ui.Label2 = makeTextLabel(this,
                              {.name = "Label2",
                               .geometry = {32, 152, 228, 16},
                               .caption = u"Разработчик - Drumwell Russia."_s,
                               .font = {Typeface::msSansSerif, 13, FontStyle::Underline},
                               .colour = kLabelColour,
                               .transparent = true,
                               .handCursor = true});
    // No slot is connected to this button. Its modalResult is what ends the dialog, so it must
    // stay set.
    ui.BitBtn1 = makePictureButton(this,
                                   {.name = "BitBtn1",
                                    .geometry = {112, 208, 75, 25},
                                    .caption = u"OK"_s,
                                    .picture = u":/art/btn_ok.bmp"_s,
                                    .pictureCells = kStandardPictureCells,
                                    .isDefault = true,
                                    .modalResult = PictureButton::mrOk});

    // Label2 must already exist here, as Qt refuses a connection from a null sender.
    connect(ui.Label2, &TextLabel::clicked, this, &TAboutVelarin::Label2Click);

    installDialogKeys(this);
}

void TAboutVelarin::Label2Click()
{
    OpenLink(links::makersMailbox());
}

// Reads the pointer stored by buildDesign, so the button must have been created by then.
QWidget *TAboutVelarin::firstFocus()
{
    return ui().BitBtn1;
}

}  // namespace velarin
