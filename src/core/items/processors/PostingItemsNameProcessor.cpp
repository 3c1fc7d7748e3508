/*
 * Wraps another name processor and posts an update once the wrapped call has returned.
 */
#include "core/items/processors/PostingItemsNameProcessor.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/items/IItemsNameProcessor.h"
#include "frame/UpdateDispatcher.h"
#include "values/Assert.h"

namespace GameCore {

PostingItemsNameProcessor::PostingItemsNameProcessor(
    std::shared_ptr<IItemsNameProcessor> inner,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Inner(std::move(inner)), m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Inner.get());
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher.get());
}

void PostingItemsNameProcessor::Activate(std::string_view itemName) {
    m_Inner->Activate(itemName);
    // Posting comes last so that whoever reacts to it finds the item already taken. It also
    // happens when the inner processor ignored the name, but not when it throws.
    m_UpdateDispatcher->Post();
}

void PostingItemsNameProcessor::Deactivate(std::string_view itemName) {
    m_Inner->Deactivate(itemName);
    m_UpdateDispatcher->Post();
}

}  // namespace GameCore
