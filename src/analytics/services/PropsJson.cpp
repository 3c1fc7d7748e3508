/*
 * Builds JSON from parameter maps one value at a time, keeping the map's order of keys.
 */
#include "analytics/services/PropsJson.h"

#include <type_traits>

namespace Statistics {

nlohmann::ordered_json ToJson(const UserPropValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::ordered_json {
            // The other types convert to JSON by themselves; a decimal goes through a double
            // first.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, Decimal>) {
                return v.ToDouble();
            } else {
                return v;
            }
        },
        value);
}

nlohmann::ordered_json ToJson(const UserProps& props) {
    // Made an object explicitly, so that an empty map gives {} and not null.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : props) {
        object[key] = ToJson(value);
    }
    return object;
}

}  // namespace Statistics
