#pragma once

#include <memory>

#include "minigames/slots/generation/IGeneratorComponent.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"

namespace SlotsIntegration {

// Makes the star line when the jackpot's countdown is due. A due jackpot waits for a spin that no
// component before it takes.
class JackPotGenerator final : public IGeneratorComponent {
public:
    JackPotGenerator(std::shared_ptr<SlotsView::SpinController::IGenerator> generator,
                     std::shared_ptr<GuaranteeJackPot> guaranteeWin)
        : m_Generator(std::move(generator)), m_GuaranteeWin(std::move(guaranteeWin)) {}

    bool IsForced() const override { return m_GuaranteeWin->IsNextStepWinning(); }
    float GetWeight() const override { return 0.0f; }
    void NextStep(bool wasGenerated) override {
        if (!wasGenerated && m_GuaranteeWin->IsNextStepWinning()) {
            return;
        }
        m_GuaranteeWin->NextStep();
    }
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override {
        return m_Generator->Generate(slotsCount, symbolsCount);
    }

private:
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_Generator;
    std::shared_ptr<GuaranteeJackPot> m_GuaranteeWin;
};

}  // namespace SlotsIntegration
