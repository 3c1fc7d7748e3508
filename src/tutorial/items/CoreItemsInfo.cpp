#include "tutorial/items/CoreItemsInfo.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

CoreItemsInfo::CoreItemsInfo(std::shared_ptr<const GameCore::ItemsStateResolver> items)
    : m_Items(std::move(items)) {
    DebugUtils::Assert::IsNotNull(m_Items);
}

}  // namespace Tutorial
