/*
 * Compares an item's alert level with the highest level that IAlertLevel lets pass for expensive
 * items, and asks for a confirmation when it is higher. Nothing is remembered between calls, so a
 * change of balance or mode shows in the next answer.
 */
#include "ui/items/activation/ActivationAlert.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsView {

ActivationAlert::ActivationAlert(std::shared_ptr<const Tutorial::IItemsTutorialController> tutorialController,
                                 std::shared_ptr<const GameView::ItemsActivationAnalyzer> analyzer,
                                 std::shared_ptr<const GameView::IAlertLevel> alertLevel)
    : m_TutorialController(std::move(tutorialController)),
      m_Analyzer(std::move(analyzer)),
      m_AlertLevel(std::move(alertLevel)) {
    // The tutorial controller is optional and may be null, so it is not checked here.
    DebugUtils::Assert::IsNotNull(m_Analyzer);
    DebugUtils::Assert::IsNotNull(m_AlertLevel);
}

bool ActivationAlert::IsActive(std::string_view itemName) const {
    // The tutorial's own item never stops for a warning.
    if (m_TutorialController && m_TutorialController->ItemName() == itemName) {
        return false;
    }
    // Strictly less: at a safe level of 0 an item of level 1 warns, at a safe level of 1 it does
    // not.
    return m_AlertLevel->GetMaxSafeLevel(GameView::AlertType::ExpensiveItem) < GetAlertLevel(itemName);
}

std::uint32_t ActivationAlert::GetAlertLevel(std::string_view itemName) const {
    return m_Analyzer->IsLeadToLowBalance(itemName) ? 1u : 0u;
}

}  // namespace ItemsView
