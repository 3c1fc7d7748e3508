#pragma once

namespace GameCollection {

enum class SimpleItemCategory { House = 0, Yacht = 1 };

// The houses and the yacht as the collection guards read them; implemented by the houses'
// collection. Without it nothing of theirs is collected.
class ISimpleCollection {
public:
    virtual ~ISimpleCollection() = default;
    virtual bool IsAnyCollected(SimpleItemCategory category) const = 0;
};

// Whether a collection of houses or the yacht is shown before any of it is collected.
class IShowGuard {
public:
    virtual ~IShowGuard() = default;
    virtual bool IsShouldBeShown(SimpleItemCategory category) const = 0;
    virtual void SetShowPossibility(SimpleItemCategory category, bool canBeShown) = 0;
};

}  // namespace GameCollection
