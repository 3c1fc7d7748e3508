#pragma once

#include <memory>

#include "minigames/slots/generation/IGeneratorComponent.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "minigames/slots/jackpot/BigWinCooldown.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"

namespace SlotsIntegration {

// Makes the big-win line when its countdown is due and no cooldown runs. Only spins outside a
// cooldown, with the clock synchronised, count; the pot moves to the winning value as the line is
// made, so that the spin's own bet already feeds the restarted pot.
class BigWinGenerator final : public IGeneratorComponent {
public:
    BigWinGenerator(std::shared_ptr<SlotsView::SpinController::IGenerator> generator,
                    std::shared_ptr<GuaranteeBigWin> guaranteeWin, std::shared_ptr<BigWinCooldown> cooldown,
                    std::shared_ptr<BigWin> reward)
        : m_Generator(std::move(generator)),
          m_GuaranteeWin(std::move(guaranteeWin)),
          m_Cooldown(std::move(cooldown)),
          m_Reward(std::move(reward)) {}

    bool IsForced() const override {
        return m_Cooldown->IsJackPotAvailable() && m_GuaranteeWin->IsNextStepWinning();
    }
    float GetWeight() const override { return 0.0f; }
    void NextStep(bool wasGenerated) override;
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override {
        return m_Generator->Generate(slotsCount, symbolsCount);
    }

private:
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_Generator;
    std::shared_ptr<GuaranteeBigWin> m_GuaranteeWin;
    std::shared_ptr<BigWinCooldown> m_Cooldown;
    std::shared_ptr<BigWin> m_Reward;
};

}  // namespace SlotsIntegration
