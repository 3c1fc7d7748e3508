#include "tutorial/scripts/SellTransportStage.h"

#include <string>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "tutorial/dialogs/DialogName.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

SellTransportStage::SellTransportStage(std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

bool SellTransportStage::IsReady() {
    return m_Inventory->GetItemsInCategory(ItemsDefinition::ItemsCategory::Transport).size() > 1;
}

engine::Routine SellTransportStage::GetSteps(TutorialLayer& layer) {
    // The list lays its cells out in this frame.
    co_yield engine::EndOfFrame{};
    layer.ShowBlackout();
    co_yield layer.ShowDialogAndWait(std::string(DialogName::CloseButton));
    layer.HideDialog();
    layer.HideBlackout();
    // The hand only shows the way: the player sells, or not, after the next tap.
    layer.ShowPointer("SellTransport");
    co_yield layer.WaitUserInteraction();
    layer.ReportStageFinished();
    layer.HideAll();
}

}  // namespace Tutorial
