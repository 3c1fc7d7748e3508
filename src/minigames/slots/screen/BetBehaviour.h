/*
 * Changes the bet, reports it and shows it. BetBehaviour changes the shared Bet and then raises
 * OnBetChanged with the resulting value. MaxBetNotificateBehaviour stands before it on the bet-up
 * button and lets a press through until the bet is maximized. SlotsBetFormatterBehaviour reads the
 * same Bet for its text. Bet is optional throughout, and without it the amount is zero.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "minigames/slots/model/Bet.h"
#include "shell/dialogs/DialogManager.h"
#include "util/views/AmountFormatterBehaviour.h"
#include "util/views/IUpdateComponent.h"
#include "values/BigNumber.h"

namespace SlotsView {

// The bet buttons and the bet shown: a step up or down, or the most the limits allow.
class BetBehaviour final : public engine::Behaviour,
                           public ProjectUtils::IUpdateComponent,
                           public ProjectUtils::Injectable<BetBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Bet>>;
    void Init(di::Optional<Bet> bet) { m_Bet = std::move(bet); }

    // Raised after a press even if the bet stayed the same, so listeners must cope with repeats.
    engine::Event<ProjectUtils::BigNumber> OnBetChanged;

    void IncreaseBet();
    void DecreaseBet();
    void MaximizeBet();
    void UpdateView(bool) override { Raise(); }

protected:
    void Start() override { Raise(); }
    // Brings listeners up to date with a bet that changed while the object was off.
    void OnEnable() override { Raise(); }

private:
    void Raise();

    std::shared_ptr<Bet> m_Bet;
};

// The bet-up button: at the highest bet it says so in a dialog instead.
class MaxBetNotificateBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<MaxBetNotificateBehaviour> {
public:
    using Inject = di::Deps<di::Optional<Bet>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<Bet> bet, di::Optional<GameView::DialogManager> dialogManager) {
        m_Bet = std::move(bet);
        m_DialogManager = std::move(dialogManager);
    }

    // Set with the screen.
    BetBehaviour* BetControl = nullptr;

    void IncreaseBet();

private:
    // Const, because raising the bet is left to BetControl.
    std::shared_ptr<const Bet> m_Bet;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

// The bet on its label.
class SlotsBetFormatterBehaviour final : public ProjectUtils::AmountFormatterBehaviour,
                                         public ProjectUtils::Injectable<SlotsBetFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TextUtils::IFormatContext>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<Bet>>;
    void Init(di::Optional<TextUtils::IFormatContext> context,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<Bet> bet) {
        // This Init hides the base's, so the base gets its context and localization through this
        // call.
        FormatterBehaviour<>::Init(std::move(context), std::move(localization));
        m_Bet = std::move(bet);
    }

protected:
    ProjectUtils::BigNumber GetValue() const override {
        // Read afresh on each call, with no copy to go stale.
        return m_Bet ? m_Bet->CurrentValue() : ProjectUtils::BigNumber::Zero;
    }

private:
    std::shared_ptr<const Bet> m_Bet;
};

}  // namespace SlotsView
