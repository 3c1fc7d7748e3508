/*
 * Holds two lessons about the car collection: a run of messages triggered by the state of the
 * first car, and a walk to a collected car whose upgrade is still missing. Readiness is worked out
 * from the current statuses at each call, so neither script stores progress. The second lesson
 * picks its car when its steps are requested and hands the name to the routine, which opens the
 * list there after the first tap.
 */
#include "tutorial/scripts/CollectionStageScripts.h"

#include <string>
#include <utility>

#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

CollectionStageScript::CollectionStageScript(
    std::shared_ptr<const GameCollection::BuyStatusManager> statusManager,
    std::shared_ptr<const GameCollection::CarsCollection> collection)
    : m_StatusManager(std::move(statusManager)) {
    DebugUtils::Assert::IsNotNull(m_StatusManager);
    DebugUtils::Assert::IsNotNull(collection);
    // With an empty collection the trigger stays null, and IsReady then answers false.
    if (collection && !collection->GetAllItems().empty()) {
        m_TriggerItem = collection->GetAllItems().front();
    }
}

bool CollectionStageScript::IsReady() {
    return m_TriggerItem && m_TriggerItem->GetStatus() == GameCollection::Status::Idle &&
           m_StatusManager->IsCollectingForMiniGameAvailable(*m_TriggerItem);
}

engine::Routine CollectionStageScript::GetSteps(TutorialLayer& layer) {
    layer.ShowBlackout();
    for (int i = 0; i < MessagesCount; ++i) {
        co_yield layer.ShowDialogAndWait(std::string(DialogName));
    }
    layer.ReportStageFinished();
    layer.HideAll();
}

CollectionStarsStageScript::CollectionStarsStageScript(
    std::shared_ptr<const GameCollection::CarsCollection> collection,
    std::weak_ptr<GameCollection::Transfer> transfer)
    : m_Collection(std::move(collection)), m_Transfer(std::move(transfer)) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsFalse(m_Transfer.expired());
}

GameCollection::ItemPtr CollectionStarsStageScript::GetTargetItem() const {
    for (const GameCollection::ItemPtr& item : m_Collection->Get2DCollection()) {
        // The test for an upgrade name comes before the name is dereferenced below.
        if (item->GetStatus() != GameCollection::Status::Collected || !item->UpgradedItemName()) {
            continue;
        }
        if (!m_Collection->IsCollected(*item->UpgradedItemName())) {
            return item;
        }
    }
    return nullptr;
}

bool CollectionStarsStageScript::IsReady() {
    return GetTargetItem() != nullptr;
}

// Not a coroutine itself: the target is chosen at the call, and Steps keeps its own copy of the
// name while suspended.
engine::Routine CollectionStarsStageScript::GetSteps(TutorialLayer& layer) {
    GameCollection::ItemPtr target = GetTargetItem();
    return Steps(layer, target ? target->Name() : std::string());
}

engine::Routine CollectionStarsStageScript::Steps(TutorialLayer& layer, std::string itemName) {
    layer.ShowBlackout();
    layer.Highlight(CollectionMarker);
    layer.ShowPointer(CollectionMarker);
    // False keeps the tap from the button, so the list is opened by the transfer below and not by
    // the click.
    co_yield layer.WaitUserInteraction(CollectionMarker, false);

    // The lock lasts only for this block, so the routine does not keep the transfer alive during
    // its waits.
    if (auto transfer = m_Transfer.lock()) {
        transfer->Open2DCarsCollection(itemName);
    }
    layer.HideAll();
    co_yield engine::WaitForSeconds{TransferDelaySeconds};

    layer.ShowBlackout();
    layer.Highlight(UpgradeMarker);
    layer.ShowPointer(UpgradeMarker);
    co_yield layer.WaitUserInteraction(UpgradeMarker, false);

    layer.HidePointer();
    layer.ClearHighlights();
    co_yield layer.ShowDialogAndWait(std::string(DialogName));

    layer.HideAll();
    layer.ReportStageFinished();
}

}  // namespace Tutorial
