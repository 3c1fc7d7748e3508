/*
 * Declares a processor for items of the job category that acts on activation alone. Activate goes
 * from the item's name through the resolver to a car, then through the collection to its index,
 * and ends at the dialog manager.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CollectionRequirementsResolver.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/tasks/TaskDialogManager.h"

namespace GameCollection {

// Taking a job whose next job needs a car the player lacks queues a notice; the first two cars
// never raise it.
class BuyStatusNotificator final : public GameCore::ICategoryItemsProcessor {
public:
    static constexpr std::string_view DialogName = "CarsCollectionNotification";

    using Inject =
        di::Deps<CollectionRequirementsResolver, di::Optional<GameTasks::TaskDialogManager>, CarsCollection>;
    BuyStatusNotificator(std::shared_ptr<const CollectionRequirementsResolver> resolver,
                         di::Optional<GameTasks::TaskDialogManager> dialogs,
                         std::shared_ptr<const CarsCollection> collection);

    const std::string& Category() const override { return m_Category; }
    // A null item is ignored.
    void Activate(const GameCore::ItemPtr& item) override;
    void Deactivate(const GameCore::ItemPtr&) override {}
    // Restoring a job raises no notice; only activating one does.
    void Restore(const GameCore::ItemPtr&) override {}

private:
    std::shared_ptr<const CollectionRequirementsResolver> m_Resolver;
    // May be empty, in which case Activate returns before asking the resolver.
    di::Optional<GameTasks::TaskDialogManager> m_Dialogs;
    std::shared_ptr<const CarsCollection> m_Collection;
    // Kept as a member because Category returns a reference, which must outlive the call.
    std::string m_Category;
};

}  // namespace GameCollection
