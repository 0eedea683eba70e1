/*
 * Lays out the test dialog, connects its buttons and turns the ticks in its list into scored
 * results. The constructor sets only the window's design, title and shape; buildDesign adds the
 * controls at the first showing. The list is filled from the statement bank in bank order and
 * answers() reads it back by row number, so the two must keep the same order. The results button
 * passes those ticks through Evaluate and sends the outcome on by signal; the other buttons ask
 * for the About window, quit the program or open a link.
 */
#include "test/test_win.h"

#include <QCoreApplication>
#include <QStringList>

#include "app/look/accessibility.h"
#include "app/look/check_list.h"
#include "app/look/dialog_keys.h"
#include "app/look/kit.h"
#include "app/look/text_label.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/shell/shape.h"
#include "test/statement_bank.h"

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// Corner constants of the rounded shape: (0, 0)-(688, 519) with 228 x 269
// corner ellipses.
constexpr int kShapeA = 480;
// The ellipse sizes above equal the client size set in the constructor less these constants: 708 -
// 480 = 228 and 539 - 270 = 269. A change to the client size therefore calls for another look at
// both.
constexpr int kShapeB = 270;

// The three text buttons' font and ink.
constexpr FontDesign kCommandFont{Typeface::msSansSerif, 11, FontStyle::Bold};
constexpr ColourRef kCommandColour = clActiveCaption;

// The title painted across the top, with the design's trailing blank.
const QString kTitle = u"ОКНО ТЕСТИРОВАНИЯ Velarin 1.0 "_s;

// Keeps the bank's order and adds one row per statement, so row i of the list is entry i of the
// bank. Sorting or skipping here would credit ticks to the wrong statements.
QStringList statementTexts()
{
    QStringList texts;
    for (const TStatement &statement : statementBank())
        texts << QString::fromStdString(statement.Text);
    return texts;
}

}  // namespace

TTestWin::TTestWin(QWidget *parent)
    : DesignedWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, Placement::centredEveryShowing())
{
    // The size is set before FormCreate cuts the shape, whose corner figures belong to this 708 x
    // 539 client area.
    applyWindowDesign(this, {.name = "TestWin", .caption = u"TestWin"_s, .clientSize = {708, 539}});
    nameAfterTitle(this, kTitle);
    FormCreate();
}

// The call inside needs its namespace prefix: inside the class the plain name finds this member,
// which takes no arguments, and would not compile.
void TTestWin::prepareFonts()
{
    // Registering the bold closes the faces the font database had open, the
    // window font's among them.
    velarin::prepareFonts({kCommandFont, {}});
}

