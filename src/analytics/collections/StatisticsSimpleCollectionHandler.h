/*
 * Declares the listener that reports simple collection items through the IReporter it is given.
 */
#pragma once

#include <memory>
#include <string_view>

#include "collections/houses/SimpleCollectionDispatcher.h"
#include "di/Deps.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// "collectible_house" with the house's name for each house bought, "Yacht" for the yacht.
class StatisticsSimpleCollectionHandler final : public GameCollection::ISimpleCollectionHandler {
public:
    static constexpr std::string_view HouseEvent = "collectible_house";
    // Parameter key for the item's name; the yacht event does not use it.
    static constexpr std::string_view HouseKey = "item_id";
    static constexpr std::string_view YachtEvent = "Yacht";

    using Inject = di::Deps<IReporter>;
    explicit StatisticsSimpleCollectionHandler(std::shared_ptr<IReporter> reporter);

    void OnCollected(const GameCollection::ISimpleItem& item) override;

private:
    // Never null once the constructor has returned, because the constructor throws on null. For
    // that reason the dependency is not an Optional.
    std::shared_ptr<IReporter> m_Reporter;
};

}  // namespace Statistics
