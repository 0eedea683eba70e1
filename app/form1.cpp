#include "app/form1.h"

#include "app/app_title.h"
#include "app/look/colours.h"
#include "app/look/dialog_keys.h"
#include "app/look/exit_switch.h"
#include "app/look/fonts.h"
#include "app/look/picture_button.h"
#include "app/look/pictures.h"
#include "app/placement.h"
#include "app/shape.h"
#include "app/window_set.h"
#include "info/velarin_info.h"
#include "test/test_win.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

namespace velarin {

namespace {

constexpr QSize kClientSize{511, 361};
// Corner constants of the rounded shape: the window keeps (0, 0)-(491, 341)
// with 111 x 111 corner ellipses.
constexpr int kShapeA = 400;
constexpr int kShapeB = 250;

// The picture is larger than the window and placed up and left of it, so
// the rounded shape falls just inside the picture's own rounded panel.
constexpr QRect kImage1Geometry{-16, -24, 522, 380};
constexpr QRect kBitBtn1Geometry{80, 216, 105, 97};
constexpr QRect kBitBtn2Geometry{312, 216, 105, 97};
constexpr QRect kRxSwitch1Geometry{416, 16, 50, 60};

// The discs are cut to ellipses given in each button's own coordinates
// as (left, top, width - right inset, height - bottom inset).
constexpr int kDiscLeft = 7;
constexpr int kDiscTop = 5;
constexpr QSize kBitBtn1DiscInsets{6, 5};
constexpr QSize kBitBtn2DiscInsets{5, 4};

const QString kMainPicture = QStringLiteral(":/art/main.png");
const QString kInfoDiscPicture = QStringLiteral(":/art/info_disc.png");
const QString kStartDiscPicture = QStringLiteral(":/art/start_disc.png");
const QString kSwitchOffPicture = QStringLiteral(":/art/switch_off.png");
const QString kSwitchOnPicture = QStringLiteral(":/art/switch_on.png");
// What the pictures say, for screen readers.
const QString kMainPictureWords =
    QStringLiteral("Velarin Version 1.0 Насколько Вы понимаете психологию романтических отношений?");
const QString kInfoDiscWords = QStringLiteral("Информация");
const QString kStartDiscWords = QStringLiteral("Запуск");

const QString kRxSwitch1Caption = QStringLiteral("ВЫХОД");
constexpr ColourRef kRxSwitch1Background = clHighlight;
constexpr ColourRef kRxSwitch1FontColour = clYellow;
constexpr int kRxSwitch1FontHeight = 11;

void CutDisc(QWidget *button, QSize insets)
{
    ShapeEllipse(button, kDiscLeft, kDiscTop, button->width() - insets.width(), button->height() - insets.height());
}

}  // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    BuildDesign();
    FormCreate();
}

void TForm1::BuildDesign()
{
    setObjectName(QStringLiteral("Form1"));
    // No caption of its own shows (there is no title bar); the title names
    // the program's single taskbar entry.
    setWindowTitle(CurrentApplicationTitle());
    setFixedSize(kClientSize);
    setBackgroundRole(paletteRole(SystemColour::BtnFace));
    setAutoFillBackground(true);
    setFont(windowFont());

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(kImage1Geometry);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setScaledContents(false);
    Image1->setPixmap(loadPicture(kMainPicture));
    Image1->setAccessibleName(kMainPictureWords);

    BitBtn1 = new PictureButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(kBitBtn1Geometry);
    BitBtn1->setGlyph(loadPicture(kInfoDiscPicture));
    BitBtn1->setAccessibleName(kInfoDiscWords);
    BitBtn1->setNumGlyphs(1);
    BitBtn1->setCursor(Qt::PointingHandCursor);
    connect(BitBtn1, &PictureButton::clicked, this, &TForm1::BitBtn1Click);

    BitBtn2 = new PictureButton(this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(kBitBtn2Geometry);
    BitBtn2->setGlyph(loadPicture(kStartDiscPicture));
    BitBtn2->setAccessibleName(kStartDiscWords);
    BitBtn2->setNumGlyphs(1);
    BitBtn2->setCursor(Qt::PointingHandCursor);
    connect(BitBtn2, &PictureButton::clicked, this, &TForm1::BitBtn2Click);

    RxSwitch1 = new ExitSwitch(this);
    RxSwitch1->setObjectName(QStringLiteral("RxSwitch1"));
    RxSwitch1->setGeometry(kRxSwitch1Geometry);
    RxSwitch1->setCaption(kRxSwitch1Caption);
    RxSwitch1->setBackgroundColour(kRxSwitch1Background);
    RxSwitch1->setFont(designFont(Typeface::MsSansSerif, kRxSwitch1FontHeight));
    RxSwitch1->setFontColour(kRxSwitch1FontColour);
    RxSwitch1->setOffPicture(loadPicture(kSwitchOffPicture));
    RxSwitch1->setOnPicture(loadPicture(kSwitchOnPicture));
    connect(RxSwitch1, &ExitSwitch::clicked, this, &TForm1::RxSwitch1Click);

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, RxSwitch1);

    InstallDialogKeys(this);
}

void TForm1::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
    CutDisc(BitBtn1, kBitBtn1DiscInsets);
    CutDisc(BitBtn2, kBitBtn2DiscInsets);
}

void TForm1::BitBtn1Click()
{
    Windows().VelarinInfo->exec();
}

void TForm1::BitBtn2Click()
{
    Windows().TestWin->exec();
    // Whether the test window was left or the program told to terminate,
    // the run ends here.
    close();
}

void TForm1::RxSwitch1Click()
{
    close();
}

void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    CentreOnScreen(this);
    BitBtn1->setFocus(Qt::OtherFocusReason);
}

}  // namespace velarin
