#pragma once
// The window in which the test is taken: an instruction, the twenty
// statements with a check box each, and buttons for the results, the About
// window, leaving the program and two advert cards. It is created once at
// start-up and shown modally from the main window; hidden between
// showings, it keeps its ticks for the whole run. The windows it opens are
// asked for through its signals.

#include "app/windowing/designed_window.h"

#include <QDialog>

#include "test/scoring.h"

namespace velarin {

class CheckList;
class FramedPanel;
class GradientBackground;
class PictureButton;
class Separator;
class ShadowLabel;
class TextLabel;

// The controls, in creation order.
struct TestWinControls
{
    GradientBackground *vg2Background1 = nullptr;
    ShadowLabel *vg2Label1 = nullptr;
    Separator *Bevel1 = nullptr;
    FramedPanel *vg2SimplePanel1 = nullptr;
    TextLabel *Label1 = nullptr;  // in the panel
    CheckList *CheckListBox1 = nullptr;  // in the panel
    PictureButton *BitBtn1 = nullptr;  // results
    PictureButton *BitBtn2 = nullptr;  // About
    PictureButton *BitBtn3 = nullptr;  // exit
    PictureButton *BitBtn4 = nullptr;  // detector advert: sponsor price list
    PictureButton *BitBtn5 = nullptr;  // site advert: makers' home page
};

class TTestWin : public DesignedWindow<TestWinControls, QDialog>
{
    Q_OBJECT

public:
    explicit TTestWin(QWidget *parent = nullptr);

    // Gets ready the window's fonts that take longest: the buttons' bold,
    // made from the desktop's bitmap face, and the window font; for before
    // its first showing.
    static void prepareFonts();

    // The ticks as the scoring reads them: entry i is true when statement
    // i is ticked.
    TAnswerSet answers();

Q_SIGNALS:
    // Show these results in the results window, modally; return when it closes.
    void resultsRequested(const velarin::TEvaluation &evaluation);
    // Show the About window modally; return when it closes.
    void aboutRequested();

private Q_SLOTS:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

private:
    void buildDesign(TestWinControls &ui) override;
    QWidget *firstFocus() override;
    void FormCreate();
};

}  // namespace velarin
