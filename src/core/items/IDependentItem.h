/*
 * Lets an item state the category levels it needs, one Dependency for each.
 */
#pragma once

#include <vector>

#include "core/items/Dependency.h"
#include "core/items/IItem.h"

namespace GameCore {

class IDependentItem : public virtual IItem {
public:
    virtual std::vector<Dependency> GetDependencies() const = 0;
};

}  // namespace GameCore
