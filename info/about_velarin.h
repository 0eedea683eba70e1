#pragma once

// The About window: the program's name and version, what it is for, and the
// developer's name, which starts a new e-mail message to the makers. The
// test window shows it modally; it always opens at the same place.

#include "app/windowing/designed_window.h"

#include <QDialog>

namespace velarin {

class GradientBackground;
class PictureButton;
class Separator;
class ShadowLabel;
class TextLabel;

// The controls, in creation order.
struct AboutVelarinControls
{
    GradientBackground *vg2Background1 = nullptr;
    ShadowLabel *vg2Label1 = nullptr;
    TextLabel *Label1 = nullptr;
    Separator *Bevel1 = nullptr;
    Separator *Bevel2 = nullptr;
    TextLabel *Label2 = nullptr;  // the developer's mail link
    PictureButton *BitBtn1 = nullptr;  // OK
};

class TAboutVelarin : public DesignedWindow<AboutVelarinControls, QDialog>
{
    Q_OBJECT

public:
    explicit TAboutVelarin(QWidget *parent = nullptr);

private Q_SLOTS:
    void Label2Click();

private:
    void buildDesign(AboutVelarinControls &ui) override;
    QWidget *firstFocus() override;
};

}  // namespace velarin
