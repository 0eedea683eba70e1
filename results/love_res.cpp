#include "results/love_res.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QShowEvent>

#include <filesystem>
#include <string>

#include "app/link_launcher.h"
#include "app/links.h"
#include "app/look/accessibility.h"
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
#include "app/messages.h"
#include "app/placement.h"
#include "app/shape.h"
#include "results/record_file.h"

namespace velarin {
namespace {

// The window: borderless, cut to a rounded shape.
constexpr int kClientWidth = 579;
constexpr int kClientHeight = 501;
constexpr int kShapeA = 500;
constexpr int kShapeB = 300;

// Title: no shadow.
constexpr QPoint kTitlePos{152, 24};
constexpr int kTitleFontHeight = 16;
constexpr int kTitleShadowDepth = 0;

constexpr QRect kLowerSeparatorRect{56, 384, 457, 9};

// The consultation button's ink: the design's colour value 16715021.
constexpr ColourRef kConsultationInk = ColourRef::rgb(13, 14, 255);
constexpr QRect kConsultationRect{120, 408, 329, 57};
constexpr int kButtonFontHeight = 11;

// The panel and what stands in it (positions inside its sunken edge).
constexpr QRect kPanelRect{40, 56, 481, 265};
constexpr int kResultCaptionFontHeight = 16;
constexpr int kSmallTextFontHeight = 13;
constexpr QRect kCorrectCaptionRect{24, 32, 192, 20};
constexpr QRect kIncorrectCaptionRect{24, 72, 215, 20};
constexpr QRect kScoreCaptionRect{24, 112, 205, 20};
constexpr QRect kGradeCaptionRect{24, 144, 182, 32};
constexpr QRect kPanelSeparatorRect{16, 184, 449, 9};
constexpr QRect kPromptRect{24, 200, 390, 16};
constexpr QRect kNameCaptionRect{24, 224, 26, 16};
constexpr QRect kAgeCaptionRect{128, 224, 54, 16};
constexpr QRect kSexCaptionRect{224, 224, 24, 16};
constexpr QRect kJobCaptionRect{296, 224, 72, 16};
constexpr int kResultFieldFontHeight = 13;
constexpr int kGradeFieldFontHeight = 11;
constexpr ColourRef kResultInk = clBlue;
constexpr QRect kCorrectRect{272, 32, 177, 24};
constexpr QRect kIncorrectRect{272, 72, 177, 24};
constexpr QRect kScoreRect{272, 112, 177, 24};
constexpr QRect kGradeRect{272, 152, 177, 21};
constexpr QRect kNameRect{56, 224, 65, 21};
constexpr QRect kAgeRect{192, 224, 25, 21};
constexpr QRect kSexRect{256, 224, 33, 21};
constexpr QRect kJobRect{376, 224, 89, 21};

// Picture buttons below the panel; their pictures are two-cell strips.
constexpr QRect kSaveRect{96, 344, 105, 25};
constexpr QRect kHelpRect{240, 344, 97, 25};
constexpr QRect kExitRect{376, 344, 97, 25};
constexpr int kStandardGlyphCells = 2;

QString CaptionText()
{
    return QStringLiteral("LoveRes");
}
QString TitleText()
{
    return QStringLiteral("РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ");
}
QString ConsultationText()
{
    return QStringLiteral("ВЫ МОЖЕТЕ ПОЛУЧИТЬ БЕСПЛАТНУЮ ON-LINE\r\nКОНСУЛЬТАЦИЮ ПО ВОПРОСАМ ЛЮБВИ, КРАСОТЫ\r\n И "
                          "СЕКСУАЛЬНЫХ ОТНОШЕНИЙ НА НАШЕМ САЙТЕ");
}
QString CorrectCaption()
{
    return QStringLiteral("ПРАВИЛЬНЫХ ОТВЕТОВ");
}
QString IncorrectCaption()
{
    return QStringLiteral("НЕПРАВИЛЬНЫХ ОТВЕТОВ");
}
QString ScoreCaption()
{
    return QStringLiteral("ОЦЕНКА ВАШИХ ЗНАНИЙ ");
}
QString GradeCaption()
{
    return QStringLiteral("Как Вы знаете психологию \r\nромантических отношений?");
}
QString PromptText()
{
    return QStringLiteral("Введите, пожалуйста, Ваше имя, возраст, пол и профессию:");
}
QString NameCaption()
{
    return QStringLiteral("Имя");
}
QString AgeCaption()
{
    return QStringLiteral("возраст");
}
QString SexCaption()
{
    return QStringLiteral("пол");
}
QString JobCaption()
{
    return QStringLiteral("профессия");
}
QString SaveText()
{
    return QStringLiteral("СОХРАНИТЬ");
}
QString HelpText()
{
    return QStringLiteral("СПРАВКА");
}
QString ExitText()
{
    return QStringLiteral("ВЫХОД");
}
QString ScoringHelp()
{
    return QStringLiteral("Каждый ответ имеет свою сложность, а потому Ваш итоговый балл зависит не только от числа "
                          "верных ответов, но и от их типа.");
}

QString AllGlyph()
{
    return QStringLiteral(":/art/btn_all.png");
}
QString HelpGlyph()
{
    return QStringLiteral(":/art/btn_help.png");
}
QString CloseGlyph()
{
    return QStringLiteral(":/art/btn_close.png");
}

// A label on the panel, filled with the panel's face colour.
TextLabel *PanelLabel(const char *name, const QString &text, const QRect &geometry, int fontHeight, QWidget *parent)
{
    auto *label = new TextLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setCaption(text);
    label->setFont(designFont(Typeface::MsSansSerif, fontHeight));
    label->setGeometry(geometry);
    return label;
}

QLineEdit *Field(const char *name, const QRect &geometry, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(geometry);
    return field;
}

// The fields the test window fills: read-only, bold, in the results ink.
QLineEdit *ResultField(const char *name, const QRect &geometry, int fontHeight, QWidget *parent)
{
    QLineEdit *field = Field(name, geometry, parent);
    field->setReadOnly(true);
    field->setFont(designFont(Typeface::MsSansSerif, fontHeight, FontStyle::Bold));
    QPalette colours = field->palette();
    colours.setColor(QPalette::Text, kResultInk.resolve(colours));
    field->setPalette(colours);
    return field;
}

PictureButton *GlyphButton(const char *name, const QString &caption, const QString &glyph, const QRect &geometry,
                           QWidget *parent)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setCaption(caption);
    button->setGlyph(loadPicture(glyph));
    button->setNumGlyphs(kStandardGlyphCells);
    button->setGeometry(geometry);
    return button;
}

std::filesystem::path FolderPath(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

TLoveRes::TLoveRes(QWidget *parent) : QDialog(parent), m_programFolder(QCoreApplication::applicationDirPath())
{
    BuildDesign();
    FormCreate();
}

void TLoveRes::BuildDesign()
{
    setObjectName(QStringLiteral("LoveRes"));
    setWindowTitle(CaptionText());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(kClientWidth, kClientHeight);
    setBackgroundRole(QPalette::Button);
    setFont(windowFont());

    vg2Background1 = new GradientBackground(this);
    vg2Background1->setObjectName(QStringLiteral("vg2Background1"));

    vg2Label1 = new ShadowLabel(TitleText(), this);
    vg2Label1->setObjectName(QStringLiteral("vg2Label1"));
    vg2Label1->setFont(designFont(Typeface::Tahoma, kTitleFontHeight, FontStyle::Bold));
    vg2Label1->setFontColour(clLime);
    vg2Label1->setShadowDepth(kTitleShadowDepth);
    vg2Label1->move(kTitlePos);

    Bevel2 = new Separator(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(kLowerSeparatorRect);

    BitBtn1 = new PictureButton(this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setCaption(ConsultationText());
    BitBtn1->setGeometry(kConsultationRect);
    BitBtn1->setFont(designFont(Typeface::MsSansSerif, kButtonFontHeight, FontStyle::Bold));
    BitBtn1->setFontColour(kConsultationInk);
    BitBtn1->setCursor(Qt::PointingHandCursor);

    vg2SimplePanel1 = new FramedPanel(this);
    vg2SimplePanel1->setObjectName(QStringLiteral("vg2SimplePanel1"));
    vg2SimplePanel1->setOuterBevel(FramedPanel::Bevel::Lowered);
    vg2SimplePanel1->setInnerBevel(FramedPanel::Bevel::Raised);
    vg2SimplePanel1->setGeometry(kPanelRect);
    BuildPanel();

    BitBtn2 = GlyphButton("BitBtn2", SaveText(), AllGlyph(), kSaveRect, this);
    BitBtn3 = GlyphButton("BitBtn3", HelpText(), HelpGlyph(), kHelpRect, this);
    BitBtn4 = GlyphButton("BitBtn4", ExitText(), CloseGlyph(), kExitRect, this);

    // The consultation button first, then the panel's fields in the
    // panel's own order, then the buttons below it.
    const QList<QWidget *> tabOrder{BitBtn1, Edit1, Edit2, Edit3,   Edit4,   Edit5,
                                    Edit6,   Edit7, Edit8, BitBtn2, BitBtn3, BitBtn4};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(BitBtn1, &PictureButton::clicked, this, &TLoveRes::BitBtn1Click);
    connect(BitBtn2, &PictureButton::clicked, this, &TLoveRes::BitBtn2Click);
    connect(BitBtn3, &PictureButton::clicked, this, &TLoveRes::BitBtn3Click);
    connect(BitBtn4, &PictureButton::clicked, this, &TLoveRes::BitBtn4Click);

    // No default and no cancel button: Enter in a field and Escape do nothing.
    InstallDialogKeys(this);
}

void TLoveRes::BuildPanel()
{
    QWidget *panel = vg2SimplePanel1->client();
    Label1 = PanelLabel("Label1", CorrectCaption(), kCorrectCaptionRect, kResultCaptionFontHeight, panel);
    Label2 = PanelLabel("Label2", IncorrectCaption(), kIncorrectCaptionRect, kResultCaptionFontHeight, panel);
    Label3 = PanelLabel("Label3", ScoreCaption(), kScoreCaptionRect, kResultCaptionFontHeight, panel);
    Label4 = PanelLabel("Label4", GradeCaption(), kGradeCaptionRect, kSmallTextFontHeight, panel);

    Bevel1 = new Separator(panel);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(kPanelSeparatorRect);

    Label5 = PanelLabel("Label5", PromptText(), kPromptRect, kSmallTextFontHeight, panel);
    Label6 = PanelLabel("Label6", NameCaption(), kNameCaptionRect, kSmallTextFontHeight, panel);
    Label7 = PanelLabel("Label7", AgeCaption(), kAgeCaptionRect, kSmallTextFontHeight, panel);
    Label8 = PanelLabel("Label8", SexCaption(), kSexCaptionRect, kSmallTextFontHeight, panel);
    Label9 = PanelLabel("Label9", JobCaption(), kJobCaptionRect, kSmallTextFontHeight, panel);

    Edit1 = ResultField("Edit1", kCorrectRect, kResultFieldFontHeight, panel);
    Edit2 = ResultField("Edit2", kIncorrectRect, kResultFieldFontHeight, panel);
    Edit3 = ResultField("Edit3", kScoreRect, kResultFieldFontHeight, panel);
    Edit4 = ResultField("Edit4", kGradeRect, kGradeFieldFontHeight, panel);
    Edit5 = Field("Edit5", kNameRect, panel);
    Edit6 = Field("Edit6", kAgeRect, panel);
    Edit7 = Field("Edit7", kSexRect, panel);
    Edit8 = Field("Edit8", kJobRect, panel);

    // Screen readers announce each field by the caption beside it.
    NameAfterLabel(Edit1, Label1);
    NameAfterLabel(Edit2, Label2);
    NameAfterLabel(Edit3, Label3);
    NameAfterLabel(Edit4, Label4);
    NameAfterLabel(Edit5, Label6);
    NameAfterLabel(Edit6, Label7);
    NameAfterLabel(Edit7, Label8);
    NameAfterLabel(Edit8, Label9);
}

void TLoveRes::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
}

void TLoveRes::showEvent(QShowEvent *event)
{
    // Centred on each showing; the user cannot move a borderless window.
    CentreOnScreen(this);
    BitBtn1->setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}

void TLoveRes::BitBtn1Click()
{
    OpenLink(links::Consultation());
}

void TLoveRes::BitBtn2Click()
{
    const std::string name = Edit5->text().toStdString();
    // A field the file could not hold is refused before anything is
    // appended, so the record never carries a block it cannot write.
    const TOutcome appended =
        m_record.AppendBlock(name, Edit6->text().toStdString(), Edit7->text().toStdString(),
                             Edit8->text().toStdString(), Edit1->text().toStdString(), Edit3->text().toStdString());
    if (!appended) {
        ShowError(QString::fromStdString(appended.Message()));
        return;
    }
    // A failed write keeps the block: the next good save writes it too.
    const TOutcome written = WriteRecordFile(m_record, FolderPath(m_programFolder), name);
    if (!written) {
        ShowError(QString::fromStdString(written.Message()));
        return;
    }
    ShowInformation(QString::fromStdString(ConfirmationText(name)));
}

void TLoveRes::BitBtn3Click()
{
    ShowInformation(ScoringHelp());
}

void TLoveRes::BitBtn4Click()
{
    QCoreApplication::quit();
}

}  // namespace velarin
