#pragma once

#include <memory>
#include <string_view>

namespace ItemsRequirements {

// One live condition of taking an item: it reads the model every time it is asked.
class IRequirement {
public:
    virtual ~IRequirement() = default;
    virtual bool IsFullFilled() const = 0;
};

using RequirementPtr = std::shared_ptr<const IRequirement>;

}  // namespace ItemsRequirements

namespace GameCollection {

// The cars collection as the item requirements read it; implemented by the collections.
class ICarsCollection {
public:
    virtual ~ICarsCollection() = default;
    virtual unsigned TotalItemsCount() const = 0;
    // 0-based.
    virtual bool IsCollected(unsigned index) const = 0;
};

}  // namespace GameCollection
