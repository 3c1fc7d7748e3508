/*
 * Folds an event's key and custom properties into one 32-bit number, in map order, so reordering
 * the same properties can change the result.
 */
#include "analytics/publisher/BrimbleEvent.h"

namespace Common::BrimbleAnalytics {

std::int32_t BrimbleEvent::Hash() const {
    std::int32_t h = HashText(Key);
    for (const auto& [key, value] : CustomProperties) {
        h = HashHelper::Combine(h, HashText(key));
        if (!std::holds_alternative<std::monostate>(value)) {
            h = HashHelper::Combine(h, HashValue(value));
        }
    }
    return h;
}

}  // namespace Common::BrimbleAnalytics
