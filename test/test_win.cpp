#include "test/test_win.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStringList>

#include "app/link_launcher.h"
#include "app/links.h"
#include "app/look/accessibility.h"
#include "app/look/check_list.h"
#include "app/look/colours.h"
#include "app/look/dialog_keys.h"
#include "app/look/fonts.h"
#include "app/look/framed_panel.h"
#include "app/look/gradient_background.h"
#include "app/look/picture_button.h"
#include "app/look/pictures.h"
#include "app/look/separator.h"
#include "app/look/shadow_label.h"
#include "app/look/text_label.h"
#include "app/placement.h"
#include "app/shape.h"
#include "app/window_set.h"
#include "info/about_velarin.h"
#include "results/love_res.h"
#include "test/statement_bank.h"

namespace velarin {
namespace {

// The window: borderless, cut to a rounded shape.
constexpr int kClientWidth = 708;
constexpr int kClientHeight = 539;
constexpr int kShapeA = 480;
constexpr int kShapeB = 270;

// Title.
constexpr QPoint kTitlePos{168, 24};
constexpr int kTitleFontHeight = 19;
constexpr int kTitleShadowDepth = 3;

constexpr QRect kSeparatorRect{40, 432, 601, 9};

// The panel and what stands in it (positions inside its sunken edge).
constexpr QRect kPanelRect{40, 64, 601, 305};
constexpr QRect kInstructionRect{72, 16, 419, 26};
constexpr QRect kListRect{24, 64, 553, 217};
constexpr int kListItemHeight = 20;

// The three text buttons share one font and colour.
constexpr QRect kResultsRect{144, 392, 97, 25};
constexpr QRect kAboutRect{296, 392, 105, 25};
constexpr QRect kExitRect{456, 392, 91, 25};
constexpr int kButtonFontHeight = 11;

// The advert cards: larger than their buttons, centred on them.
constexpr QRect kDetectorCardRect{368, 456, 153, 49};
constexpr QRect kSiteCardRect{168, 456, 153, 49};

QString CaptionText()
{
    return QStringLiteral("TestWin");
}
QString TitleText()
{
    return QStringLiteral("ОКНО ТЕСТИРОВАНИЯ Velarin 1.0 ");
}
QString InstructionText()
{
    return QStringLiteral("ИНСТРУКЦИЯ: внимательно читайте каждое из приведённых здесь утверждений\r\nи отмечайте "
                          "галочкой слева те из них, с которыми Вы в целом СОГЛАСНЫ");
}
QString ResultsText()
{
    return QStringLiteral("РЕЗУЛЬТАТЫ");
}
QString AboutText()
{
    return QStringLiteral("О ПРОГРАММЕ");
}
QString ExitText()
{
    return QStringLiteral("ВЫХОД");
}

QString DetectorCard()
{
    return QStringLiteral(":/art/advert_detector.png");
}
QString SiteCard()
{
    return QStringLiteral(":/art/advert_site.png");
}
// What the cards say, for screen readers.
QString DetectorCardWords()
{
    return QStringLiteral("Приобретите настоящий детектор лжи!");
}
QString SiteCardWords()
{
    return QStringLiteral("Узнайте всё о любви и красоте на нашем сайте");
}

PictureButton *TextButton(const QString &caption, const QRect &geometry, QWidget *parent)
{
    auto *button = new PictureButton(parent);
    button->setCaption(caption);
    button->setGeometry(geometry);
    button->setFont(designFont(Typeface::MsSansSerif, kButtonFontHeight, FontStyle::Bold));
    button->setFontColour(clActiveCaption);
    button->setDefault(true);
    return button;
}

PictureButton *CardButton(const QString &card, const QString &words, PictureButton::GlyphLayout layout,
                          const QRect &geometry, QWidget *parent)
{
    auto *button = new PictureButton(parent);
    button->setGlyph(loadPicture(card));
    button->setAccessibleName(words);
    button->setNumGlyphs(1);
    button->setGlyphLayout(layout);
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QStringList StatementTexts()
{
    QStringList texts;
    for (const TStatement &statement : StatementBank())
        texts << QString::fromStdString(statement.Text);
    return texts;
}

}  // namespace

TTestWin::TTestWin(QWidget *parent) : QDialog(parent)
{
    BuildDesign();
    FormCreate();
}

void TTestWin::BuildDesign()
{
    setObjectName(QStringLiteral("TestWin"));
    setWindowTitle(CaptionText());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Button);
    setFont(windowFont());

