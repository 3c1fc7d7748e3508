/*
 * Runs the game cheats behind the panel's controls. Year skips and job jumps go through
 * GameCoreManager, which posts the update itself, while the balance code changes the coins and
 * then posts through its own dispatcher. The balance controls are subscribed in OnEnable and
 * released in OnDisable, and one parser decides both whether Set can be pressed and what it sets.
 */
#include "devtools/panels/GamePanels.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Development {

void DevelopmentGameCoreManagerBehaviour::SkipYears(int years) {
    // Zero and negative counts stop here: the cast would turn -1 into 4294967295 years.
    if (years > 0) {
        m_GameCoreManager->SkipYears(static_cast<std::uint32_t>(years));
    }
}

void DevelopmentGameCoreManagerBehaviour::ActivateNextJob() {
    m_GameCoreManager->ActivateNextJob();
}

void DevelopmentGameCoreManagerBehaviour::ActivateLastJob() {
    // The stages are marked before the jump, so they already count as passed when the job takes
    // effect. Without tutorial progress only the job changes.
    if (m_TutorialProgress) {
        for (const std::string_view stage : LastJobStages) {
            m_TutorialProgress->MarkStageAsPassed(stage);
        }
    }
    m_GameCoreManager->ActivateLastJob();
}

void DevelopmentBalanceBehaviour::OnEnable() {
    if (m_AddButton) {
        m_Add = m_AddButton->OnClick.Subscribe([this] { AddBalance(); });
    }
    if (m_ResetButton) {
        m_Reset = m_ResetButton->OnClick.Subscribe([this] { ResetBalance(); });
    }
    if (m_SetButton) {
        m_Set = m_SetButton->OnClick.Subscribe([this] { SetBalance(); });
    }
    if (m_SetField) {
        m_Changed = m_SetField->OnValueChanged.Subscribe(
            [this](const std::string& text) { UpdateButtonActivity(text); });
        // The field may already hold text, so the button's state is set once without waiting for a
        // change.
        UpdateButtonActivity(m_SetField->GetText());
    }
}

void DevelopmentBalanceBehaviour::OnDisable() {
    m_Add = {};
    m_Reset = {};
    m_Set = {};
    m_Changed = {};
}

void DevelopmentBalanceBehaviour::AddBalance() {
    m_Balance->Add(ProjectUtils::BigNumber(AddedCoins));
    m_Dispatcher->Post();
}

void DevelopmentBalanceBehaviour::ResetBalance() {
    m_Balance->Set(ProjectUtils::BigNumber(0.0));
    m_Dispatcher->Post();
}

void DevelopmentBalanceBehaviour::SetBalance() {
    // Parsed again here, so a call that does not come from the button is held to the same rule.
    const auto value = m_SetField ? TryParseText(m_SetField->GetText()) : std::nullopt;
    if (!value) {
        return;
    }
    m_Balance->Set(ProjectUtils::BigNumber(*value));
    m_Dispatcher->Post();
}

void DevelopmentBalanceBehaviour::UpdateButtonActivity(const std::string& text) {
    if (m_SetButton) {
        m_SetButton->SetInteractable(TryParseText(text).has_value());
    }
}

std::optional<double> DevelopmentBalanceBehaviour::TryParseText(std::string_view text) {
    const std::string copy(text);
    if (copy.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtod sets errno on a range error but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // The whole text must be a number: "1e3" gives 1000, "12abc" stops at the a, "1e400" overflows
    // with ERANGE, and "inf" parses but is not finite.
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value) || value <= 0.0) {
        return std::nullopt;
    }
    return value;
}

void DevelopmentBusinessBehaviour::OpenAllBusiness() {
    if (!m_BusinessManager) {
        return;
    }
    for (const auto& business : m_BusinessManager->Businesses()) {
        if (!business->IsCompleted()) {
            business->BuyBusinessForFree();
        }
    }
}

void DevelopmentServerTimeLabelBehaviour::Update(float) {
    // The text is set only when the status differs from what the label shows, not on every frame.
    if (m_Info && m_Label && m_Label->GetText() != "Server time: " + m_Info->Status) {
        m_Label->SetText("Server time: " + m_Info->Status);
    }
}

}  // namespace Development

#endif
