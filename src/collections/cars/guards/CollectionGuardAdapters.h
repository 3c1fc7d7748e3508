/*
 * Wraps the collection guard as tagged guards, one for all collections together and one for a
 * single category. Neither adapter stores an answer: IsAvailable asks the shared guard each time,
 * so an unlock or a reset shows at the next call.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "collections/cars/guards/CollectionGuard.h"
#include "core/guards/IGuard.h"
#include "di/Deps.h"

namespace GameCollection {

// "Collection": any of the collections is open.
class CollectionGuardAdapter final : public GameCore::IGuard {
public:
    static constexpr std::string_view GuardTag = "Collection";
    using Inject = di::Deps<CollectionGuard>;
    explicit CollectionGuardAdapter(std::shared_ptr<const CollectionGuard> guard);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Guard->IsAnyCollectionUnlocked(); }

private:
    std::shared_ptr<const CollectionGuard> m_Guard;
    // An owned string, because Tag returns a reference to std::string, which the string_view
    // constant cannot supply.
    std::string m_Tag{GuardTag};
};

// "HouseCollection" and "YachtCollection": the collection of that category is open.
class SimpleCollectionGuardAdapter final : public GameCore::IGuard {
public:
    static constexpr std::string_view HouseTag = "HouseCollection";
    static constexpr std::string_view YachtTag = "YachtCollection";

    SimpleCollectionGuardAdapter(std::shared_ptr<const CollectionGuard> guard, SimpleItemCategory category);

    const std::string& Tag() const override { return m_Tag; }
    // For the house category this includes the stored unlock flag, so it can be true before any
    // house is collected.
    bool IsAvailable() const override { return m_Guard->IsSimpleCollectionUnlocked(m_Category); }

private:
    std::shared_ptr<const CollectionGuard> m_Guard;
    SimpleItemCategory m_Category;
    std::string m_Tag;
};

}  // namespace GameCollection
