/*
 * Turns plain design records into live widgets. Each factory creates one control under the parent
 * it is given, names it, copies the record's fields in through setters and returns a pointer that
 * the parent owns under Qt's rules. Fonts all go through one helper, so building a control can
 * also be what first registers a desktop face. Signals are left unconnected here.
 */
#include "app/look/kit.h"

#include "app/look/check_list.h"
#include "app/look/exit_switch.h"
#include "app/look/gradient_background.h"
#include "app/look/pictures.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/look/text_field.h"
#include "app/look/text_label.h"
#include "app/shell/classic_look.h"

#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>

namespace velarin {

namespace {

// The height is a character height, not a cell: MS Sans Serif 11 comes back with a pixel size of
// 13 when its strike is usable, while 12 has no strike and gives a substitute outline face at 12.
QFont fontOf(const FontDesign &font)
{
    return designFont(font.face, font.height, font.styles);
}

// Returns the pointer with its own type, so a `new` expression can be wrapped and the control's
// own setters still called on the result.
template<typename Control>
Control *named(Control *control, const char *name)
{
    control->setObjectName(QLatin1StringView(name));
    return control;
}

}  // namespace

// The raw fonts are thrown away; only the loading they cause matters. Two designs make four
// lookups. Call it after loadDesignFonts(), because registration reads from the folder set there.
void prepareFonts(std::initializer_list<FontDesign> fonts)
{
    // Asking for a design font registers the desktop face it is drawn from
    // (a bitmap strike's bold is made then); the font database then opens
    // the face for Latin and Russian text, and keeps it open.
    for (const FontDesign &font : fonts) {
        for (const auto system : {QFontDatabase::Latin, QFontDatabase::Cyrillic})
            QRawFont::fromFont(fontOf(font), system);
    }
}

void applyWindowDesign(QWidget *window, const WindowDesign &design)
{
    window->setObjectName(QLatin1StringView(design.name));
    window->setWindowTitle(design.caption);
    if (design.resizable)
        window->resize(design.clientSize);
    else
        window->setFixedSize(design.clientSize);
    // A palette role rather than a fixed colour, so the window follows the scheme. It is painted
    // only because auto fill is switched on next.
    window->setBackgroundRole(paletteRole(design.base));
    window->setAutoFillBackground(true);
    // Child controls inherit this font until they are given their own.
    window->setFont(fontOf(design.font));
}

GradientBackground *makeGradientBackground(QWidget *window, const GradientDesign &design)
{
    // No geometry is set: the constructor has already taken the parent's rectangle, follows its
    // resizes and lowered itself beneath its siblings.
    auto *background = named(new GradientBackground(window), design.name);
    background->setStartColour(design.start);
    background->setStopColour(design.stop);
    return background;
}

ShadowLabel *makeShadowLabel(QWidget *parent, const ShadowLabelDesign &design)
{
    auto *label = named(new ShadowLabel(design.caption, parent), design.name);
    label->setFont(fontOf(design.font));
    label->setFontColour(design.colour);
    label->setShadowDepth(design.shadowDepth);
    label->move(design.place);
    return label;
}

Separator *makeSeparator(QWidget *parent, const SeparatorDesign &design)
{
    auto *separator = named(new Separator(parent), design.name);
    separator->setGeometry(design.geometry);
    return separator;
}

FramedPanel *makeFramedPanel(QWidget *parent, const PanelDesign &design)
{
    // The geometry includes the sunken edge, so a 100 by 60 panel leaves 96 by 56 for the
    // controls, which belong in client().
    auto *panel = named(new FramedPanel(parent), design.name);
    panel->setOuterBevel(design.outerBevel);
    panel->setInnerBevel(design.innerBevel);
    panel->setGeometry(design.geometry);
    return panel;
}

TextLabel *makeTextLabel(QWidget *parent, const TextLabelDesign &design)
{
    auto *label = named(new TextLabel(parent), design.name);
    label->setCaption(design.caption);
    label->setFont(fontOf(design.font));
    label->setFontColour(design.colour);
    label->setTransparent(design.transparent);
    if (design.handCursor)
        label->setCursor(Qt::PointingHandCursor);
    label->setGeometry(design.geometry);
    return label;
}

PictureButton *makePictureButton(QWidget *parent, const ButtonDesign &design)
{
    auto *button = named(new PictureButton(parent), design.name);
    button->setCaption(design.caption);
    if (!design.picture.isEmpty()) {
        button->setGlyph(loadPicture(design.picture));
        button->setNumGlyphs(design.pictureCells);
    }
    button->setGlyphLayout(design.layout);
    if (!design.pictureWords.isEmpty())
        button->setAccessibleName(design.pictureWords);
    button->setFont(fontOf(design.font));
    button->setFontColour(design.colour);
    // DialogKeys reads these two flags at each key press and takes the first pressable match, so
    // with two default buttons the creation order decides.
    button->setDefault(design.isDefault);
    button->setCancel(design.isCancel);
    button->setModalResult(design.modalResult);
    if (design.handCursor)
        button->setCursor(Qt::PointingHandCursor);
    button->setGeometry(design.geometry);
    return button;
}

TextField *makeTextField(QWidget *parent, const TextFieldDesign &design)
{
    // Its context menu speaks Qt's own texts.
    installToolkitTranslation();
    auto *field = named(new TextField(parent), design.name);
    field->setGeometry(design.geometry);
    field->setReadOnly(design.readOnly);
    field->setFont(fontOf(design.font));
    // Without a colour in the design the field keeps the one it was constructed with.
    if (design.colour)
        field->setFontColour(*design.colour);
    return field;
}

QLabel *makePicture(QWidget *parent, const PictureDesign &design)
{
    auto *picture = named(new QLabel(parent), design.name);
    picture->setGeometry(design.geometry);
    // Drawn unscaled from the top left corner: a larger picture is cut at the right and bottom.
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setScaledContents(false);
    picture->setPixmap(loadPicture(design.picture));
    picture->setAccessibleName(design.pictureWords);
    return picture;
}

CheckList *makeCheckList(QWidget *parent, const CheckListDesign &design)
{
    auto *list = named(new CheckList(parent), design.name);
    list->setItemHeight(design.itemHeight);
    list->setItems(design.items);
    list->setGeometry(design.geometry);
    return list;
}

ExitSwitch *makeExitSwitch(QWidget *parent, const ExitSwitchDesign &design)
{
    auto *exitSwitch = named(new ExitSwitch(parent), design.name);
    // The picture sits bottom-centred in this rectangle: 32 by 48 in 50 by 60 stands at (9, 12),
    // leaving 12 rows above for the caption.
    exitSwitch->setGeometry(design.geometry);
    exitSwitch->setCaption(design.caption);
    exitSwitch->setBackgroundColour(design.background);
    exitSwitch->setFont(fontOf(design.font));
    exitSwitch->setFontColour(design.colour);
    exitSwitch->setOffPicture(loadPicture(design.offPicture));
    exitSwitch->setOnPicture(loadPicture(design.onPicture));
    return exitSwitch;
}

}  // namespace velarin
