/*
 * Builds the results window, fills it with an evaluation and saves what it shows. The constructor
 * sets up only the window itself; buildDesign makes the controls later, in one pass.
 * showEvaluation puts the results into text fields and blocks in a modal loop, and the button
 * slots run inside that loop. Saving takes its values back out of those fields as text, adds them
 * to the record held in memory and then writes the whole record to disk.
 */
#include "results/love_res.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <string>

#include "app/look/accessibility.h"
#include "app/look/dialog_keys.h"
#include "app/look/kit.h"
#include "app/look/text_field.h"
#include "app/look/text_label.h"
#include "app/shell/link_launcher.h"
#include "app/shell/links.h"
#include "app/shell/messages.h"
#include "app/shell/shape.h"
#include "results/program_folder.h"
#include "results/record_file.h"

namespace velarin {

using namespace Qt::StringLiterals;

namespace {

// Corner constants of the rounded shape: (0, 0)-(559, 481) with 79 x 201
// corner ellipses.
constexpr int kShapeA = 500;
// The corner sizes given above agree with the client size of 579 x 501 set in the constructor: 579
// - 500 = 79 and 501 - 300 = 201. Check both constants whenever that size changes.
constexpr int kShapeB = 300;

// The captions of the four results, and the smaller texts of the panel.
constexpr FontDesign kResultCaptionFont{Typeface::msSansSerif, 16};
constexpr FontDesign kSmallTextFont{Typeface::msSansSerif, 13};
// The four result fields: bold, in blue.
constexpr FontDesign kResultFont{Typeface::msSansSerif, 13, FontStyle::Bold};
// Smaller than the other results, to go with a field 21 pixels high instead of 24.
constexpr FontDesign kGradeFont{Typeface::msSansSerif, 11, FontStyle::Bold};
constexpr ColourRef kResultColour = clBlue;

// The title painted across the top.
const QString kTitle = u"РЕЗУЛЬТАТЫ ТЕСТИРОВАНИЯ"_s;

const QString kScoringHelp = u"Каждый ответ имеет свою сложность, а потому Ваш итоговый балл зависит не только "
                             u"от числа верных ответов, но и от их типа."_s;

}  // namespace

// The window has no frame and so no title bar to close it by. The controls do not exist yet at
// this point, so work on them belongs in buildDesign or later.
TLoveRes::TLoveRes(QWidget *parent)
    : DesignedWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, Placement::centredEveryShowing())
{
    applyWindowDesign(this, {.name = "LoveRes", .caption = u"LoveRes"_s, .clientSize = {579, 501}});
    // The window caption is only "LoveRes", while the title a user sees is painted by vg2Label1.
    // Naming the window after kTitle gives assistive tools the same title.
    nameAfterTitle(this, kTitle);
    // Comes after applyWindowDesign because the shape's corner figures fit the client size set
    // there.
    FormCreate();
}

// The controls, built on the first showing.
void TLoveRes::buildDesign(LoveResControls &ui)
{
    // Qt stacks a later sibling above an earlier one, so the background has to be made first or it
    // would cover the other controls.
    ui.vg2Background1 = makeGradientBackground(this, {.name = "vg2Background1", .start = clBlue, .stop = clBlack});
    ui.vg2Label1 = makeShadowLabel(this,
                                   {.name = "vg2Label1",
                                    .place = {152, 24},
                                    .caption = kTitle,
                                    .font = {Typeface::tahoma, 16, FontStyle::Bold},
                                    .colour = clLime,
                                    .shadowDepth = 0});
    ui.Bevel2 = makeSeparator(this, {.name = "Bevel2", .geometry = {56, 384, 457, 9}});
    // The ink is the design's colour value 16715021.
    ui.BitBtn1 = makePictureButton(this,
                                   {.name = "BitBtn1",
                                    .geometry = {120, 408, 329, 57},
                                    .caption = u"ВЫ МОЖЕТЕ ПОЛУЧИТЬ БЕСПЛАТНУЮ ON-LINE\r\n"
                                               u"КОНСУЛЬТАЦИЮ ПО ВОПРОСАМ ЛЮБВИ, КРАСОТЫ\r\n"
                                               u" И СЕКСУАЛЬНЫХ ОТНОШЕНИЙ НА НАШЕМ САЙТЕ"_s,
                                    .font = {Typeface::msSansSerif, 11, FontStyle::Bold},
                                    .colour = ColourRef::rgb(13, 14, 255),
                                    .handCursor = true});
    ui.vg2SimplePanel1 = makeFramedPanel(this,
                                         {.name = "vg2SimplePanel1",
                                          .geometry = {40, 56, 481, 265},
                                          .outerBevel = FramedPanel::Bevel::Lowered,
                                          .innerBevel = FramedPanel::Bevel::Raised});
    // Needs vg2SimplePanel1 from the step above, and has to run before the tab order below, which
    // reads the pointers Edit1 to Edit8.
    buildPanel(ui);
    ui.BitBtn2 = makePictureButton(this,
                                   {.name = "BitBtn2",
                                    .geometry = {96, 344, 105, 25},
                                    .caption = u"СОХРАНИТЬ"_s,
                                    .picture = u":/art/btn_all.bmp"_s,
                                    .pictureCells = kStandardPictureCells});
    ui.BitBtn3 = makePictureButton(this,
                                   {.name = "BitBtn3",
                                    .geometry = {240, 344, 97, 25},
                                    .caption = u"СПРАВКА"_s,
                                    .picture = u":/art/btn_help.bmp"_s,
                                    .pictureCells = kStandardPictureCells});
    ui.BitBtn4 = makePictureButton(this,
                                   {.name = "BitBtn4",
                                    .geometry = {376, 344, 97, 25},
                                    .caption = u"ВЫХОД"_s,
                                    .picture = u":/art/btn_close.bmp"_s,
                                    .pictureCells = kStandardPictureCells});

    // The consultation button first, then the panel's fields in the
    // panel's own order, then the buttons below it.
    const QList<QWidget *> tabOrder{ui.BitBtn1, ui.Edit1, ui.Edit2, ui.Edit3,   ui.Edit4,   ui.Edit5,
                                    ui.Edit6,   ui.Edit7, ui.Edit8, ui.BitBtn2, ui.BitBtn3, ui.BitBtn4};
    // Each step links a control to the one before it, hence the start at 1: twelve controls give
    // eleven links. The read-only result fields are part of the chain, so their text can be
    // reached from the keyboard.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(ui.BitBtn1, &PictureButton::clicked, this, &TLoveRes::BitBtn1Click);
    connect(ui.BitBtn2, &PictureButton::clicked, this, &TLoveRes::BitBtn2Click);
    connect(ui.BitBtn3, &PictureButton::clicked, this, &TLoveRes::BitBtn3Click);
    connect(ui.BitBtn4, &PictureButton::clicked, this, &TLoveRes::BitBtn4Click);

    // No default and no cancel button: Enter in a field and Escape do nothing.
    installDialogKeys(this);
}

