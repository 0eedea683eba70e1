#pragma once

// A dialog whose controls are built when it is first shown, not when it is
// created: a hidden window then costs start-up only its own object. The
// build happens in setVisible(true), before the window is mapped, so it
// never shows half built; a public method that reads the controls calls
// EnsureDesign() first.

#include <QDialog>

namespace velarin {

class LazyDialog : public QDialog
{
public:
    using QDialog::QDialog;

    // Builds the controls unless they are built already.
    void EnsureDesign()
    {
        if (m_built)
            return;
        m_built = true;
        BuildDesign();
    }

    void setVisible(bool visible) override
    {
        if (visible)
            EnsureDesign();
        QDialog::setVisible(visible);
    }

protected:
    virtual void BuildDesign() = 0;

private:
    bool m_built = false;
};

}  // namespace velarin
