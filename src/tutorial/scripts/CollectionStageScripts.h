#pragma once

#include <memory>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "collections/transfer/Transfer.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// The cars collection's introduction, once the first car can be won in the car cards game: four
// messages over the blackout. A first car collected or sold before never brings it up.
class CollectionStageScript final : public IScript {
public:
    static constexpr const char* DialogName = "CloseButton";
    static constexpr int MessagesCount = 4;

    CollectionStageScript(std::shared_ptr<const GameCollection::BuyStatusManager> statusManager,
                          std::shared_ptr<const GameCollection::CarsCollection> collection);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const GameCollection::BuyStatusManager> m_StatusManager;
    // Fixed at start-up: the collection's first car.
    GameCollection::ItemPtr m_TriggerItem;
};

// After the rocket's introduction: leads to the car list focused on a collected car not upgraded
// yet and shows its upgrade button. The taps only end the waits; the stage upgrades nothing.
class CollectionStarsStageScript final : public IScript {
public:
    static constexpr const char* CollectionMarker = "Collection";
    static constexpr const char* UpgradeMarker = "Upgrade";
    static constexpr const char* DialogName = "Father";
    static constexpr float TransferDelaySeconds = 0.5f;

    // The transfer is looked up when the stage opens the list: it reaches the layers, which report
    // to the tasks queue that holds the tutorial.
    CollectionStarsStageScript(std::shared_ptr<const GameCollection::CarsCollection> collection,
                               std::weak_ptr<GameCollection::Transfer> transfer);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;
    // The first base car in list order that is collected while its upgrade is not; null when none.
    GameCollection::ItemPtr GetTargetItem() const;

private:
    engine::Routine Steps(TutorialLayer& layer, std::string itemName);

    std::shared_ptr<const GameCollection::CarsCollection> m_Collection;
    std::weak_ptr<GameCollection::Transfer> m_Transfer;
};

}  // namespace Tutorial
