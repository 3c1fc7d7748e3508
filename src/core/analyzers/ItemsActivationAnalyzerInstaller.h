#pragma once

#include <memory>

#include "core/analyzers/InventoryItemsActivationAnalyzer.h"
#include "core/analyzers/ItemsActivationAnalyzer.h"
#include "di/Container.h"

namespace GameCore {

// The warning asked before an item is taken: the analyzer and its kinds in the order inventory,
// education, welfare services, collections. Needs the low-balance detector, the inventory and
// education catalogues, the held items and IExperience.
class ItemsActivationAnalyzerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // With the refund that replacing an item really gives: the inventory factory's.
    static std::shared_ptr<GameView::InventoryItemsActivationAnalyzer> CreateInventoryItemsActivationAnalyzer(
        di::Container& context);
};

}  // namespace GameCore
