#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/NextJobDetector.h"
#include "shell/navigation/IToggleGroupController.h"

namespace GameView {

// The tab the partner layer opens on: partners (0) while the next job asks a higher partner
// level than held, else lovers (1) while it asks a higher lover level; otherwise the chained
// controller's answer.
class MaritalToggleGroupController final : public IToggleGroupController {
public:
    static constexpr std::string_view Tag = ItemsDefinition::ItemsCategory::Marital;

    MaritalToggleGroupController(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                                 std::shared_ptr<const GameCore::Inventory> inventory,
                                 std::shared_ptr<IToggleGroupController> chainedController);

    int GetActiveToggleIndex(const std::string& tag) override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<IToggleGroupController> m_ChainedController;
};

}  // namespace GameView
