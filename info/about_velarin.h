#pragma once

// The About window: the program's name and version, what it is for, and the
// developer's name, which starts a new e-mail message to the makers. The
// test window shows it modally; it always opens at the same place.

#include "app/look/lazy_design.h"

namespace velarin {

class GradientBackground;
class PictureButton;
class Separator;
class ShadowLabel;
class TextLabel;

class TAboutVelarin : public LazyDialog
{
    Q_OBJECT

public:
    explicit TAboutVelarin(QWidget *parent = nullptr);

private slots:
    void Label2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildDesign() override;

    // The controls, in creation order.
    GradientBackground *vg2Background1 = nullptr;
    ShadowLabel *vg2Label1 = nullptr;
    TextLabel *Label1 = nullptr;
    Separator *Bevel1 = nullptr;
    Separator *Bevel2 = nullptr;
    TextLabel *Label2 = nullptr;  // the developer's mail link
    PictureButton *BitBtn1 = nullptr;  // OK
};

}  // namespace velarin
