#pragma once

#include "collections/cars/guards/ISimpleCollection.h"

namespace GameCollection {

// Whether the houses show before any of them is bought; the yacht never does.
class HouseCollectionShowGuard final : public IShowGuard {
public:
    explicit HouseCollectionShowGuard(bool shouldBeShown) : m_HousesCollectionShouldBeShown(shouldBeShown) {}

    bool IsShouldBeShown(SimpleItemCategory category) const override {
        return category == SimpleItemCategory::House && m_HousesCollectionShouldBeShown;
    }
    void SetShowPossibility(SimpleItemCategory category, bool canBeShown) override {
        if (category == SimpleItemCategory::House) {
            m_HousesCollectionShouldBeShown = canBeShown;
        }
    }

private:
    bool m_HousesCollectionShouldBeShown;
};

}  // namespace GameCollection
