#pragma once

#include <string>

namespace GameCollection {

// What cars, houses and the yacht share: a name and whether the player holds it.
class ICollectionItem {
public:
    virtual ~ICollectionItem() = default;
    virtual const std::string& Name() const = 0;
    virtual bool IsCollected() const = 0;
};

}  // namespace GameCollection
