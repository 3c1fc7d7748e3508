/*
 * Turns stored events back into live ones: the list overload calls the single one, which rebuilds
 * each property map through AddProperties, so one duplicate key abandons the whole batch.
 */
#include "analytics/publisher/BrimbleEventFromInfoConverter.h"

#include <stdexcept>

namespace Common::BrimbleAnalytics {

std::vector<BrimbleEvent> BrimbleEventFromInfoConverter::Convert(const std::vector<BrimbleEventInfo>& infos) {
    std::vector<BrimbleEvent> events;
    events.reserve(infos.size());
    for (const auto& info : infos) {
        events.push_back(Convert(info));
    }
    return events;
}

BrimbleEvent BrimbleEventFromInfoConverter::Convert(const BrimbleEventInfo& info) {
    // BrimbleEvent declares custom before required properties, the reverse of BrimbleEventInfo;
    // this positional list follows that order, and a swap would still compile.
    return {info.Key, AddProperties(info.CustomProperties), AddProperties(info.RequiredProperties),
            AddProperties(info.UserProperties)};
}

BrimbleProperties BrimbleEventFromInfoConverter::AddProperties(
    const std::vector<BrimblePropertyInfo>& properties) {
    BrimbleProperties map;
    for (const auto& property : properties) {
        if (!map.Emplace(property.Key, property.Value).second) {
            throw std::invalid_argument("a property key is there twice: " + property.Key);
        }
    }
    return map;
}

}  // namespace Common::BrimbleAnalytics
