/*
 * Keeps one guard per tag and answers by tag or through handles into the table.
 */
#include "core/guards/Guard.h"

#include <memory>
#include <string_view>

#include "core/guards/IGuard.h"
#include "values/Assert.h"

namespace GameCore {

void Guard::Set(std::shared_ptr<const IGuard> guard) {
    DebugUtils::Assert::IsNotNull(guard);
    // A null guard has no tag to file it under, so the table stays as it was.
    if (!guard) {
        return;
    }
    m_Guards.insert_or_assign(guard->Tag(), std::move(guard));
}

bool Guard::IsAvailable(std::string_view tag) const {
    const auto it = m_Guards.find(tag);
    return it != m_Guards.end() && it->second != nullptr && it->second->IsAvailable();
}

GuardHandle Guard::Handle(std::string_view tag) const {
    auto it = m_Guards.find(tag);
    if (it == m_Guards.end()) {
        // The null entry gives the handle a place that a later Set fills.
        it = m_Guards.emplace(std::string(tag), nullptr).first;
    }
    return GuardHandle(&it->second);
}

}  // namespace GameCore
