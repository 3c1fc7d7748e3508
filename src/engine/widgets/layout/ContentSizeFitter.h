#pragma once

#include "engine/Behaviour.h"

namespace engine::widgets {

// Sizes its own object to the sizes it asks for (its layout group's or its text's).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode GetHorizontalFit() const { return m_Fit[0]; }
    FitMode GetVerticalFit() const { return m_Fit[1]; }
    void SetFit(FitMode horizontal, FitMode vertical) { m_Fit[0] = horizontal, m_Fit[1] = vertical; }

private:
    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::widgets
