/*
 * Decides when a car cell shows its take button, and carries out the take from the upgrade dialog.
 * Both components turn the car they are given into its upgraded car through the collection, so
 * Init has to come before SetItem. The take collects the car, stops the cooldown and closes a
 * dialog; the stop also reaches the cells, which refresh their button on it. Opening the garage is
 * left to a worker routine that outlives the dialog.
 */
#include "collections/transfer/TakeButtons.h"

#include <utility>

#include "engine/routine/Instruction.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

// The upgraded car of a base car, or the car itself.
ItemPtr UpgradedCarOf(const CarsCollection& collection, const ItemPtr& item) {
    if (item == nullptr || !item->UpgradedItemName()) {
        return item;
    }
    // A car with an upgrade gives the collection's entry of that name. The fallback to the car
    // itself lets the dialog take an upgraded car passed in directly, where a cell would show no
    // button.
    return collection.GetItem(*item->UpgradedItemName());
}

}  // namespace

void TakeButtonState::Init(std::shared_ptr<const CarsUpgradeResolver> resolver,
                           std::shared_ptr<CarCooldown> cooldown,
                           std::shared_ptr<const CarsCollection> collection) {
    m_UpgradeResolver = std::move(resolver);
    m_Cooldown = std::move(cooldown);
    m_Collection = std::move(collection);
    DebugUtils::Assert::IsNotNull(m_UpgradeResolver);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Collection);
    // The callbacks hold a bare this, so the subscriptions are kept in members and dropped in
    // OnDestroy.
    m_Stopped = m_Cooldown->StopEvent().Subscribe([this] { UpdateView(false); });
    m_Completed = m_Cooldown->CompletedEvent().Subscribe([this] { UpdateView(false); });
}

void TakeButtonState::SetItem(const ItemPtr& item) {
    // A cell's car without an upgrade shows no take button.
    m_Item = item != nullptr && item->UpgradedItemName() ? m_Collection->GetItem(*item->UpgradedItemName())
                                                         : nullptr;
    UpdateView(false);
}

bool TakeButtonState::IsTakeShown() const {
    // A wait that has run out still counts as in progress until it is stopped. After a one hour
    // start and a one hour speed-up the remaining time is zero and the button shows; after Stop it
    // hides.
    return m_Item != nullptr && m_UpgradeResolver->GetUpgradingItemName() == m_Item->Name() &&
           m_Cooldown->InProgress() && m_Cooldown->GetRemainingTime() == platform::TimeSpan::zero();
}

void TakeButtonState::UpdateView(bool) {
    // The button is assigned from outside and may not be set yet when a cooldown event arrives.
    if (TakeButton != nullptr) {
        TakeButton->SetActive(IsTakeShown());
    }
}

void TakeButtonState::OnDestroy() {
    m_Stopped.Reset();
    m_Completed.Reset();
}

void TakeUpgradedCarButtonBehaviour::Init(
    std::shared_ptr<const CarsCollection> collection, std::shared_ptr<CarCooldown> cooldown,
    std::shared_ptr<CarsCollectionActivator> activator, di::Optional<GameView::DialogManager> dialogs,
    std::shared_ptr<Transfer> transfer, di::Optional<Meta::IItemsStarUserAction> userAction,
    di::Optional<RewardSystem::RewardAnimationLauncher> animationLauncher,
    di::Optional<ProjectUtils::Worker> worker) {
    m_Collection = std::move(collection);
    m_Cooldown = std::move(cooldown);
    m_Activator = std::move(activator);
    m_Dialogs = std::move(dialogs);
    m_Transfer = std::move(transfer);
    m_UserAction = std::move(userAction);
    m_AnimationLauncher = std::move(animationLauncher);
    m_Worker = std::move(worker);
    // The other four dependencies are optional and are tested where they are used.
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_Cooldown);
    DebugUtils::Assert::IsNotNull(m_Activator);
    DebugUtils::Assert::IsNotNull(m_Transfer);
}

void TakeUpgradedCarButtonBehaviour::SetItem(const ItemPtr& item) {
    m_Item = UpgradedCarOf(*m_Collection, item);
    m_CarName = m_Item != nullptr ? m_Item->Name() : std::string();
}

void TakeUpgradedCarButtonBehaviour::Take() {
    if (m_Item == nullptr) {
        return;
    }
    // Read before Collect, which marks the car as collected; read afterwards, the star action
    // would not run.
    const bool taken = !m_Item->IsCollected();
    m_Activator->Collect(m_Item, Source::Coins);
    m_Cooldown->Stop();
    // Copied out first: closing the dialog may destroy this component.
    const std::string carName = m_CarName;
    const auto transfer = m_Transfer;
    const auto dialogs = m_Dialogs;
    const auto animations = m_AnimationLauncher;
    const auto worker = m_Worker;
    const auto userAction = m_UserAction;
    if (dialogs) {
        // One dialog is closed per call, also by a repeated take of a car already collected.
        dialogs->Close();
    }
    if (taken && userAction) {
        userAction->Activate(carName);
    }
    if (worker) {
        // Starting under the same name stops a wait still running.
        worker->Start(WaitTask, WaitAndOpenGarage(transfer, dialogs, animations, carName));
    } else {
        // Without a worker nothing can wait, so the garage is asked for at once, even with a
        // dialog still open.
        transfer->Open3DCarsCollectionIfAvailable(carName, true);
    }
}

// The parameters are taken by value because the routine goes on after Take has returned;
// references to its locals would dangle after the first yield.
engine::Routine TakeUpgradedCarButtonBehaviour::WaitAndOpenGarage(
    std::shared_ptr<Transfer> transfer, di::Optional<GameView::DialogManager> dialogs,
    di::Optional<RewardSystem::RewardAnimationLauncher> animations, std::string carName) {
    // Gives a dialog or animation that starts shortly after the take a few frames to appear before
    // the loop below first looks.
    for (int i = 0; i < 3; ++i) {
        co_yield engine::NextFrame{};
    }
    // A missing dialog manager or launcher counts as finished.
    while ((dialogs && dialogs->IsOpened()) || (animations && animations->IsAnimating())) {
        co_yield engine::NextFrame{};
    }
    co_yield engine::NextFrame{};
    transfer->Open3DCarsCollectionIfAvailable(carName, true);
}

}  // namespace GameCollection
