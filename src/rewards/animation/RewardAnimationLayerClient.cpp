/*
 * Wires the shared launcher to a game scene as the scene comes and goes. Attach sets the layer as
 * parent, registers the counters' icons as targets and adds helper components where they are
 * absent, so a repeated Attach doesn't double them. Detach takes the parent and targets away
 * again.
 */
#include "rewards/animation/RewardAnimationLayerClient.h"

#include "engine/GameObject.h"
#include "rewards/animation/RewardAnimationIncomeLauncherBehaviour.h"
#include "rewards/animation/RewardAnimationStarsUpdateBlockBehaviour.h"
#include "rewards/animation/TicketReaction.h"
#include "shell/scene/RewardAnimationIconsProviderBehaviour.h"
#include "util/views/ObserverBehaviour.h"

namespace RewardSystem {

void RewardAnimationLayerClient::Attach(engine::GameObject& layer, const GameView::GameSceneObjects& scene) {
    m_Launcher->SetParent(&layer);
    // Old targets go before the new ones are set, so an icon missing from this scene doesn't leave
    // a pointer into the previous one.
    m_Launcher->ClearTargets();
    if (scene.MainView != nullptr &&
        scene.MainView->GetComponent<RewardAnimationIncomeLauncherBehaviour>() == nullptr) {
        auto* income = scene.MainView->AddComponent<RewardAnimationIncomeLauncherBehaviour>();
        engine::GameObject* content = scene.MainView->Find(ContentPath);
        income->m_Source = &(content != nullptr ? content : scene.MainView)->GetRectTransform();
        income->Init(m_Launcher, m_Calendar, m_Balance, m_Dispatcher);
    }
    if (scene.Icons == nullptr) {
        return;
    }
    AddCounter(scene.Icons->CoinsIcon, AnimationName::Coins, AnimationName::SlotsCoins);
    AddCounter(scene.Icons->StarsIcon, AnimationName::Stars, AnimationName::SlotsStars);
    AddCounter(scene.Icons->TicketsIcon, AnimationName::Tickets, AnimationName::SlotsTickets);
    engine::RectTransform* stars = scene.Icons->StarsIcon;
    engine::GameObject* counter = stars != nullptr ? stars->GetGameObject().GetParent() : nullptr;
    if (counter != nullptr && counter->GetComponent<RewardAnimationStarsUpdateBlockBehaviour>() == nullptr) {
        auto* block = counter->AddComponent<RewardAnimationStarsUpdateBlockBehaviour>();
        // The observer is set before Init, because Init may subscribe the block and a grant can
        // then reach it. With no observer the block ignores grants.
        block->m_Observer = counter->GetComponent<ProjectUtils::ObserverBehaviour>();
        block->Init(m_Launcher, m_Stars, m_Settings);
    }
}

void RewardAnimationLayerClient::AddCounter(engine::RectTransform* icon, AnimationName flight,
                                            AnimationName slotsFlight) {
    if (icon == nullptr) {
        return;
    }
    // The ordinary and the slots flight share one icon, and so one reaction component.
    m_Launcher->SetTarget(flight, icon);
    m_Launcher->SetTarget(slotsFlight, icon);
    if (icon->GetGameObject().GetComponent<TicketReaction>() == nullptr) {
        icon->GetGameObject().AddComponent<TicketReaction>();
    }
}

void RewardAnimationLayerClient::Detach() {
    // The launcher can outlive the scene, so it must not keep pointers to its layer or icons.
    m_Launcher->SetParent(nullptr);
    m_Launcher->ClearTargets();
}

}  // namespace RewardSystem
