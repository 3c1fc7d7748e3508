#pragma once

#include <memory>

#include "minigames/slots/generation/IGeneratorComponent.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"

namespace SlotsIntegration {

// Makes a losing spin when the queue's front is a loss; a due jackpot or big win outranks it.
class GuaranteeFailingGenerator final : public IGeneratorComponent {
public:
    GuaranteeFailingGenerator(std::shared_ptr<const GuaranteeWinningSteps> steps,
                              std::shared_ptr<SlotsView::SpinController::IGenerator> generator)
        : m_Steps(std::move(steps)), m_Generator(std::move(generator)) {}

    bool IsForced() const override { return m_Steps->HasSteps() && !m_Steps->IsNextStepWinning(); }
    float GetWeight() const override { return 0.0f; }
    void NextStep(bool) override {}
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override {
        return m_Generator->Generate(slotsCount, symbolsCount);
    }

private:
    std::shared_ptr<const GuaranteeWinningSteps> m_Steps;
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_Generator;
};

}  // namespace SlotsIntegration
