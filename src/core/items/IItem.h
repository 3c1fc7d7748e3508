#pragma once

#include <memory>
#include <string>

namespace GameCore {

// Capabilities of a live item. An item has the ones its class derives from; processors look
// for a capability with dynamic_cast and pass items without it unchanged. Items are
// short-lived and made again from their names, so code compares names, never objects.

class ITemporalItem;

class IItem {
public:
    virtual ~IItem() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& Category() const = 0;
    // The course capability, asked of every held item on each update: a cross cast through the
    // virtual bases costs more than the rest of the split.
    virtual const ITemporalItem* AsTemporal() const { return nullptr; }
};

using ItemPtr = std::shared_ptr<const IItem>;

}  // namespace GameCore
