#pragma once

#include <memory>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "frame/game/GameState.h"

namespace GameCollection {

// Whether a collected car may be sold: never in hard mode, never a free car, and only while
// selling is switched on.
class SellStatusManager {
public:
    SellStatusManager(std::shared_ptr<const CarsCollection> collection,
                      std::shared_ptr<const ProjectUtils::GameState> gameState, bool collectionCanBeSold);

    // False for a name the table lacks.
    bool IsFree(std::string_view name) const;
    bool InHardMode() const;
    bool CouldNotBeSold(std::string_view name) const { return InHardMode() || IsFree(name); }
    bool CouldBeSold(std::string_view name) const { return !CouldNotBeSold(name) && m_CollectionCanBeSold; }

private:
    std::shared_ptr<const CarsCollection> m_Collection;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    bool m_CollectionCanBeSold;
};

}  // namespace GameCollection
