#pragma once

#include "core/items/IItemsProcessor.h"

namespace GameCore {

// A hook run for the items of every category, after the category's own steps.
class IDefaultItemsProcessor : public IItemsProcessor {};

}  // namespace GameCore
