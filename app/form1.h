#pragma once

// The main window: one large picture cut to a rounded shape, two round
// picture buttons (the sponsor information and the test) and the exit
// switch. It is the application's main window: closing it ends the run.
// The windows it opens are asked for through its signals.

#include "app/windowing/designed_window.h"

class QLabel;

namespace velarin {

class ExitSwitch;
class PictureButton;

// The controls, in creation order.
struct Form1Controls
{
    QLabel *Image1 = nullptr;
    PictureButton *BitBtn1 = nullptr;  // information disc
    PictureButton *BitBtn2 = nullptr;  // start disc
    ExitSwitch *RxSwitch1 = nullptr;
};

class TForm1 : public DesignedWindow<Form1Controls, QWidget>
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);

Q_SIGNALS:
    // Show the sponsor information window modally; return when it closes.
    void infoRequested();
    // Show the test window modally; return when it closes.
    void testRequested();

private Q_SLOTS:
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void RxSwitch1Click();

private:
    void buildDesign(Form1Controls &ui) override;
    QWidget *firstFocus() override;
};

}  // namespace velarin
