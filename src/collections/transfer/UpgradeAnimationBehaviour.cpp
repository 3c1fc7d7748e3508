#include "collections/transfer/UpgradeAnimationBehaviour.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

void UpgradeAnimationBehaviour::Init(std::shared_ptr<const CarsCollection> collection,
                                     std::shared_ptr<const CarsUpgradeResolver> resolver,
                                     std::shared_ptr<CarCooldown> cooldown) {
    m_Collection = std::move(collection);
    m_Resolver = std::move(resolver);
    m_Cooldown = std::move(cooldown);
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    m_Stopped = m_Cooldown->StopEvent().Subscribe([this] { Play(false); });
    m_Completed = m_Cooldown->CompletedEvent().Subscribe([this] { Play(false); });
}

void UpgradeAnimationBehaviour::SetItem(const ItemPtr& item) {
    m_Item = item != nullptr && item->UpgradedItemName() && m_Collection
                 ? m_Collection->GetItem(*item->UpgradedItemName())
                 : item;
    CheckActivity();
}

bool UpgradeAnimationBehaviour::ShouldPlay() const {
    return m_Item != nullptr && m_Resolver && m_Cooldown && !m_Resolver->IsUpgraded(m_Item.get()) &&
           m_Resolver->CanBeUpgraded(m_Item.get()) &&
           m_Cooldown->GetRemainingTime() > platform::TimeSpan::zero() &&
           m_Resolver->GetUpgradingItemName() == m_Item->Name();
}

void UpgradeAnimationBehaviour::CheckActivity() {
    Play(ShouldPlay());
}

void UpgradeAnimationBehaviour::Play(bool play) {
    if (play == m_Playing) {
        return;
    }
    m_Playing = play;
    if (Animation == nullptr) {
        return;
    }
    if (play) {
        Animation->SetCategory(Category);
        Animation->PlayAnim();
    } else {
        Animation->StopAnimImmediately();
    }
}

void UpgradeAnimationBehaviour::OnDestroy() {
    m_Stopped.Reset();
    m_Completed.Reset();
}

}  // namespace GameCollection
