#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/dialogs/DialogManager.h"
#include "store/ladder/RewardItemActivator.h"
#include "store/ladder/RewardManager.h"
#include "store/ladder/view/LadderItems.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/ui/ObjectLink.h"
#include "util/views/IUpdateComponent.h"

namespace PurchaseRewardSystem2 {

// The main view's entry to the ladder: shown while a step remains.
class PurchaseRewardButtonBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::IUpdateComponent,
                                            public ProjectUtils::Injectable<PurchaseRewardButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardManager>, di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<RewardManager> manager, di::Optional<GameView::DialogManager> dialogs) {
        m_RewardManager = std::move(manager);
        m_DialogManager = std::move(dialogs);
    }

    engine::GameObject* m_Target = nullptr;

    void UpdateView(bool animated) override;
    void Activate();

protected:
    void OnEnable() override { UpdateView(false); }

private:
    std::shared_ptr<const RewardManager> m_RewardManager;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

// A row's number, lock and glow.
class PurchaseRewardStateIndicatorBehaviour final : public engine::Behaviour {
public:
    static constexpr float AnimationScale = 2.0f;
    static constexpr float AnimationDuration = 0.5f;

    engine::widgets::Image* m_LockIcon = nullptr;
    engine::GameObject* m_Glow = nullptr;
    engine::widgets::Text* m_NumberLabel = nullptr;

    void SetState(RewardItemState state);
    // The lock fades and grows away, then the row stands active; at once without a lock.
    engine::Routine PlayUnlockAnimation();

protected:
    void OnDisable() override { m_Tween.Kill(); }

private:
    void ApplyState(RewardItemState state);

    engine::tween::Tween m_Tween;
};

// A vertical bar that fills once the row's step is passed.
class PurchaseRewardProgressBarBehaviour final : public engine::Behaviour {
public:
    static constexpr float AnimationDuration = 1.0f;

    engine::RectTransform* m_Bar = nullptr;

    void SetState(RewardItemState state);
    // The bar's height as a share of its parent's, in whole points.
    void SetProgress01(float value);
    engine::Routine PlayCompleteAnimation();

protected:
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::tween::Tween m_Tween;
};

// One part of a row's reward: its icon and text, and its flight to the counters.
class PurchaseRewardRewardItemBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PurchaseRewardRewardItemBehaviour> {
public:
    static constexpr std::string_view Style = "PurchaseReward";
    using Inject = di::Deps<di::Optional<RewardIconSpriteAtlas>, di::Optional<RewardSystem::RewardFormatter>,
                            di::Optional<RewardSystem::RewardAnimationLauncher>>;
    void Init(di::Optional<RewardIconSpriteAtlas> atlas,
              di::Optional<RewardSystem::RewardFormatter> formatter,
              di::Optional<RewardSystem::RewardAnimationLauncher> launcher) {
        m_SpriteAtlas = std::move(atlas);
        m_Formatter = std::move(formatter);
        m_AnimationLauncher = std::move(launcher);
    }

    engine::widgets::Image* m_Icon = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    engine::RectTransform* m_AnimationSource = nullptr;

    void SetReward(const RewardSystem::RewardPtr& reward);
    const RewardSystem::RewardPtr& GetReward() const { return m_Reward; }
    void Animate();
    bool IsAnimating() const { return m_AnimationLauncher && m_AnimationLauncher->IsAnimating(); }

private:
    std::shared_ptr<const RewardIconSpriteAtlas> m_SpriteAtlas;
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
    std::shared_ptr<RewardSystem::RewardAnimationLauncher> m_AnimationLauncher;
    RewardSystem::RewardPtr m_Reward;
};

// A row's reward, part by part: a bundle's parts each in one reward part, made on demand.
class PurchaseRewardRewardsListBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PurchaseRewardRewardsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::IGameObjectFactory>>;
    void Init(di::Optional<ProjectUtils::IGameObjectFactory> factory) { m_Factory = std::move(factory); }

    engine::GameObject* m_Container = nullptr;
    std::string m_ItemPrefab;

    void SetReward(const RewardSystem::RewardPtr& reward);
    const std::vector<PurchaseRewardRewardItemBehaviour*>& Parts() const { return m_Parts; }
    void Animate();
    bool IsAnimating() const;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::vector<PurchaseRewardRewardItemBehaviour*> m_Parts;
};

