#pragma once

#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "rewards/seams/IInterstitialState.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "util/views/IUpdateComponent.h"

namespace TimedBonusSystem {

// Holds the flip still while a dialog is open or a tutorial stage plays, so it does not move
// under them.
class TimedBonusButtonChangePauseBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<TimedBonusButtonChangePauseBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<GameView::IDialogPresenter>, di::Optional<Tutorial::ITutorialProgress>>;
    void Init(di::Optional<GameView::IDialogPresenter> presenter,
              di::Optional<Tutorial::ITutorialProgress> tutorial) {
        m_Presenter = std::move(presenter);
        m_Tutorial = std::move(tutorial);
    }

    TimedBonusButtonChangeAnimationBehaviour* Animation = nullptr;

protected:
    void Update(float) override {
        if (Animation) {
            Animation->Pause((m_Presenter && m_Presenter->IsOpened()) ||
                             (m_Tutorial && m_Tutorial->IsRunning()));
        }
    }

private:
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<Tutorial::ITutorialProgress> m_Tutorial;
};

// A flip one of whose faces sells the removal of ads: while interstitials show it flips, starting
// from that face; once ads are removed it rests on the other face.
class TimedBonusButtonChangeNoAdsBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<TimedBonusButtonChangeNoAdsBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardSystem::IInterstitialState>>;
    void Init(di::Optional<RewardSystem::IInterstitialState> ads) { m_Ads = std::move(ads); }

    TimedBonusButtonChangeAnimationBehaviour* Animation = nullptr;
    int NoAdsStateIndex = 0;

    void UpdateView(bool) override {
        if (!Animation) {
            return;
        }
        const bool flip = !m_Ads || m_Ads->IsInterstitialEnabled();
        if (m_Mode && *m_Mode == flip) {
            return;
        }
        m_Mode = flip;
        if (flip) {
            Animation->SetState(NoAdsStateIndex, false);
        } else {
            Animation->SetState((NoAdsStateIndex + 1) % 2, true);
        }
    }

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<RewardSystem::IInterstitialState> m_Ads;
    std::optional<bool> m_Mode;
};

}  // namespace TimedBonusSystem
