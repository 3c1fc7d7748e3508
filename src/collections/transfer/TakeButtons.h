#pragma once

#include <memory>
#include <string>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/model/ICarComponent.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/transfer/Transfer.h"
#include "currencies/stars/IItemsStarUserAction.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/routine/RoutineHandle.h"
#include "frame/Worker.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "shell/dialogs/DialogManager.h"
#include "util/views/IUpdateComponent.h"

namespace GameCollection {

// On a car cell: the take button shows while the cell car's upgrade is the running one and its
// wait is over.
class TakeButtonState final : public engine::Behaviour,
                              public ProjectUtils::Injectable<TakeButtonState>,
                              public ProjectUtils::IUpdateComponent,
                              public ICarComponent {
public:
    using Inject = di::Deps<CarsUpgradeResolver, CarCooldown, CarsCollection>;
    void Init(std::shared_ptr<const CarsUpgradeResolver> resolver, std::shared_ptr<CarCooldown> cooldown,
              std::shared_ptr<const CarsCollection> collection);

    engine::GameObject* TakeButton = nullptr;

    // Keeps the car's upgraded car, none for a car without one.
    void SetItem(const ItemPtr& item) override;
    void UpdateView(bool animated) override;
    bool IsTakeShown() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<const CarsUpgradeResolver> m_UpgradeResolver;
    std::shared_ptr<CarCooldown> m_Cooldown;
    std::shared_ptr<const CarsCollection> m_Collection;
    ItemPtr m_Item;
    engine::Subscription m_Stopped;
    engine::Subscription m_Completed;
};

// In the upgrade dialog: takes the upgraded car once its wait is over, then opens the garage on
// it once every dialog and reward animation has finished.
class TakeUpgradedCarButtonBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<TakeUpgradedCarButtonBehaviour> {
public:
    static constexpr const char* WaitTask = "TakeUpgradedCar";

    using Inject =
        di::Deps<CarsCollection, CarCooldown, CarsCollectionActivator, di::Optional<GameView::DialogManager>,
                 Transfer, di::Optional<Meta::IItemsStarUserAction>,
                 di::Optional<RewardSystem::RewardAnimationLauncher>, di::Optional<ProjectUtils::Worker>>;
    void Init(std::shared_ptr<const CarsCollection> collection, std::shared_ptr<CarCooldown> cooldown,
              std::shared_ptr<CarsCollectionActivator> activator,
              di::Optional<GameView::DialogManager> dialogs, std::shared_ptr<Transfer> transfer,
              di::Optional<Meta::IItemsStarUserAction> userAction,
              di::Optional<RewardSystem::RewardAnimationLauncher> animationLauncher,
              di::Optional<ProjectUtils::Worker> worker);

    // The upgraded car of item, or item itself when it has none.
    void SetItem(const ItemPtr& item);
    const ItemPtr& GetItem() const { return m_Item; }
    // Nothing without a car; a car already collected is neither told about nor starred again.
    void Take();

private:
    // Runs on the worker: the dialog that holds this component is gone by then.
    static engine::Routine WaitAndOpenGarage(std::shared_ptr<Transfer> transfer,
                                             di::Optional<GameView::DialogManager> dialogs,
                                             di::Optional<RewardSystem::RewardAnimationLauncher> animations,
                                             std::string carName);

    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<CarCooldown> m_Cooldown;
    std::shared_ptr<CarsCollectionActivator> m_Activator;
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<Transfer> m_Transfer;
    di::Optional<Meta::IItemsStarUserAction> m_UserAction;
    di::Optional<RewardSystem::RewardAnimationLauncher> m_AnimationLauncher;
    di::Optional<ProjectUtils::Worker> m_Worker;
    ItemPtr m_Item;
    std::string m_CarName;
};

}  // namespace GameCollection