// Positions are inside the panel's sunken edge.
void TLoveRes::buildPanel(LoveResControls &ui)
{
    // Everything below is a child of the client area, so its coordinates move with the panel.
    // Label1 at (24, 32) appears in the window at the panel's (40, 56) plus the edge width plus
    // (24, 32).
    QWidget *panel = ui.vg2SimplePanel1->client();
    ui.Label1 = makeTextLabel(panel,
                              {.name = "Label1",
                               .geometry = {24, 32, 192, 20},
                               .caption = u"ПРАВИЛЬНЫХ ОТВЕТОВ"_s,
                               .font = kResultCaptionFont,
                               .colour = clWindowText});
    ui.Label2 = makeTextLabel(panel,
                              {.name = "Label2",
                               .geometry = {24, 72, 215, 20},
                               .caption = u"НЕПРАВИЛЬНЫХ ОТВЕТОВ"_s,
                               .font = kResultCaptionFont,
                               .colour = clWindowText});
    ui.Label3 = makeTextLabel(panel,
                              {.name = "Label3",
                               .geometry = {24, 112, 205, 20},
                               .caption = u"ОЦЕНКА ВАШИХ ЗНАНИЙ "_s,
                               .font = kResultCaptionFont,
                               .colour = clWindowText});
    // The caption holds its own line break, so the label is 32 high, two lines of the 16 used for
    // the single-line captions in this font.
    ui.Label4 = makeTextLabel(panel,
                              {.name = "Label4",
                               .geometry = {24, 144, 182, 32},
                               .caption = u"Как Вы знаете психологию \r\nромантических отношений?"_s,
                               .font = kSmallTextFont});
    ui.Bevel1 = makeSeparator(panel, {.name = "Bevel1", .geometry = {16, 184, 449, 9}});
    ui.Label5 = makeTextLabel(panel,
                              {.name = "Label5",
                               .geometry = {24, 200, 390, 16},
                               .caption = u"Введите, пожалуйста, Ваше имя, возраст, пол и профессию:"_s,
                               .font = kSmallTextFont});
    ui.Label6 = makeTextLabel(
        panel, {.name = "Label6", .geometry = {24, 224, 26, 16}, .caption = u"Имя"_s, .font = kSmallTextFont});
    ui.Label7 = makeTextLabel(
        panel, {.name = "Label7", .geometry = {128, 224, 54, 16}, .caption = u"возраст"_s, .font = kSmallTextFont});
    ui.Label8 = makeTextLabel(
        panel, {.name = "Label8", .geometry = {224, 224, 24, 16}, .caption = u"пол"_s, .font = kSmallTextFont});
    ui.Label9 = makeTextLabel(
        panel, {.name = "Label9", .geometry = {296, 224, 72, 16}, .caption = u"профессия"_s, .font = kSmallTextFont});
    // The four result fields are read-only for more than looks: BitBtn2Click takes the correct
    // count and the score from Edit1 and Edit3, so typing here would change what is saved.
    ui.Edit1 = makeTextField(panel,
                             {.name = "Edit1",
                              .geometry = {272, 32, 177, 24},
                              .font = kResultFont,
                              .colour = kResultColour,
                              .readOnly = true});
    ui.Edit2 = makeTextField(panel,
                             {.name = "Edit2",
                              .geometry = {272, 72, 177, 24},
                              .font = kResultFont,
                              .colour = kResultColour,
                              .readOnly = true});
    ui.Edit3 = makeTextField(panel,
                             {.name = "Edit3",
                              .geometry = {272, 112, 177, 24},
                              .font = kResultFont,
                              .colour = kResultColour,
                              .readOnly = true});
    ui.Edit4 = makeTextField(panel,
                             {.name = "Edit4",
                              .geometry = {272, 152, 177, 21},
                              .font = kGradeFont,
                              .colour = kResultColour,
                              .readOnly = true});
    // The entry row is packed tightly: Edit5 spans 56 to 121 and the next caption starts at 128,
    // and Edit8 ends at 465, level with the right end of Bevel1. Widening one field means moving
    // all that follow it.
    ui.Edit5 = makeTextField(panel, {.name = "Edit5", .geometry = {56, 224, 65, 21}});
    ui.Edit6 = makeTextField(panel, {.name = "Edit6", .geometry = {192, 224, 25, 21}});
    ui.Edit7 = makeTextField(panel, {.name = "Edit7", .geometry = {256, 224, 33, 21}});
    ui.Edit8 = makeTextField(panel, {.name = "Edit8", .geometry = {376, 224, 89, 21}});

    // Screen readers announce each field by the caption beside it.
    nameAfterLabel(ui.Edit1, ui.Label1);
    nameAfterLabel(ui.Edit2, ui.Label2);
    nameAfterLabel(ui.Edit3, ui.Label3);
    nameAfterLabel(ui.Edit4, ui.Label4);
    // From here the numbers shift by one, because Label5 is the heading of the whole row and
    // belongs to no single field.
    nameAfterLabel(ui.Edit5, ui.Label6);
    nameAfterLabel(ui.Edit6, ui.Label7);
    nameAfterLabel(ui.Edit7, ui.Label8);
    nameAfterLabel(ui.Edit8, ui.Label9);
}

