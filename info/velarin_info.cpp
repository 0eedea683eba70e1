/*
 * Builds a dialog with a title, a long advertising text and three buttons in a row. The sponsor's
 * site name is fetched once in buildDesign and goes into the text and two button captions, so all
 * three places agree. The two outer buttons share one slot, which shows a message about being
 * online and then opens the partner page. The middle button has no slot and leaves through its
 * modal result.
 */
#include "info/velarin_info.h"

#include "app/look/dialog_keys.h"
#include "app/look/kit.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/shell/messages.h"

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// The "К" of "OК" is the Cyrillic letter, as the message has always read.
const QString kConnectFirstMessage = u"Если Вы уже вошли в сеть Интернет, то нажмите OК."_s;

// Lines 1 to 9 advertise the sponsor shop (named by its site name), lines
// 11 to 13 ask for the results record; lines 5 and 10 are empty. Every
// line, the last included, ends with a line break.
QString sponsorText(const QString &siteName)
{
    // Each entry is one line on the screen, so the wrapping is done by hand here. Only the second
    // entry takes the site name, through %1; a long name makes that line wider and does not move
    // words to the next.
    const QStringList lines = {
        u"Приглашаем Вас посетить сайт нашего спонсора -"_s,
        u"интернет-магазин %1, в котором"_s.arg(siteName),
        u"продаётся портативная техника всех видов по самым"_s,
        u"низким ценам: например, детектор лжи всего за 80$."_s,
        QString(),
        u"Там же Вы можете начать зарабатывать реальные"_s,
        u"деньги, даже если у Вас нет собственного web-сайта:"_s,
        u"для этого достаточно нажать соответствующую кнопку"_s,
        u"внизу этого окна."_s,
        QString(),
        u"Наши программы постоянно совершенствуются, поэтому"_s,
        u"мы убедительно просим Вас высылать свои результаты"_s,
        u"на наш e-mail (файл ваше_имя.lst). "_s,
    };
    // The break is added after each entry, so an empty QString becomes a blank line. The 13
    // entries give 13 breaks.
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    return text;
}

}  // namespace

// CustomizeWindowHint turns off Qt's default title bar parts, so every wanted one has to be
// listed: title, system menu, minimise and close. There is no maximise hint, although the design
// below is resizable.
TVelarinInfo::TVelarinInfo(QWidget *parent)
    : DesignedWindow(parent,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint,
                     Placement::centredFirstShowing())
{
    applyWindowDesign(
        this, {.name = "VelarinInfo", .caption = u"VelarinInfo"_s, .clientSize = {536, 349}, .resizable = true});
}

// The controls, built on the first showing.
void TVelarinInfo::buildDesign(VelarinInfoControls &ui)
{
    // The sponsor buttons' captions end with the sponsor site's name.
    const QString siteName = links::sponsorSiteName();

    ui.vg2Background1 = makeGradientBackground(this, {.name = "vg2Background1", .start = clBlue, .stop = clWhite});
    // The title ends with a line break, which adds no line.
    ui.vg2Label1 = makeShadowLabel(this,
                                   {.name = "vg2Label1",
                                    .place = {72, 16},
                                    .caption = u"УВАЖАЕМЫЕ ПОЛЬЗОВАТЕЛИ Velarin v1.0 !\r\n"_s,
                                    .font = {Typeface::msSansSerif, 16, FontStyle::Bold},
                                    .colour = clYellow,
                                    .shadowDepth = 2});
    // The caption brings its own line breaks from sponsorText. With shadowDepth 0 the text has no
    // offset shadow, unlike the title, which has 2.
    ui.vg2Label2 = makeShadowLabel(this,
                                   {.name = "vg2Label2",
                                    .place = {80, 72},
                                    .caption = sponsorText(siteName),
                                    .font = {Typeface::msSansSerif, 11, FontStyle::Bold},
                                    .colour = clLime,
                                    .shadowDepth = 0});
    ui.Bevel2 = makeSeparator(this, {.name = "Bevel2", .geometry = {16, 264, 505, 9}});
    ui.Bevel1 = makeSeparator(this, {.name = "Bevel1", .geometry = {16, 48, 505, 9}});
    // The three buttons form one strip in which neighbours overlap by a pixel: this one ends at 16
    // + 185 = 201 and the next starts at 200; that one ends at 337 and the last starts at 336. The
    // strip ends at 336 + 185 = 521, level with the separators (16 + 505). A change to one width
    // means moving the others.
    ui.BitBtn1 = makePictureButton(this,
                                   {.name = "BitBtn1",
                                    .geometry = {16, 288, 185, 49},
                                    .caption = u"ПРОДАЖА ПОРТАТИВНОЙ\r\nТЕХНИКИ НА "_s + siteName,
                                    .picture = u":/art/btn_ok.bmp"_s,
                                    .pictureCells = kStandardPictureCells,
                                    .isDefault = true});
    // The only button here with a modal result, and the one marked as cancel. It needs no
    // connection below.
    ui.BitBtn3 = makePictureButton(this,
                                   {.name = "BitBtn3",
                                    .geometry = {200, 288, 137, 49},
                                    .caption = u"ПОКИНУТЬ\r\n МОДУЛЬ"_s,
                                    .picture = u":/art/btn_cancel.bmp"_s,
                                    .pictureCells = kStandardPictureCells,
                                    .isCancel = true,
                                    .modalResult = PictureButton::mrOk});
    ui.BitBtn2 = makePictureButton(this,
                                   {.name = "BitBtn2",
                                    .geometry = {336, 288, 185, 49},
                                    .caption = u"НАЧАТЬ ЗАРАБОТОК\r\nДЕНЕГ С "_s + siteName,
                                    .picture = u":/art/btn_all.bmp"_s,
                                    .pictureCells = kStandardPictureCells,
                                    .isDefault = true});

    // Tab moves from left to right on the screen: BitBtn1, BitBtn3, BitBtn2. The numbers in the
    // names do not follow the positions.
    setTabOrder(ui.BitBtn1, ui.BitBtn3);
    setTabOrder(ui.BitBtn3, ui.BitBtn2);

    // Both buttons go to the same slot, which does not look at the sender, so they act alike
    // whatever their captions say.
    connect(ui.BitBtn1, &PictureButton::clicked, this, &TVelarinInfo::BitBtn1Click);
    connect(ui.BitBtn2, &PictureButton::clicked, this, &TVelarinInfo::BitBtn1Click);

    installDialogKeys(this);
}

// The message comes before the link because its text asks the user to press OK once online.
// Nothing here checks the connection, and the dialog stays open afterwards.
void TVelarinInfo::BitBtn1Click()
{
    showInformation(kConnectFirstMessage);
    OpenLink(links::sponsorPartnerPage());
}

QWidget *TVelarinInfo::firstFocus()
{
    return ui().BitBtn1;
}

}  // namespace velarin
