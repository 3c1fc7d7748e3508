#pragma once

#include <string>

#include "core/items/IItemsProcessor.h"

namespace GameCore {

// A hook of one category, run after the core steps of that category.
class ICategoryItemsProcessor : public IItemsProcessor {
public:
    virtual const std::string& Category() const = 0;
};

}  // namespace GameCore