// The controls, built on the first showing.
void TTestWin::buildDesign(TestWinControls &ui)
{
    // Created first because Qt stacks later siblings above earlier ones, so the title, panel and
    // buttons lie over the gradient.
    ui.vg2Background1 = makeGradientBackground(this, {.name = "vg2Background1", .start = clGreen, .stop = clRed});
    ui.vg2Label1 = makeShadowLabel(this,
                                   {.name = "vg2Label1",
                                    .place = {168, 24},
                                    .caption = kTitle,
                                    .font = {Typeface::msSansSerif, 19},
                                    .colour = clAqua,
                                    .shadowDepth = 3});
    ui.Bevel1 = makeSeparator(this, {.name = "Bevel1", .geometry = {40, 432, 601, 9}});
    ui.vg2SimplePanel1 = makeFramedPanel(this,
                                         {.name = "vg2SimplePanel1",
                                          .geometry = {40, 64, 601, 305},
                                          .outerBevel = FramedPanel::Bevel::Raised,
                                          .innerBevel = FramedPanel::Bevel::Lowered});
    // In the panel, placed inside its sunken edge.
    QWidget *panel = ui.vg2SimplePanel1->client();
    ui.Label1 = makeTextLabel(panel,
                              {.name = "Label1",
                               .geometry = {72, 16, 419, 26},
                               .caption = u"ИНСТРУКЦИЯ: внимательно читайте каждое из приведённых здесь "
                                          u"утверждений\r\nи отмечайте галочкой слева те из них, с которыми "
                                          u"Вы в целом СОГЛАСНЫ"_s});
    // Twenty rows of height 20 need 400, but the list is 217 high, so only about ten statements
    // are in view at a time.
    ui.CheckListBox1 = makeCheckList(
        panel, {.name = "CheckListBox1", .geometry = {24, 64, 553, 217}, .items = statementTexts(), .itemHeight = 20});
    ui.BitBtn1 = makePictureButton(this,
                                   {.name = "BitBtn1",
                                    .geometry = {144, 392, 97, 25},
                                    .caption = u"РЕЗУЛЬТАТЫ"_s,
                                    .font = kCommandFont,
                                    .colour = kCommandColour,
                                    .isDefault = true});
    ui.BitBtn2 = makePictureButton(this,
                                   {.name = "BitBtn2",
                                    .geometry = {296, 392, 105, 25},
                                    .caption = u"О ПРОГРАММЕ"_s,
                                    .font = kCommandFont,
                                    .colour = kCommandColour,
                                    .isDefault = true});
    ui.BitBtn3 = makePictureButton(this,
                                   {.name = "BitBtn3",
                                    .geometry = {456, 392, 91, 25},
                                    .caption = u"ВЫХОД"_s,
                                    .font = kCommandFont,
                                    .colour = kCommandColour,
                                    .isDefault = true});
    // The advert cards are larger than their buttons and centred on them.
    ui.BitBtn4 = makePictureButton(this,
                                   {.name = "BitBtn4",
                                    .geometry = {368, 456, 153, 49},
                                    .picture = u":/art/advert_detector.bmp"_s,
                                    .layout = PictureButton::GlyphLayout::GlyphTop,
                                    .pictureWords = u"Приобретите настоящий детектор лжи!"_s,
                                    .handCursor = true});
    // This card stands to the left of BitBtn4 (168 against 368) yet follows it in the tab order,
    // so Tab reaches the right-hand card first.
    ui.BitBtn5 = makePictureButton(this,
                                   {.name = "BitBtn5",
                                    .geometry = {168, 456, 153, 49},
                                    .picture = u":/art/advert_site.bmp"_s,
                                    .layout = PictureButton::GlyphLayout::GlyphLeft,
                                    .pictureWords = u"Узнайте всё о любви и красоте на нашем сайте"_s,
                                    .handCursor = true});

    // The instruction above the list is what a screen reader announces it by.
    nameAfterLabel(ui.CheckListBox1, ui.Label1);

    // The panel comes first, and with it the list inside it.
    setTabOrder(ui.CheckListBox1, ui.BitBtn1);
    // Each call puts its second control directly after its first, so the pairs have to run from
    // front to back to form one chain.
    setTabOrder(ui.BitBtn1, ui.BitBtn2);
    setTabOrder(ui.BitBtn2, ui.BitBtn3);
    setTabOrder(ui.BitBtn3, ui.BitBtn4);
    setTabOrder(ui.BitBtn4, ui.BitBtn5);

    connect(ui.BitBtn1, &PictureButton::clicked, this, &TTestWin::BitBtn1Click);
    connect(ui.BitBtn2, &PictureButton::clicked, this, &TTestWin::BitBtn2Click);
    connect(ui.BitBtn3, &PictureButton::clicked, this, &TTestWin::BitBtn3Click);
    connect(ui.BitBtn4, &PictureButton::clicked, this, &TTestWin::BitBtn4Click);
    connect(ui.BitBtn5, &PictureButton::clicked, this, &TTestWin::BitBtn5Click);

    // Enter from the list presses the results button; Escape does nothing.
    installDialogKeys(this);
}

// Runs from the constructor, before the controls exist, so it may work only on the window itself.
void TTestWin::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
}

// Reads the check boxes afresh on each call and keeps no copy. With only the third row ticked,
// entry 2 is true and the other nineteen are false.
TAnswerSet TTestWin::answers()
{
    TAnswerSet answers{};
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = ui().CheckListBox1->isChecked(static_cast<int>(i));
    return answers;
}

// The window opens with the focus in the check list.
QWidget *TTestWin::firstFocus()
{
    return ui().CheckListBox1;
}

void TTestWin::BitBtn1Click()
{
    // The evaluation is a temporary that lasts until the emit returns, so a directly connected
    // receiver that needs it longer must copy it. The ticks stay as they are, and another press
    // scores them again.
    Q_EMIT resultsRequested(Evaluate(answers()));
}

void TTestWin::BitBtn2Click()
{
    Q_EMIT aboutRequested();
}

// Asks the whole application to quit, not just this window to close. The call returns here first;
// the event loops end once control is back with them.
void TTestWin::BitBtn3Click()
{
    QCoreApplication::quit();
}

// The advert cards emit no signal: the link is opened from here, and the test window stays open
// with its ticks.
void TTestWin::BitBtn4Click()
{
    OpenLink(links::sponsorPriceList());
}

void TTestWin::BitBtn5Click()
{
    OpenLink(links::makersHomePage());
}

}  // namespace velarin
