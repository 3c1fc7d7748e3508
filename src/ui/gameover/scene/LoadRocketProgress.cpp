/*
 * Writes the rocket's completion into its label once, on start.
 */
#include "ui/gameover/scene/LoadRocketProgress.h"

#include <fmt/format.h>
#include <cmath>

namespace GameView {

void LoadRocketProgress::Start() {
    if (m_rocketProgress && m_MetaInfo) {
        // Cuts the fraction off instead of rounding: 0.999 shows "99%".
        const auto percent = static_cast<long>(std::trunc(m_MetaInfo->GetCompletionProgress01() * 100.0));
        m_rocketProgress->SetText(fmt::format("{}%", percent));
    }
}

}  // namespace GameView
