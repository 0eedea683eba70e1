#include "info/about_velarin.h"

#include "app/link_launcher.h"
#include "app/links.h"
#include "app/look/colours.h"
#include "app/look/dialog_keys.h"
#include "app/look/fonts.h"
#include "app/look/gradient_background.h"
#include "app/look/picture_button.h"
#include "app/look/pictures.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/look/text_label.h"

#include <QPixmap>
#include <QShowEvent>

namespace velarin {

namespace {

const QString kCaption = QStringLiteral("О программе");
constexpr QSize kClientSize{311, 243};
// The window's outer top-left corner on the screen, at every showing.
constexpr QPoint kPlace{245, 155};

constexpr ColourRef kGradientStop = clWhite;

constexpr QPoint kVg2Label1Place{80, 16};
const QString kVg2Label1Caption = QStringLiteral("Velarin v. 1.0");
constexpr int kVg2Label1FontHeight = 19;
constexpr ColourRef kVg2Label1Colour = clLime;
constexpr int kVg2Label1ShadowDepth = 3;

constexpr QRect kLabel1Geometry{32, 72, 249, 64};
const QString kLabel1Caption = QStringLiteral("Программа для определения знаний \r\n"
                                              "в области психологии романтических\r\n"
                                              "отношений. Использует современные\r\n"
                                              "научные данные. ");

constexpr QRect kBevel1Geometry{16, 48, 281, 9};
constexpr QRect kBevel2Geometry{16, 184, 281, 9};

constexpr QRect kLabel2Geometry{32, 152, 228, 16};
const QString kLabel2Caption = QStringLiteral("Разработчик - Drumwell Russia.");

// Both text labels.
constexpr int kLabelFontHeight = 13;
constexpr ColourRef kLabelColour = clYellow;

constexpr QRect kBitBtn1Geometry{112, 208, 75, 25};
const QString kBitBtn1Caption = QStringLiteral("OK");
const QString kOkPicture = QStringLiteral(":/art/btn_ok.png");
constexpr int kStandardPictureCells = 2;

// Both labels are transparent, in yellow over the gradient.
TextLabel *MakeLabel(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                     FontStyles styles)
{
    auto *label = new TextLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(designFont(Typeface::MsSansSerif, kLabelFontHeight, styles));
    label->setFontColour(kLabelColour);
    label->setTransparent(true);
    label->setCaption(caption);
    return label;
}

}  // namespace

TAboutVelarin::TAboutVelarin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    BuildDesign();
}

void TAboutVelarin::BuildDesign()
{
    setObjectName(QStringLiteral("AboutVelarin"));
    setWindowTitle(kCaption);
    resize(kClientSize);
    setBackgroundRole(paletteRole(SystemColour::BtnFace));
    setFont(windowFont());

    vg2Background1 = new GradientBackground(this);
    vg2Background1->setObjectName(QStringLiteral("vg2Background1"));
    vg2Background1->setStopColour(kGradientStop);

    vg2Label1 = new ShadowLabel(kVg2Label1Caption, this);
    vg2Label1->setObjectName(QStringLiteral("vg2Label1"));
    vg2Label1->move(kVg2Label1Place);
    vg2Label1->setFont(designFont(Typeface::MsSansSerif, kVg2Label1FontHeight, FontStyle::Bold));
    vg2Label1->setFontColour(kVg2Label1Colour);
    vg2Label1->setShadowDepth(kVg2Label1ShadowDepth);

    Label1 = MakeLabel(this, QStringLiteral("Label1"), kLabel1Geometry, kLabel1Caption, FontStyle::Regular);

    Bevel1 = new Separator(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(kBevel1Geometry);

    Bevel2 = new Separator(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(kBevel2Geometry);

    Label2 = MakeLabel(this, QStringLiteral("Label2"), kLabel2Geometry, kLabel2Caption, FontStyle::Underline);
    Label2->setCursor(Qt::PointingHandCursor);
    connect(Label2, &TextLabel::clicked, this, &TAboutVelarin::Label2Click);

    BitBtn1 = new PictureButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(kBitBtn1Geometry);
    BitBtn1->setCaption(kBitBtn1Caption);
    BitBtn1->setGlyph(loadPicture(kOkPicture));
    BitBtn1->setNumGlyphs(kStandardPictureCells);
    BitBtn1->setDefault(true);
    BitBtn1->setModalResult(PictureButton::mrOk);
    connect(BitBtn1, &PictureButton::clicked, this, [this] { done(BitBtn1->modalResult()); });

    InstallDialogKeys(this);
}

void TAboutVelarin::Label2Click()
{
    OpenLink(links::MakersMailbox());
}

void TAboutVelarin::showEvent(QShowEvent *event)
{
    // Placed before the dialog's own showing code runs, which would
    // otherwise centre it over the main window.
    if (!event->spontaneous())
        move(kPlace);
    QDialog::showEvent(event);
    if (!event->spontaneous())
        BitBtn1->setFocus(Qt::OtherFocusReason);
}

}  // namespace velarin
