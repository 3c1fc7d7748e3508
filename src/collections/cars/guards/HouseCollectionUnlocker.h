#pragma once

#include <memory>

#include "collections/cars/guards/CollectionGuard.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/ICollectionHandler.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCollection {

// Opens the houses once every upgraded car is collected, tested after each collect and each
// load; it never closes them.
class HouseCollectionUnlocker final : public ICollectionHandler, public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<CarsCollection, CollectionGuard>;
    HouseCollectionUnlocker(std::shared_ptr<const CarsCollection> collection,
                            std::shared_ptr<CollectionGuard> guard);

    void OnCollected(const ItemPtr& item, Source source) override { Check(); }
    void OnSold(const ItemPtr& item) override {}
    void OnLoaded() override { Check(); }
    void OnRestarted() override {}

private:
    void Check();

    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<CollectionGuard> m_Guard;
};

}  // namespace GameCollection
