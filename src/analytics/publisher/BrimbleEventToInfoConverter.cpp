/*
 * Flattens live events into their stored form, one record per event in the same order, with each
 * property map becoming a list.
 */
#include "analytics/publisher/BrimbleEventToInfoConverter.h"

namespace Common::BrimbleAnalytics {

std::vector<BrimbleEventInfo> BrimbleEventToInfoConverter::Convert(const std::vector<BrimbleEvent>& events) {
    std::vector<BrimbleEventInfo> infos;
    infos.reserve(events.size());
    for (const auto& event : events) {
        infos.push_back(Convert(event));
    }
    return infos;
}

BrimbleEventInfo BrimbleEventToInfoConverter::Convert(const BrimbleEvent& event) {
    // Positional: required comes before custom here, as BrimbleEventInfo declares them, not as
    // BrimbleEvent does.
    return {event.Key, AddProperties(event.RequiredProperties), AddProperties(event.CustomProperties),
            AddProperties(event.UserProperties)};
}

std::vector<BrimblePropertyInfo> BrimbleEventToInfoConverter::AddProperties(
    const BrimbleProperties& properties) {
    std::vector<BrimblePropertyInfo> infos;
    infos.reserve(properties.size());
    for (const auto& [key, value] : properties) {
        // A missing value keeps its entry, so the key survives storage.
        infos.push_back({key, value});
    }
    return infos;
}

}  // namespace Common::BrimbleAnalytics
