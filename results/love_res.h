#pragma once
// The results window: the four results of an evaluation, the user's name,
// age, sex and profession, and the buttons to save the results record,
// read how the score is made, visit the consultation page and end the
// program. It owns the record, which only grows during a run: every save
// appends one block and writes all blocks so far.

#include "app/windowing/designed_window.h"

#include <QDialog>

#include <QString>

#include <filesystem>
#include <optional>

#include "results/results_record.h"
#include "test/scoring.h"

class QLineEdit;

namespace velarin {

class FramedPanel;
class GradientBackground;
class PictureButton;
class Separator;
class ShadowLabel;
class TextLabel;

// The controls, in creation order.
struct LoveResControls
{
    GradientBackground *vg2Background1 = nullptr;
    ShadowLabel *vg2Label1 = nullptr;
    Separator *Bevel2 = nullptr;
    PictureButton *BitBtn1 = nullptr;  // consultation page
    FramedPanel *vg2SimplePanel1 = nullptr;
    // In the panel.
    TextLabel *Label1 = nullptr;
    TextLabel *Label2 = nullptr;
    TextLabel *Label3 = nullptr;
    TextLabel *Label4 = nullptr;
    Separator *Bevel1 = nullptr;
    TextLabel *Label5 = nullptr;
    TextLabel *Label6 = nullptr;
    TextLabel *Label7 = nullptr;
    TextLabel *Label8 = nullptr;
    TextLabel *Label9 = nullptr;
    QLineEdit *Edit1 = nullptr;  // correct answers
    QLineEdit *Edit2 = nullptr;  // incorrect answers
    QLineEdit *Edit3 = nullptr;  // score text
    QLineEdit *Edit4 = nullptr;  // grade
    QLineEdit *Edit5 = nullptr;  // name
    QLineEdit *Edit6 = nullptr;  // age
    QLineEdit *Edit7 = nullptr;  // sex
    QLineEdit *Edit8 = nullptr;  // profession
    // Below the panel.
    PictureButton *BitBtn2 = nullptr;  // save
    PictureButton *BitBtn3 = nullptr;  // help
    PictureButton *BitBtn4 = nullptr;  // exit
};

class TLoveRes : public DesignedWindow<LoveResControls, QDialog>
{
    Q_OBJECT

public:
    explicit TLoveRes(QWidget *parent = nullptr);

    // Writes the evaluation into the four result fields, then shows the
    // window modally; returns when it closes.
    void showEvaluation(const velarin::TEvaluation &evaluation);

    const TResultsRecord &record() const { return m_record; }

    // Where the record file goes: the executable's folder unless set. A
    // byte path: a folder named in another code page than UTF-8 stays as
    // the system has it.
    void setProgramFolder(const std::filesystem::path &folder) { m_programFolder = folder; }

private Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();

private:
    void buildDesign(LoveResControls &ui) override;
    void buildPanel(LoveResControls &ui);
    QWidget *firstFocus() override;
    void FormCreate();

    TResultsRecord m_record;
    // Looked up at the first save, not at start-up: the file system part
    // of the standard library stays out of memory until then.
    std::optional<std::filesystem::path> m_programFolder;
};

}  // namespace velarin
