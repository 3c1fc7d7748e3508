#pragma once

#include <string>

#include "core/items/IInventoryItem.h"

namespace GameCore {

// Belongs to a section of its category (jobs: "Main", "Additional", ...).
class ISectionInventoryItem : public virtual IInventoryItem {
public:
    virtual const std::string& Section() const = 0;
};

}  // namespace GameCore