void TLoveRes::FormCreate()
{
    ShapeWindow(this, kShapeA, kShapeB);
}

// The fields are filled before exec(), which does not return until the window is done. The entry
// fields are left alone, so a name typed earlier is not cleared here for the next evaluation.
void TLoveRes::showEvaluation(const TEvaluation &evaluation)
{
    // QString::number ignores the user's locale, so the count that later goes into the record has
    // no grouping marks: 1200 stays "1200".
    ui().Edit1->setText(QString::number(evaluation.Correct));
    ui().Edit2->setText(QString::number(evaluation.Incorrect));
    ui().Edit3->setText(QString::fromStdString(evaluation.ScoreText));
    ui().Edit4->setText(QString::fromStdString(evaluation.Grade));
    exec();
}

// Also the head of the tab order, so the first Tab leads to Edit1.
QWidget *TLoveRes::firstFocus()
{
    return ui().BitBtn1;
}

void TLoveRes::BitBtn1Click()
{
    OpenLink(links::consultation());
}

void TLoveRes::BitBtn2Click()
{
    // Read once, so that the block, the file name and the confirmation all carry the same text.
    // Each press appends a new block and writes all blocks to the file of the current name: after
    // saving as Anna and then as Olga, Anna.lst holds one block and Olga.lst holds both. The
    // incorrect count and the grade are not passed to the record.
    const std::string name = ui().Edit5->text().toStdString();
    // A field the file could not hold is refused before anything is
    // appended, so the record never carries a block it cannot write.
    const Outcome appended = m_record.AppendBlock(name, ui().Edit6->text().toStdString(),
                                                  ui().Edit7->text().toStdString(), ui().Edit8->text().toStdString(),
                                                  ui().Edit1->text().toStdString(), ui().Edit3->text().toStdString());
    if (!appended) {
        showError(QString::fromStdString(appended.message()));
        return;
    }
    // A failed write keeps the block: the next good save writes it too.
    if (!m_programFolder)
        m_programFolder = programFolder();
    // The folder is set by now, either by setProgramFolder or by the lookup above. If the lookup
    // gave an empty path, the write is refused with an error instead of landing in the current
    // directory.
    const Outcome written = WriteRecordFile(m_record, *m_programFolder, name);
    if (!written) {
        // fromStdString expects UTF-8, while the folder's bytes may be something else; the writer
        // has already replaced invalid sequences in the path it reports.
        showError(QString::fromStdString(written.message()));
        return;
    }
    showInformation(QString::fromStdString(confirmationText(name)));
}

void TLoveRes::BitBtn3Click()
{
    showInformation(kScoringHelp);
}

// Ends the whole program, not just this window. The record lives only in memory, so a block whose
// write failed is lost here unless a later save succeeded.
void TLoveRes::BitBtn4Click()
{
    QCoreApplication::quit();
}

}  // namespace velarin
