/*
 * Copies the figures of a finished life into the game-over scene's widgets in a single pass during
 * Init. The widget pointers must be set before that, and a null one is skipped.
 */
#include "ui/gameover/scene/GameOverBehaviour.h"

#include <fmt/format.h>
#include <optional>
#include <utility>

namespace GameView {

void GameOverBehaviour::Init(di::Optional<GameCore::GameOverInfo> info,
                             di::Optional<GameCore::GameOverReasonFormatter> formatter,
                             di::Optional<TextUtils::IFormatContext> formatContext) {
    // Stored first, because the progress and reason labels below are written through these two
    // members.
    m_ReasonFormatter = std::move(formatter);
    m_FormatContext = std::move(formatContext);
    // Without a finished life the widgets stay as the scene was built.
    if (!info) {
        return;
    }
    if (m_HealthBar) {
        m_HealthBar->Set(info->GetHealth(), info->GetMaxHealth());
    }
    if (m_HappinessBar) {
        m_HappinessBar->Set(info->GetHappiness(), info->GetMaxHappiness());
    }
    if (m_AgeBar) {
        m_AgeBar->Set(info->GetYearsLeft(), info->GetMaxYears());
    }
    if (m_HardModePanel) {
        m_HardModePanel->SetActive(info->IsHardMode());
    }
    if (m_ProgressLabel) {
        // Without the meta game there is no progress to show.
        const std::optional<double> progress = info->GetGameProgress();
        m_ProgressLabel->SetText(progress ? FormatProgress(*progress) : std::string());
    }
    if (m_ReasonLabel && m_ReasonFormatter) {
        m_ReasonLabel->SetText(m_ReasonFormatter->Print(*info));
    }
}

// The context's own formatter is preferred; the plain percentage serves when the context or its
// formatter is missing.
std::string GameOverBehaviour::FormatProgress(double progress) const {
    if (m_FormatContext) {
        if (const TextUtils::ICustomFormatter* formatter = m_FormatContext->GetCustomFormatter()) {
            return formatter->Format("P0", TextUtils::FormatArg(progress), m_FormatContext.get());
        }
    }
    // The progress is a share of one and is rounded: 0.42 gives "42%" and 0.996 gives "100%".
    return fmt::format("{:.0f}%", progress * 100.0);
}

}  // namespace GameView