// One step of the ladder: its state panels, number, bar, reward and, for a paid step, the store
// item's price and buy control.
class PurchaseRewardItemBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<PurchaseRewardItemBehaviour> {
public:
    using ActivationHandler = std::function<void(int)>;
    using Inject = di::Deps<di::Optional<RewardItemActivator>>;
    void Init(di::Optional<RewardItemActivator> activator) { m_Activator = std::move(activator); }

    engine::GameObject* m_LockedStatePanel = nullptr;
    engine::GameObject* m_NormalStatePanel = nullptr;
    engine::GameObject* m_CompletedStatePanel = nullptr;
    PurchaseRewardStateIndicatorBehaviour* m_Indicator = nullptr;
    PurchaseRewardProgressBarBehaviour* m_ProgressBar = nullptr;
    PurchaseRewardRewardsListBehaviour* m_Rewards = nullptr;

    void SetItem(const RewardItem& item, ActivationHandler activationHandler);
    int ItemIndex() const { return m_ItemIndex; }
    // The row's tap: only the next step answers, and a passed step tells the handler.
    void Activate();

    void PlayRewardAnimation();
    bool IsRewardAnimating() const { return m_Rewards && m_Rewards->IsAnimating(); }
    engine::Routine PlayCompleteAnimation();
    engine::Routine PlayUnlockAnimation();

private:
    void SetPanels(RewardItemState state);

    std::shared_ptr<RewardItemActivator> m_Activator;
    ActivationHandler m_ActivationHandler;
    int m_ItemIndex = 0;
};

using PurchaseRewardList = ProjectUtils::LazyListBehaviour<RewardItem>;

// The ladder dialog's list: steps 11 down to 1 in a lazy list, step 12 in a fixed row above it, and
// the short sequence played when a step was passed.
class PurchaseRewardItemsListBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PurchaseRewardItemsListBehaviour> {
public:
    static constexpr std::string_view YachtDialog = "RewardYacht";

    using Inject = di::Deps<di::Optional<RewardItemsList>, di::Optional<GameView::DialogManager>,
                            di::Optional<ProjectUtils::IGameObjectFactory>>;
    void Init(di::Optional<RewardItemsList> items, di::Optional<GameView::DialogManager> dialogs,
              di::Optional<ProjectUtils::IGameObjectFactory> factory) {
        m_Items = std::move(items);
        m_DialogManager = std::move(dialogs);
        m_Factory = std::move(factory);
    }

    engine::widgets::CanvasGroup* m_CanvasGroup = nullptr;
    PurchaseRewardList* m_List = nullptr;
    std::string m_PayedItemPrefab;
    std::string m_FreeItemPrefab;
    // Every row is as high as the paid row's template.
    float m_ItemHeight = 0.0f;
    PurchaseRewardItemBehaviour* m_FinalItem = nullptr;

    // The list index of a step's row; the last step has the fixed row instead.
    int ListIndexOf(int stepIndex) const { return m_Items ? m_Items->Count() - stepIndex - 2 : -1; }
    // The row of the step when it is created now.
    PurchaseRewardItemBehaviour* FindRow(int stepIndex) const;
    bool IsPlaying() const { return m_Sequence.IsRunning(); }
    // A passed step: its sequence, replacing a running one.
    void OnActivated(int stepIndex);

protected:
    void Start() override;
    void OnDisable() override;

private:
    class RowFactory;
    static engine::Routine CompleteSequence(PurchaseRewardItemsListBehaviour* self, int stepIndex);
    void SetInput(bool enabled);

    std::shared_ptr<const RewardItemsList> m_Items;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    engine::RoutineHandle m_Sequence;
};

}  // namespace PurchaseRewardSystem2
