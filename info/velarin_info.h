#pragma once

// The sponsor information window: the sponsor's advertisement, two buttons
// that open the sponsor shop's partner page, and a request to mail the
// results record to the makers. The main window shows it modally; it opens
// centred the first time and afterwards wherever it was left.

#include "app/windowing/designed_window.h"

#include <QDialog>

namespace velarin {

class GradientBackground;
class PictureButton;
class Separator;
class ShadowLabel;

// The controls, in creation order.
struct VelarinInfoControls
{
    GradientBackground *vg2Background1 = nullptr;
    ShadowLabel *vg2Label1 = nullptr;
    ShadowLabel *vg2Label2 = nullptr;  // the sponsor text
    Separator *Bevel2 = nullptr;
    Separator *Bevel1 = nullptr;
    PictureButton *BitBtn1 = nullptr;  // to the shop
    PictureButton *BitBtn3 = nullptr;  // leave
    PictureButton *BitBtn2 = nullptr;  // to the partner programme
};

class TVelarinInfo : public DesignedWindow<VelarinInfoControls, QDialog>
{
    Q_OBJECT

public:
    explicit TVelarinInfo(QWidget *parent = nullptr);

private Q_SLOTS:
    // Both sponsor buttons.
    void BitBtn1Click();

private:
    void buildDesign(VelarinInfoControls &ui) override;
    QWidget *firstFocus() override;
};

}  // namespace velarin
