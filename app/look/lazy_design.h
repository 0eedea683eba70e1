#pragma once

// A window whose controls are built when it is first shown, not when it is
// created: a hidden window then costs start-up only its own object. The
// window calls EnsureDesign() from setVisible(true), before it is mapped,
// so it never shows half built, and from any public method that reads its
// controls.

namespace velarin {

class LazyDesign
{
public:
    // Builds the controls unless they are built already.
    void EnsureDesign()
    {
        if (m_built)
            return;
        m_built = true;
        BuildDesign();
    }

protected:
    LazyDesign() = default;
    ~LazyDesign() = default;
    virtual void BuildDesign() = 0;

private:
    bool m_built = false;
};

}  // namespace velarin
