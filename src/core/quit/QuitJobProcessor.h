#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/items/IExperience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/queries/NextJobDetector.h"
#include "core/quit/IQuitJobHandler.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"

namespace GameCore {

// Quits the current job: the character falls back to the previous job (and the nearest main job
// before it when that one is additional) and steps down in food, accommodation, marital status
// and clothes where it holds more than the fallback needs and pays more for it. Transport and
// lovers are never touched.
class QuitJobProcessor {
public:
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, NextJobDetector, IItemsNameProcessor,
                            CoreItems::InventoryLibrary, IExperience, Inventory,
                            std::vector<std::shared_ptr<IQuitJobHandler>>>;

    QuitJobProcessor(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                     std::shared_ptr<const NextJobDetector> jobDetector,
                     std::shared_ptr<IItemsNameProcessor> itemsProcessor,
                     std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                     std::shared_ptr<IExperience> experience, std::shared_ptr<const Inventory> inventory,
                     std::vector<std::shared_ptr<IQuitJobHandler>> handlers);

    // Nothing happens, and no handler is told, while no job is held.
    void Quit();
    // The name is the current job's.
    bool CouldQuit(std::string_view itemName) const;

private:
    std::vector<CoreItems::JobItemPtr> GetFallbackJobs() const;
    void DowngradeItems(const std::vector<CoreItems::JobItemPtr>& fallbackJobs);
    ProjectUtils::BigNumber GetHeldPayment(std::string_view category) const;
    ProjectUtils::BigNumber GetCataloguePayment(std::string_view name) const;

    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<const NextJobDetector> m_JobDetector;
    std::shared_ptr<IItemsNameProcessor> m_ItemsProcessor;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<IExperience> m_Experience;
    std::shared_ptr<const Inventory> m_Inventory;
    std::vector<std::shared_ptr<IQuitJobHandler>> m_Handlers;
    // The inventory categories without transport and lovers.
    std::vector<std::string> m_InventoryCategories;
};

}  // namespace GameCore
