#pragma once

#include "frame/game/DevelopmentTools.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/generation/PredefinedGenerator.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"
#include "minigames/slots/jackpot/BigWinCooldown.h"
#include "minigames/slots/jackpot/GuaranteeBigWin.h"
#include "minigames/slots/jackpot/GuaranteeJackPot.h"
#include "minigames/slots/model/SpinController.h"

namespace Development {

// What the slot machine does next: the spins to the big win and to the star jackpot, the queued
// guaranteed outcomes or the tape's forecast; and spins skipped without bet, reward or animation.
class DevelopmentSlotsBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<DevelopmentSlotsBehaviour> {
public:
    using Inject = di::Deps<SlotsView::SpinController::IGenerator,
                            di::Optional<ProjectUtils::UpdateDispatcher>, SlotsIntegration::GuaranteeBigWin,
                            SlotsIntegration::GuaranteeJackPot, SlotsIntegration::BigWinCooldown,
                            SlotsIntegration::PredefinedGenerator, SlotsIntegration::GuaranteeWinningSteps>;
    void Init(std::shared_ptr<SlotsView::SpinController::IGenerator> generator,
              di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
              std::shared_ptr<SlotsIntegration::GuaranteeBigWin> bigWin,
              std::shared_ptr<SlotsIntegration::GuaranteeJackPot> jackPot,
              std::shared_ptr<SlotsIntegration::BigWinCooldown> bigWinCooldown,
              std::shared_ptr<SlotsIntegration::PredefinedGenerator> predefinedGenerator,
              std::shared_ptr<SlotsIntegration::GuaranteeWinningSteps> guaranteeWinningSteps) {
        m_Generator = std::move(generator);
        m_Dispatcher = std::move(dispatcher);
        m_BigWin = std::move(bigWin);
        m_JackPot = std::move(jackPot);
        m_BigWinCooldown = std::move(bigWinCooldown);
        m_PredefinedGenerator = std::move(predefinedGenerator);
        m_GuaranteeWinningSteps = std::move(guaranteeWinningSteps);
    }

    // Set with the screen.
    engine::widgets::Text* m_Label = nullptr;

    // As count spins would, without their bet, reward or animation.
    void SkipSpins(int count);
    void PrintValues();
    std::string GetText() const;
    // The pay table's symbol of a combination; empty for one without.
    static std::string_view GetSpriteName(std::string_view combination);

protected:
    void Start() override;

private:
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_Generator;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const SlotsIntegration::GuaranteeBigWin> m_BigWin;
    std::shared_ptr<const SlotsIntegration::GuaranteeJackPot> m_JackPot;
    std::shared_ptr<const SlotsIntegration::BigWinCooldown> m_BigWinCooldown;
    std::shared_ptr<const SlotsIntegration::PredefinedGenerator> m_PredefinedGenerator;
    std::shared_ptr<const SlotsIntegration::GuaranteeWinningSteps> m_GuaranteeWinningSteps;
};

}  // namespace Development

#endif
