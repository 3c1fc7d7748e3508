/*
 * Draws the reward ladder and plays the transitions between its steps. The list builds its rows
 * through RowFactory, and each row passes its RewardItem down to the indicator, the progress bar
 * and the rewards list. A tap travels the other way: the row asks the activator, a passed answer
 * calls the row's handler, and the list blocks input and starts CompleteSequence. That routine
 * waits for the reward flight, fills the bar, then unlocks the next row or opens the closing
 * dialog. Setting a state takes effect at once and kills a running tween, while the Play routines
 * reach the same look over time.
 */
#include "store/ladder/view/LadderViews.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "rewards/model/BundleReward.h"
#include "store/view/StoreItemViews.h"
#include "util/ui/IItemsFactory.h"

namespace PurchaseRewardSystem2 {

namespace {

constexpr engine::Rgba LadderOpaqueWhite{0xFF, 0xFF, 0xFF, 0xFF};

void ShowLadderPart(engine::GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

void PurchaseRewardButtonBehaviour::UpdateView(bool) {
    if (m_Target) {
        // Without a manager the target is hidden, just as when no step is left.
        m_Target->SetActive(m_RewardManager && m_RewardManager->HasNextStep());
    }
}

void PurchaseRewardButtonBehaviour::Activate() {
    if (m_DialogManager) {
        m_DialogManager->Open("EndlessFortune");
    }
}

void PurchaseRewardStateIndicatorBehaviour::SetState(RewardItemState state) {
    // A running fade writes the icon's colour and scale and ends by applying Active, so it has to
    // stop first or it would overwrite the state set here.
    m_Tween.Kill();
    ApplyState(state);
}

// Leaves the tween alone, which is why the fade's own completion callback can call it; other
// changes of state go through SetState.
void PurchaseRewardStateIndicatorBehaviour::ApplyState(RewardItemState state) {
    if (m_LockIcon) {
        // A finished fade leaves the icon transparent and at double scale. Both are reset even
        // when the icon is about to be hidden, so that a later Locked state shows it whole.
        m_LockIcon->SetColour(LadderOpaqueWhite);
        m_LockIcon->GetGameObject().GetRectTransform().SetLocalScale({1.0f, 1.0f});
        m_LockIcon->GetGameObject().SetActive(state == RewardItemState::Locked);
    }
    ShowLadderPart(m_Glow, state == RewardItemState::Active);
    if (m_NumberLabel) {
        m_NumberLabel->GetGameObject().SetActive(state != RewardItemState::Locked);
    }
}

engine::Routine PurchaseRewardStateIndicatorBehaviour::PlayUnlockAnimation() {
    if (!m_LockIcon) {
        co_return;
    }
    // Locked gives an opaque icon at scale one and stops an earlier fade, but it also hides the
    // number and the glow, so both are turned on again after this call.
    SetState(RewardItemState::Locked);
    if (m_NumberLabel) {
        m_NumberLabel->GetGameObject().SetActive(true);
    }
    ShowLadderPart(m_Glow, true);
    engine::widgets::Image* lock = m_LockIcon;
    engine::RectTransform& lockTransform = lock->GetGameObject().GetRectTransform();
    m_Tween = engine::tween::TweenManager::For(GetEngine())
                  .Create(
                      AnimationDuration, [] {},
                      [lock, &lockTransform](float t) {
                          // Halfway, at t = 0.5, the alpha is lround(127.5) = 128 and the scale is
                          // 1 + (2 - 1) * 0.5 = 1.5; at t = 1 the icon is fully transparent and
                          // twice its size.
                          engine::Rgba colour = LadderOpaqueWhite;
                          colour.A = static_cast<std::uint8_t>(std::lround(255.0f * (1.0f - t)));
                          lock->SetColour(colour);
                          const float scale = 1.0f + (AnimationScale - 1.0f) * t;
                          lockTransform.SetLocalScale({scale, scale});
                      })
                  .SetLink(GetGameObject())
                  .OnComplete([this] { ApplyState(RewardItemState::Active); });
    co_yield m_Tween.WaitForCompletion();
}

void PurchaseRewardProgressBarBehaviour::SetState(RewardItemState state) {
    // A fill still in progress would go on writing the height after the new state is set.
    m_Tween.Kill();
    if (!m_Bar) {
        return;
    }
    m_Bar->GetGameObject().SetActive(state == RewardItemState::Completed);
    if (state == RewardItemState::Completed) {
        SetProgress01(1.0f);
    }
}

void PurchaseRewardProgressBarBehaviour::SetProgress01(float value) {
    if (!m_Bar) {
        return;
    }
    // The parent is measured on each call, so a resized parent is followed at the next update;
    // without a parent the height is zero. With a value of 0.5, a parent of 101 gives 50.5 and so
    // 50, while 103 gives 51.5 and so 52. The width is kept.
    engine::GameObject* parent = m_Bar->GetGameObject().GetParent();
    const float parentHeight = parent ? parent->GetRectTransform().GetRect().Height : 0.0f;
    // Halves go to the even whole point, as the default rounding does.
    const float height = std::nearbyint(parentHeight * value);
    m_Bar->SetSizeDelta({m_Bar->GetSizeDelta().X, height});
}

engine::Routine PurchaseRewardProgressBarBehaviour::PlayCompleteAnimation() {
    if (!m_Bar) {
        co_return;
    }
    m_Tween.Kill();
    // SetState(Completed) would fill the bar at once, so this routine shows it directly and
    // empties it before the tween starts; a bar left full would otherwise be visible until the
    // first update.
    m_Bar->GetGameObject().SetActive(true);
    SetProgress01(0.0f);
    m_Tween = engine::tween::TweenManager::For(GetEngine())
                  .Create(
                      AnimationDuration, [] {}, [this](float t) { SetProgress01(t); })
                  .SetLink(GetGameObject());
    co_yield m_Tween.WaitForCompletion();
}

void PurchaseRewardRewardItemBehaviour::SetReward(const RewardSystem::RewardPtr& reward) {
    m_Reward = reward;
    if (m_Icon) {
        const auto sprite = m_SpriteAtlas ? m_SpriteAtlas->GetSprite(reward) : std::nullopt;
        // A part can be reused for another reward, so a missing sprite clears the old icon and
        // disables the image.
        m_Icon->SetSprite(sprite.value_or(std::string()));
        m_Icon->SetEnabled(sprite.has_value());
    }
    if (m_Label) {
        m_Label->SetText(m_Formatter && reward ? m_Formatter->Print(reward, Style) : std::string());
    }
}

void PurchaseRewardRewardItemBehaviour::Animate() {
    if (m_Reward && m_AnimationSource && m_AnimationLauncher) {
        m_AnimationLauncher->Launch(m_Reward, m_AnimationSource);
    }
}

// Keeps the parts it already has and changes only the difference. Going from one part to a bundle
// of three creates two; going back to a single reward removes two from the end.
void PurchaseRewardRewardsListBehaviour::SetReward(const RewardSystem::RewardPtr& reward) {
    if (!m_Container || m_ItemPrefab.empty()) {
        return;
    }
    std::vector<RewardSystem::RewardPtr> parts;
    if (const auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(reward)) {
        for (std::size_t i = 0; i < bundle->Count(); ++i) {
            parts.push_back(bundle->GetReward(i));
        }
    } else {
        parts.push_back(reward);
    }
    // Creation can stop short, without a factory or when it returns null; the row then shows only
    // the leading parts of the reward.
    while (m_Parts.size() < parts.size() && m_Factory) {
        auto* part = m_Factory->Create<PurchaseRewardRewardItemBehaviour>(m_ItemPrefab, m_Container);
        if (!part) {
            break;
        }
        m_Parts.push_back(part);
    }
    while (m_Parts.size() > parts.size()) {
        // The object is fetched before pop_back drops the pointer to its part, and it leaves the
        // container before it is destroyed.
        engine::GameObject& object = m_Parts.back()->GetGameObject();
        m_Parts.pop_back();
        object.SetParent(nullptr, false);
        object.Destroy();
    }
    // At this point m_Parts is never longer than parts, so its size keeps both indexes in range
    // even after a failed creation.
    for (std::size_t i = 0; i < m_Parts.size(); ++i) {
        m_Parts[i]->SetReward(parts[i]);
    }
}

void PurchaseRewardRewardsListBehaviour::Animate() {
    for (PurchaseRewardRewardItemBehaviour* part : m_Parts) {
        part->Animate();
    }
}

bool PurchaseRewardRewardsListBehaviour::IsAnimating() const {
    return std::any_of(m_Parts.begin(), m_Parts.end(),
                       [](const PurchaseRewardRewardItemBehaviour* part) { return part->IsAnimating(); });
}

void PurchaseRewardItemBehaviour::SetItem(const RewardItem& item, ActivationHandler activationHandler) {
    m_ActivationHandler = std::move(activationHandler);
    m_ItemIndex = item.Index;
    if (m_Indicator && m_Indicator->m_NumberLabel) {
        // Indexes start at zero and the shown numbers at one: index 0 reads "1".
        m_Indicator->m_NumberLabel->SetText(std::to_string(item.Index + 1));
    }
    SetPanels(item.State);
    if (m_Indicator) {
        m_Indicator->SetState(item.State);
    }
    if (m_Rewards) {
        m_Rewards->SetReward(item.GetReward());
    }
    if (m_ProgressBar) {
        m_ProgressBar->SetState(item.State);
    }
    // A step without a store item skips this, so the store helper is never handed a null item.
    if (item.GetStoreItem()) {
        StoreView::StoreItemsHelper::SetItem(GetGameObject(), item.GetStoreItem());
    }
}

void PurchaseRewardItemBehaviour::SetPanels(RewardItemState state) {
    ShowLadderPart(m_LockedStatePanel, state == RewardItemState::Locked);
    ShowLadderPart(m_NormalStatePanel, state == RewardItemState::Active);
    ShowLadderPart(m_CompletedStatePanel, state == RewardItemState::Completed);
}

void PurchaseRewardItemBehaviour::Activate() {
    if (!m_Activator) {
        return;
    }
    // The answer can come after this row is gone: a purchase ends later.
    ProjectUtils::ObjectLink self(&GetGameObject());
    // The link must be checked before any member is read, so self.Get() has to stay ahead of
    // m_ActivationHandler. An answer that did not pass changes nothing.
    m_Activator->Activate(m_ItemIndex, [self, this](bool passed) {
        if (passed && self.Get() && m_ActivationHandler) {
            m_ActivationHandler(m_ItemIndex);
        }
    });
}

void PurchaseRewardItemBehaviour::PlayRewardAnimation() {
    if (m_Rewards) {
        m_Rewards->Animate();
    }
}

engine::Routine PurchaseRewardItemBehaviour::PlayCompleteAnimation() {
    // The panels and the number switch at once and only the bar takes time. The bar's SetState is
    // not used, as it would skip the fill.
    SetPanels(RewardItemState::Completed);
    if (m_Indicator) {
        m_Indicator->SetState(RewardItemState::Completed);
    }
    if (m_ProgressBar) {
        co_yield m_ProgressBar->PlayCompleteAnimation();
    }
}

engine::Routine PurchaseRewardItemBehaviour::PlayUnlockAnimation() {
    // The open panel is in place before the lock starts to fade.
    SetPanels(RewardItemState::Active);
    if (m_Indicator) {
        co_yield m_Indicator->PlayUnlockAnimation();
    }
}

class PurchaseRewardItemsListBehaviour::RowFactory final : public ProjectUtils::IItemsFactory<RewardItem> {
public:
    RowFactory(PurchaseRewardItemsListBehaviour& owner) : m_Owner(owner) {}

    float GetHeight(const RewardItem&) override { return m_Owner.m_ItemHeight; }
    // The prefab depends on whether the step is free. The result is null without a factory or when
    // the factory creates no row.
    engine::GameObject* Create(const RewardItem& item, float) override {
        const std::string& path = item.IsFree() ? m_Owner.m_FreeItemPrefab : m_Owner.m_PayedItemPrefab;
        auto* row =
            m_Owner.m_Factory ? m_Owner.m_Factory->Create<PurchaseRewardItemBehaviour>(path) : nullptr;
        if (!row) {
            return nullptr;
        }
        PurchaseRewardItemsListBehaviour* owner = &m_Owner;
        row->SetItem(item, [owner](int index) { owner->OnActivated(index); });
        return &row->GetGameObject();
    }
    bool Release(engine::GameObject*, const RewardItem&) override { return false; }

private:
    // The list that holds this factory lives on the owner's object.
    PurchaseRewardItemsListBehaviour& m_Owner;
};

void PurchaseRewardItemsListBehaviour::Start() {
    if (!m_List || m_PayedItemPrefab.empty() || m_FreeItemPrefab.empty() || !m_Items) {
        return;
    }
    m_List->SetFactory(std::make_shared<RowFactory>(*this));
    std::vector<RewardItem> rows = m_Items->GetAllItems();
    const int count = m_Items->Count();
    std::vector<RewardItem> keys;
    // The last step is left out because the fixed row shows it, and the rest go in from highest to
    // lowest. With 12 steps the keys are indexes 10 down to 0, so step index 3 sits at list index
    // 12 - 3 - 2 = 7, as ListIndexOf computes. This order and that formula must change together.
    for (int i = count - 2; i >= 0; --i) {
        keys.push_back(rows[static_cast<std::size_t>(i)]);
    }
    const int current = m_Items->GetCurrentItemIndex();
    // With no current step, or with the last one, which has no place in the list, the focus goes
    // to the top entry.
    const int focused = current < 0 || current >= count - 1 ? 0 : ListIndexOf(current);
    m_List->SetItems(keys, focused);
    if (m_FinalItem && count > 0) {
        PurchaseRewardItemsListBehaviour* self = this;
        m_FinalItem->SetItem(rows.back(), [self](int index) { self->OnActivated(index); });
    }
}

void PurchaseRewardItemsListBehaviour::OnDisable() {
    if (m_Sequence.IsRunning()) {
        StopRoutine(m_Sequence);
    }
    m_Sequence = {};
    // A sequence stopped midway never reaches its own SetInput(true), so without this line the
    // dialog would stay blocked when shown again.
    SetInput(true);
}

void PurchaseRewardItemsListBehaviour::SetInput(bool enabled) {
    if (m_CanvasGroup) {
        m_CanvasGroup->SetBlocksRaycasts(enabled);
        m_CanvasGroup->SetInteractable(enabled);
    }
}

PurchaseRewardItemBehaviour* PurchaseRewardItemsListBehaviour::FindRow(int stepIndex) const {
    if (!m_Items) {
        return nullptr;
    }
    // ListIndexOf would give -1 for the last step, so it is answered here.
    if (stepIndex == m_Items->Count() - 1) {
        return m_FinalItem;
    }
    engine::GameObject* row = m_List ? m_List->GetItem(ListIndexOf(stepIndex)) : nullptr;
    return row ? row->GetComponent<PurchaseRewardItemBehaviour>() : nullptr;
}

void PurchaseRewardItemsListBehaviour::OnActivated(int stepIndex) {
    if (m_Sequence.IsRunning()) {
        StopRoutine(m_Sequence);
    }
    // A purchase can end while the list is hidden. Nothing is played then, and input must not be
    // blocked, since no sequence would release it.
    if (!GetGameObject().IsActiveInHierarchy()) {
        return;
    }
    // Input stays off until CompleteSequence reaches its last line or OnDisable runs.
    SetInput(false);
    m_Sequence = StartRoutine(CompleteSequence(this, stepIndex));
}

engine::Routine PurchaseRewardItemsListBehaviour::CompleteSequence(PurchaseRewardItemsListBehaviour* self,
                                                                   int stepIndex) {
    // The row is looked up again after every wait: the list may have let it go meanwhile.
    if (PurchaseRewardItemBehaviour* row = self->FindRow(stepIndex)) {
        row->PlayRewardAnimation();
        // A row that is gone counts as finished, so the wait cannot hang on it.
        co_yield engine::WaitWhile{[self, stepIndex] {
            PurchaseRewardItemBehaviour* shown = self->FindRow(stepIndex);
            return shown != nullptr && shown->IsRewardAnimating();
        }};
        if (PurchaseRewardItemBehaviour* shown = self->FindRow(stepIndex)) {
            co_yield shown->PlayCompleteAnimation();
        }
    }
    // With 12 steps, index 11 opens the dialog, while index 10 unlocks index 11, which FindRow
    // resolves to the fixed row. This part runs even if the passed step's own row was not found.
    if (self->m_Items && stepIndex == self->m_Items->Count() - 1) {
        if (self->m_DialogManager) {
            self->m_DialogManager->Open(YachtDialog);
        }
    } else if (PurchaseRewardItemBehaviour* next = self->FindRow(stepIndex + 1)) {
        co_yield next->PlayUnlockAnimation();
    }
    self->SetInput(true);
}

}  // namespace PurchaseRewardSystem2
