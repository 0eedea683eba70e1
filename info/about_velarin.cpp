#include "info/about_velarin.h"

#include "app/look/dialog_keys.h"
#include "app/look/kit.h"
#include "app/look/text_label.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/shell/placement.h"

#include <QShowEvent>

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// The window's outer top-left corner on the screen, at every showing.
constexpr QPoint kPlace{245, 155};

// Both text labels: transparent, in yellow over the gradient.
constexpr ColourRef kLabelColour = clYellow;

}  // namespace

TAboutVelarin::TAboutVelarin(QWidget *parent)
    : LazyDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    ApplyWindowDesign(
        this, {.name = "AboutVelarin", .caption = u"О программе"_s, .clientSize = {311, 243}, .resizable = true});
}

// The controls, built on the first showing.
void TAboutVelarin::BuildDesign()
{
    vg2Background1 = MakeGradientBackground(this, {.name = "vg2Background1", .start = clBlue, .stop = clWhite});
    vg2Label1 = MakeShadowLabel(this,
                                {.name = "vg2Label1",
                                 .place = {80, 16},
                                 .caption = u"Velarin v. 1.0"_s,
                                 .font = {Typeface::MsSansSerif, 19, FontStyle::Bold},
                                 .colour = clLime,
                                 .shadowDepth = 3});
    Label1 = MakeTextLabel(this,
                           {.name = "Label1",
                            .geometry = {32, 72, 249, 64},
                            .caption = u"Программа для определения знаний \r\n"
                                       u"в области психологии романтических\r\n"
                                       u"отношений. Использует современные\r\n"
                                       u"научные данные. "_s,
                            .font = {Typeface::MsSansSerif, 13},
                            .colour = kLabelColour,
                            .transparent = true});
    Bevel1 = MakeSeparator(this, {.name = "Bevel1", .geometry = {16, 48, 281, 9}});
    Bevel2 = MakeSeparator(this, {.name = "Bevel2", .geometry = {16, 184, 281, 9}});
    Label2 = MakeTextLabel(this,
                           {.name = "Label2",
                            .geometry = {32, 152, 228, 16},
                            .caption = u"Разработчик - Drumwell Russia."_s,
                            .font = {Typeface::MsSansSerif, 13, FontStyle::Underline},
                            .colour = kLabelColour,
                            .transparent = true,
                            .handCursor = true});
    BitBtn1 = MakePictureButton(this,
                                {.name = "BitBtn1",
                                 .geometry = {112, 208, 75, 25},
                                 .caption = u"OK"_s,
                                 .picture = u":/art/btn_ok.bmp"_s,
                                 .pictureCells = kStandardPictureCells,
                                 .isDefault = true,
                                 .modalResult = PictureButton::mrOk});

    connect(Label2, &TextLabel::clicked, this, &TAboutVelarin::Label2Click);

    InstallDialogKeys(this);
}

void TAboutVelarin::Label2Click()
{
    OpenLink(links::MakersMailbox());
}

void TAboutVelarin::showEvent(QShowEvent *event)
{
    // Placed before the window is mapped, by its outer frame, at every
    // showing.
    if (!event->spontaneous())
        PlaceFrameAt(this, kPlace);
    QDialog::showEvent(event);
    if (!event->spontaneous())
        BitBtn1->setFocus(Qt::OtherFocusReason);
}

}  // namespace velarin