    vg2Background1 = new GradientBackground(this);
    vg2Background1->setObjectName(QStringLiteral("vg2Background1"));
    vg2Background1->setStartColour(clGreen);
    vg2Background1->setStopColour(clRed);

    vg2Label1 = new ShadowLabel(TitleText(), this);
    vg2Label1->setObjectName(QStringLiteral("vg2Label1"));
    vg2Label1->setFont(designFont(Typeface::MsSansSerif, kTitleFontHeight));
    vg2Label1->setFontColour(clAqua);
    vg2Label1->setShadowDepth(kTitleShadowDepth);
    vg2Label1->move(kTitlePos);

    Bevel1 = new Separator(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(kSeparatorRect);

    vg2SimplePanel1 = new FramedPanel(this);
    vg2SimplePanel1->setObjectName(QStringLiteral("vg2SimplePanel1"));
    vg2SimplePanel1->setOuterBevel(FramedPanel::Bevel::Raised);
    vg2SimplePanel1->setInnerBevel(FramedPanel::Bevel::Lowered);
    vg2SimplePanel1->setGeometry(kPanelRect);
    QWidget *panel = vg2SimplePanel1->client();

    Label1 = new TextLabel(panel);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(InstructionText());
    Label1->setGeometry(kInstructionRect);

    CheckListBox1 = new CheckList(panel);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    CheckListBox1->setItemHeight(kListItemHeight);
    CheckListBox1->setItems(StatementTexts());
    CheckListBox1->setGeometry(kListRect);
    // The instruction above the list is what a screen reader announces it by.
    NameAfterLabel(CheckListBox1, Label1);

    BitBtn1 = TextButton(ResultsText(), kResultsRect, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = TextButton(AboutText(), kAboutRect, this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = TextButton(ExitText(), kExitRect, this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));

    BitBtn4 =
        CardButton(DetectorCard(), DetectorCardWords(), PictureButton::GlyphLayout::GlyphTop, kDetectorCardRect, this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 = CardButton(SiteCard(), SiteCardWords(), PictureButton::GlyphLayout::GlyphLeft, kSiteCardRect, this);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));

    // The panel comes first, and with it the list inside it.
    QWidget::setTabOrder(CheckListBox1, BitBtn1);
    QWidget::setTabOrder(BitBtn1, BitBtn2);
    QWidget::setTabOrder(BitBtn2, BitBtn3);
    QWidget::setTabOrder(BitBtn3, BitBtn4);
    QWidget::setTabOrder(BitBtn4, BitBtn5);

    connect(BitBtn1, &PictureButton::clicked, this, &TTestWin::BitBtn1Click);
    connect(BitBtn2, &PictureButton::clicked, this, &TTestWin::BitBtn2Click);
    connect(BitBtn3, &PictureButton::clicked, this, &TTestWin::BitBtn3Click);
    connect(BitBtn4, &PictureButton::clicked, this, &TTestWin::BitBtn4Click);
    connect(BitBtn5, &PictureButton::clicked, this, &TTestWin::BitBtn5Click);

    // Enter from the list presses the results button; Escape does nothing.
    InstallDialogKeys(this);
}

void TTestWin::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
}

TAnswerSet TTestWin::Answers() const
{
    TAnswerSet answers{};
    for (std::size_t i = 0; i < answers.size(); ++i)
        answers[i] = CheckListBox1->isChecked(static_cast<int>(i));
    return answers;
}

void TTestWin::showEvent(QShowEvent *event)
{
    // Centred on each showing; the user cannot move a borderless window.
    CentreOnScreen(this);
    CheckListBox1->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TTestWin::BitBtn1Click()
{
    const TEvaluation evaluation = Evaluate(Answers());
    TLoveRes *results = Windows().LoveRes;
    results->Edit1->setText(QString::number(evaluation.Correct));
    results->Edit2->setText(QString::number(evaluation.Incorrect));
    results->Edit3->setText(QString::fromStdString(evaluation.ScoreText));
    results->Edit4->setText(QString::fromStdString(evaluation.Grade));
    results->exec();
}

void TTestWin::BitBtn2Click()
{
    Windows().AboutVelarin->exec();
}

void TTestWin::BitBtn3Click()
{
    QCoreApplication::quit();
}

void TTestWin::BitBtn4Click()
{
    OpenLink(links::SponsorPriceList());
}

void TTestWin::BitBtn5Click()
{
    OpenLink(links::MakersHomePage());
}

}  // namespace velarin
