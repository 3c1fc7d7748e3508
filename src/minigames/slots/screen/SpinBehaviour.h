#pragma once

#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/SpinController.h"
#include "minigames/slots/reels/SlotsBehaviour.h"

namespace SlotsView {

// The spin button's press: starts a spin, cuts it short once, and ends it when the reels rest.
class SpinBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<SpinBehaviour> {
public:
    using Inject = di::Deps<di::Optional<SpinController>, di::Optional<Bet>>;
    void Init(di::Optional<SpinController> controller, di::Optional<Bet> bet) {
        m_Controller = std::move(controller);
        m_Bet = std::move(bet);
    }

    // Set with the screen; each may be absent.
    SlotsBehaviour* Slots = nullptr;
    engine::GameObject* BetPanel = nullptr;
    engine::GameObject* WinPanel = nullptr;
    engine::Event<> OnStartSpin;
    // Whether the spin won.
    engine::Event<bool> OnFinishSpin;

    void Activate();
    bool IsSpinning() const { return Slots && Slots->IsAnimating(); }
    bool IsForceStopped() const { return m_ForceStopped; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Spin();
    void Stop();
    std::optional<SpinSymbols> StartSpinning();
    void FinishSpinning();
    void UpdatePanels(bool isWinning);

    std::shared_ptr<SpinController> m_Controller;
    std::shared_ptr<Bet> m_Bet;
    bool m_ForceStopped = false;
};

}  // namespace SlotsView
