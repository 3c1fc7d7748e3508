#include "core/guards/Guard.h"

#include <memory>
#include <string_view>

#include "core/guards/IGuard.h"
#include "values/Assert.h"

namespace GameCore {

void Guard::Set(std::shared_ptr<const IGuard> guard) {
    DebugUtils::Assert::IsNotNull(guard);
    if (!guard) {
        return;
    }
    m_Guards.insert_or_assign(guard->Tag(), std::move(guard));
}

bool Guard::IsAvailable(std::string_view tag) const {
    const auto it = m_Guards.find(tag);
    return it != m_Guards.end() && it->second->IsAvailable();
}

}  // namespace GameCore
