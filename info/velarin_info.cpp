#include "info/velarin_info.h"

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
#include "app/messages.h"
#include "app/placement.h"

#include <QPixmap>
#include <QScreen>
#include <QShowEvent>

namespace velarin {

namespace {

const QString kCaption = QStringLiteral("VelarinInfo");
constexpr QSize kClientSize{536, 349};

constexpr ColourRef kGradientStop = clWhite;

constexpr QPoint kVg2Label1Place{72, 16};
// The title ends with a line break, which adds no line.
const QString kVg2Label1Caption = QStringLiteral("УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !\r\n");
constexpr int kVg2Label1FontHeight = 16;
constexpr ColourRef kVg2Label1Colour = clYellow;
constexpr int kVg2Label1ShadowDepth = 2;

constexpr QPoint kVg2Label2Place{80, 72};
constexpr int kVg2Label2FontHeight = 11;
constexpr ColourRef kVg2Label2Colour = clLime;
constexpr int kVg2Label2ShadowDepth = 0;

constexpr QRect kBevel2Geometry{16, 264, 505, 9};
constexpr QRect kBevel1Geometry{16, 48, 505, 9};

constexpr QRect kBitBtn1Geometry{16, 288, 185, 49};
constexpr QRect kBitBtn3Geometry{200, 288, 137, 49};
constexpr QRect kBitBtn2Geometry{336, 288, 185, 49};
// The two sponsor buttons' captions end with the sponsor site's name.
const QString kBitBtn1CaptionStart = QStringLiteral("ПРОДАЖА ПОРТАТИВНОЙ\r\nТЕХНИКИ НА ");
const QString kBitBtn3Caption = QStringLiteral("ПОКИНУТЬ\r\n МОДУЛЬ");
const QString kBitBtn2CaptionStart = QStringLiteral("НАЧАТЬ ЗАРАБОТОК\r\nДЕНЕГ С ");

const QString kOkPicture = QStringLiteral(":/art/btn_ok.png");
const QString kCancelPicture = QStringLiteral(":/art/btn_cancel.png");
const QString kAllPicture = QStringLiteral(":/art/btn_all.png");
constexpr int kStandardPictureCells = 2;

// The "К" of "OК" is the Cyrillic letter, as the message has always read.
const QString kConnectFirstMessage = QStringLiteral("Если Вы уже вошли в сеть Интернет, то нажмите OК.");

// Lines 1 to 9 advertise the sponsor shop (named by its site name), lines
// 11 to 13 ask for the results record; lines 5 and 10 are empty. Every
// line, the last included, ends with a line break.
QString SponsorText(const QString &siteName)
{
    const QStringList lines = {
        QStringLiteral("Приглашаем Вас посетить сайт нашего спонсора -"),
        QStringLiteral("интернет-магазин %1, в котором").arg(siteName),
        QStringLiteral("продаётся портативная техника всех видов по самым"),
        QStringLiteral("низким ценам: например, детектор лжи всего за 80$."),
        QString(),
        QStringLiteral("Там же Вы можете начать зарабатывать реальные"),
        QStringLiteral("деньги, даже если у Вас нет собственного web-сайта:"),
        QStringLiteral("для этого достаточно нажать соответствующую кнопку"),
        QStringLiteral("внизу этого окна."),
        QString(),
        QStringLiteral("Наши программы постоянно совершенствуются, поэтому"),
        QStringLiteral("мы убедительно просим Вас высылать свои результаты"),
        QStringLiteral("на наш e-mail (файл ваше_имя.lst). "),
    };
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

PictureButton *MakeButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                          const QString &picture)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setCaption(caption);
    button->setGlyph(loadPicture(picture));
    button->setNumGlyphs(kStandardPictureCells);
    return button;
}

}  // namespace

TVelarinInfo::TVelarinInfo(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    BuildDesign();
}

void TVelarinInfo::BuildDesign()
{
    setObjectName(QStringLiteral("VelarinInfo"));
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

    vg2Label2 = new ShadowLabel(SponsorText(links::SponsorSiteName()), this);
    vg2Label2->setObjectName(QStringLiteral("vg2Label2"));
    vg2Label2->move(kVg2Label2Place);
    vg2Label2->setFont(designFont(Typeface::MsSansSerif, kVg2Label2FontHeight, FontStyle::Bold));
    vg2Label2->setFontColour(kVg2Label2Colour);
    vg2Label2->setShadowDepth(kVg2Label2ShadowDepth);

    Bevel2 = new Separator(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(kBevel2Geometry);

    Bevel1 = new Separator(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(kBevel1Geometry);

    const QString siteName = links::SponsorSiteName();

    BitBtn1 =
        MakeButton(this, QStringLiteral("BitBtn1"), kBitBtn1Geometry, kBitBtn1CaptionStart + siteName, kOkPicture);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &PictureButton::clicked, this, &TVelarinInfo::BitBtn1Click);

    BitBtn3 = MakeButton(this, QStringLiteral("BitBtn3"), kBitBtn3Geometry, kBitBtn3Caption, kCancelPicture);
    BitBtn3->setCancel(true);
    BitBtn3->setModalResult(PictureButton::mrOk);
    connect(BitBtn3, &PictureButton::clicked, this, [this] { done(BitBtn3->modalResult()); });

    BitBtn2 =
        MakeButton(this, QStringLiteral("BitBtn2"), kBitBtn2Geometry, kBitBtn2CaptionStart + siteName, kAllPicture);
    BitBtn2->setDefault(true);
    connect(BitBtn2, &PictureButton::clicked, this, &TVelarinInfo::BitBtn1Click);

    setTabOrder(BitBtn1, BitBtn3);
    setTabOrder(BitBtn3, BitBtn2);

    InstallDialogKeys(this);
}

void TVelarinInfo::BitBtn1Click()
{
    ShowInformation(kConnectFirstMessage);
    OpenLink(links::SponsorPartnerPage());
}

void TVelarinInfo::showEvent(QShowEvent *event)
{
    // Centred the first time only. Once placed explicitly the dialog no
    // longer centres itself over the main window, so later showings keep
    // the last place, wherever the user dragged it.
    if (!event->spontaneous() && !m_shownBefore) {
        CentreOnScreen(this);
        m_shownBefore = true;
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        BitBtn1->setFocus(Qt::OtherFocusReason);
}

}  // namespace velarin
