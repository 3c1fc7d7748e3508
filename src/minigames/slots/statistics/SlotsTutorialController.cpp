/*
 * Picks the generator for each tutorial spin by the front of the guaranteed queue, and holds the
 * link to the screen that makes the tutorial active.
 */
#include "minigames/slots/statistics/SlotsTutorialController.h"

#include "values/Assert.h"

namespace SlotsIntegration {

const std::vector<bool>& SlotsTutorialController::Spins() {
    // Static, so the returned reference stays valid for callers.
    static const std::vector<bool> spins{true, false, false};
    return spins;
}

SlotsTutorialController::SlotsTutorialController(
    std::shared_ptr<GuaranteeWinningSteps> guaranteeWinningSteps,
    std::shared_ptr<SlotsView::SpinController::IGenerator> winGenerator,
    std::shared_ptr<SlotsView::SpinController::IGenerator> failGenerator)
    : m_GuaranteeWinningSteps(std::move(guaranteeWinningSteps)),
      m_WinGenerator(std::move(winGenerator)),
      m_FailGenerator(std::move(failGenerator)) {
    DebugUtils::Assert::IsTrue(m_GuaranteeWinningSteps && m_WinGenerator && m_FailGenerator);
}

SlotsView::SpinSymbols SlotsTutorialController::Generate(std::uint32_t slotsCount,
                                                         std::uint32_t symbolsCount) {
    // Only looks at the queue's front; neither this nor the empty NextStep moves the queue on.
    return IsNextStepWinning() ? m_WinGenerator->Generate(slotsCount, symbolsCount)
                               : m_FailGenerator->Generate(slotsCount, symbolsCount);
}

void SlotsTutorialController::Start(const ISpinComponent& spin, engine::GameObject& owner) {
    // The component is not owned. The link to its object lets IsActive notice a destroyed screen
    // before the pointer is used.
    m_SpinBehaviour = &spin;
    m_SpinObject = ProjectUtils::ObjectLink(&owner);
}

void SlotsTutorialController::Finish() {
    m_SpinBehaviour = nullptr;
    m_SpinObject.Reset();
}

}  // namespace SlotsIntegration
