#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/ISlotsHandler.h"
#include "minigames/slots/model/SlotsDispatcher.h"
#include "minigames/slots/screen/SlotsSpinButtonBehaviour.h"

namespace SlotsView {

// After a win: the spin button stays off while the win shows, then the bet panel comes back.
class SlotsWinPanelHideBehaviour final : public engine::Behaviour,
                                         public SlotsIntegration::ISlotsHandler,
                                         public ProjectUtils::Injectable<SlotsWinPanelHideBehaviour> {
public:
    static constexpr float ShowSeconds = 1.0f;
    static constexpr float AfterFlightSeconds = 0.25f;

    using Inject = di::Deps<di::Optional<SlotsIntegration::SlotsDispatcher>>;
    void Init(di::Optional<SlotsIntegration::SlotsDispatcher> dispatcher) { m_Dispatcher = std::move(dispatcher); }

    // Set with the screen; each may be absent.
    engine::GameObject* BetPanel = nullptr;
    engine::GameObject* WinPanel = nullptr;
    SlotsSpinButtonBehaviour* ActionButton = nullptr;

    void OnBet(ProjectUtils::BigNumber) override {}
    void OnReward(bool isWinning, const RewardPtr& reward) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<SlotsIntegration::SlotsDispatcher> m_Dispatcher;
};

}  // namespace SlotsView
