/*
 * Shows the elapsed share of the cooldown as a fill. UpdateValues sets the target, and Update
 * slides the fill towards it frame by frame.
 */
#include "meta/vizorado/screen/CooldownProgressBehaviour.h"

#include <algorithm>

#include <chrono>
#include "meta/vizorado/screen/SlidingFill.h"

namespace VizoradoView {

void CooldownProgressBehaviour::UpdateValues(platform::TimeSpan remaining, bool animate) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    const double total = m_Values ? Milliseconds(m_Values->GetCooldownTime()).count() : 0.0;
    const double left = Milliseconds(remaining).count();
    // With 60 seconds in total and 15 left the target is 0.75; a total of zero counts as full.
    m_Target = total > 0.0 ? static_cast<float>(std::clamp(1.0 - left / total, 0.0, 1.0)) : 1.0f;
    if (Fill && !animate) {
        Fill->SetFillAmount(m_Target);
    }
}

void CooldownProgressBehaviour::Update(float deltaTime) {
    if (!Fill) {
        return;
    }
    SlideFill(*Fill, m_Target, AnimatedSpeed * deltaTime);
}

}  // namespace VizoradoView
