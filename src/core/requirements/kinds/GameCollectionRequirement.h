#pragma once

#include <memory>

#include "core/requirements/ICarsCollection.h"
#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

// A car of the cars collection is collected; never met while the game has no collection.
class GameCollectionRequirement final : public IRequirement {
public:
    GameCollectionRequirement(std::shared_ptr<const GameCollection::ICarsCollection> collection,
                              unsigned index);
    bool IsFullFilled() const override;
    unsigned Index() const { return m_Index; }

private:
    std::shared_ptr<const GameCollection::ICarsCollection> m_Collection;
    unsigned m_Index;
};

}  // namespace ItemsRequirements
