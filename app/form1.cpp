#include "app/form1.h"

#include "app/look/dialog_keys.h"
#include "app/look/exit_switch.h"
#include "app/look/kit.h"
#include "app/shell/app_title.h"
#include "app/shell/shape.h"

#include <QLabel>

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// Corner constants of the rounded shape: the window keeps (0, 0)-(491, 341)
// with 111 x 111 corner ellipses.
constexpr int kShapeA = 400;
constexpr int kShapeB = 250;

// The discs are cut to ellipses given in each button's own coordinates as
// (left, top, width - right inset, height - bottom inset).
constexpr QPoint kDiscTopLeft{7, 5};
constexpr QSize kBitBtn1DiscInsets{6, 5};
constexpr QSize kBitBtn2DiscInsets{5, 4};

void cutDisc(QWidget *button, QSize insets)
{
    ShapeEllipse(button, kDiscTopLeft.x(), kDiscTopLeft.y(), button->width() - insets.width(),
                 button->height() - insets.height());
}

}  // namespace

TForm1::TForm1(QWidget *parent)
    : DesignedWindow(parent, Qt::Window | Qt::FramelessWindowHint, Placement::centredEveryShowing())
{
    // No caption of its own shows (there is no title bar); the application
    // title names the program's single taskbar entry.
    applyWindowDesign(this, {.name = "Form1", .caption = currentApplicationTitle(), .clientSize = {511, 361}});
    FormCreate();
}

void TForm1::buildDesign(Form1Controls &ui)
{
    // The picture is larger than the window and placed up and left of it,
    // so the rounded shape falls just inside the picture's own rounded panel.
    ui.Image1 = makePicture(this,
                            {.name = "Image1",
                             .geometry = {-16, -24, 522, 380},
                             .picture = u":/art/main.bmp"_s,
                             .pictureWords = u"Velarin Version 1.0 Насколько Вы понимаете психологию "
                                             u"романтических отношений?"_s});
    ui.BitBtn1 = makePictureButton(this,
                                   {.name = "BitBtn1",
                                    .geometry = {80, 216, 105, 97},
                                    .picture = u":/art/info_disc.bmp"_s,
                                    .pictureWords = u"Информация"_s,
                                    .handCursor = true});
    ui.BitBtn2 = makePictureButton(this,
                                   {.name = "BitBtn2",
                                    .geometry = {312, 216, 105, 97},
                                    .picture = u":/art/start_disc.bmp"_s,
                                    .pictureWords = u"Запуск"_s,
                                    .handCursor = true});
    ui.RxSwitch1 = makeExitSwitch(this,
                                  {.name = "RxSwitch1",
                                   .geometry = {416, 16, 50, 60},
                                   .caption = u"ВЫХОД"_s,
                                   .background = clHighlight,
                                   .font = {Typeface::msSansSerif, 11},
                                   .colour = clYellow,
                                   .offPicture = u":/art/switch_off.bmp"_s,
                                   .onPicture = u":/art/switch_on.bmp"_s});

    setTabOrder(ui.BitBtn1, ui.BitBtn2);
    setTabOrder(ui.BitBtn2, ui.RxSwitch1);

    connect(ui.BitBtn1, &PictureButton::clicked, this, &TForm1::BitBtn1Click);
    connect(ui.BitBtn2, &PictureButton::clicked, this, &TForm1::BitBtn2Click);
    connect(ui.RxSwitch1, &ExitSwitch::clicked, this, &TForm1::RxSwitch1Click);

    installDialogKeys(this);
}

void TForm1::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
    cutDisc(ui().BitBtn1, kBitBtn1DiscInsets);
    cutDisc(ui().BitBtn2, kBitBtn2DiscInsets);
}

void TForm1::BitBtn1Click()
{
    Q_EMIT infoRequested();
}

void TForm1::BitBtn2Click()
{
    Q_EMIT testRequested();
    // Whether the test window was left or the program told to terminate,
    // the run ends here.
    close();
}

void TForm1::RxSwitch1Click()
{
    close();
}

QWidget *TForm1::firstFocus()
{
    return ui().BitBtn1;
}

}  // namespace velarin
