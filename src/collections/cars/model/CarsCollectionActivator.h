#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"

namespace GameCollection {

// The one way statuses change in play. Money is the caller's: a purchase pays before Collect,
// a sale is paid before Sell.
class CarsCollectionActivator {
public:
    using Inject =
        di::Deps<CarsCollection, CollectionDispatcher, di::Optional<ProjectUtils::UpdateDispatcher>>;

    CarsCollectionActivator(std::shared_ptr<CarsCollection> collection,
                            std::shared_ptr<CollectionDispatcher> dispatcher,
                            di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher);

    // A car already Collected is left alone; a Sold one is collected again.
    void Collect(std::string_view name, Source source);
    void Collect(const ItemPtr& item, Source source);
    // Only a Collected car.
    void Sell(std::string_view name);
    void Sell(const ItemPtr& item);

private:
    void Post();

    std::shared_ptr<CarsCollection> m_Collection;
    std::shared_ptr<CollectionDispatcher> m_Dispatcher;
    di::Optional<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCollection
