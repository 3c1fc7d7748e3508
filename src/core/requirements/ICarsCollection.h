#pragma once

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
