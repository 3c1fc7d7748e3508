/*
 * Compares the levels the next job requires with those held in the inventory, going through the
 * categories of the tag's group in order, and answers with the index of the first shortfall. A
 * different tag, no next job and no shortfall all end at the chained controller.
 */
#include "shell/navigation/MaritalToggleGroupController.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

MaritalToggleGroupController::MaritalToggleGroupController(
    std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
    std::shared_ptr<const GameCore::Inventory> inventory,
    std::shared_ptr<IToggleGroupController> chainedController)
    : m_NextJobDetector(std::move(nextJobDetector)),
      m_Inventory(std::move(inventory)),
      m_ChainedController(std::move(chainedController)) {
    DebugUtils::Assert::IsNotNull(m_NextJobDetector);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

int MaritalToggleGroupController::GetActiveToggleIndex(const std::string& tag) {
    if (tag == Tag) {
        if (const CoreItems::JobItemPtr next = m_NextJobDetector->GetNextJob()) {
            using ItemsDefinition::ItemsCategory;
            const auto above = [&](std::string_view category) {
                // An equal level already meets the requirement. With partner 2 and lover 2
                // required and 2 and 1 held, tab 0 is passed over and tab 1 is returned.
                return next->Requirements.GetRequiredValue(category) >
                       m_Inventory->GetLevelInCategory(category);
            };
            // The first tab whose category the next job asks higher than held.
            const std::vector<std::string> tabs = ItemsCategory::GetGroup(Tag);
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                if (above(tabs[i])) {
                    return static_cast<int>(i);
                }
            }
        }
    }
    return AskChained(m_ChainedController, tag);
}

}  // namespace GameView
