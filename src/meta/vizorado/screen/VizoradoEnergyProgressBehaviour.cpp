/*
 * Derives the bar's target from current over maximum energy; Update slides the fill there, unless
 * the change is to show at once.
 */
#include "meta/vizorado/screen/VizoradoEnergyProgressBehaviour.h"

#include <algorithm>

#include "meta/vizorado/screen/SlidingFill.h"

namespace VizoradoView {

void VizoradoEnergyProgressBehaviour::UpdateView(bool animated) {
    const int maximum = m_Energy ? m_Energy->GetMaxEnergy() : 0;
    // 150 of 300 gives 0.5; a maximum of 0 gives 0 without dividing.
    m_Target =
        maximum > 0 ? static_cast<float>(m_Energy->GetCurrentEnergy()) / static_cast<float>(maximum) : 0.0f;
    if (Fill && !animated) {
        Fill->SetFillAmount(m_Target);
    }
}

void VizoradoEnergyProgressBehaviour::Update(float deltaTime) {
    if (!Fill) {
        return;
    }
    SlideFill(*Fill, m_Target, SlideSpeed * deltaTime);
}

}  // namespace VizoradoView
