/*
 * Writes a property as JSON and picks the variant type again on reading, from the JSON type alone.
 */
#include "analytics/publisher/BrimblePropertyInfo.h"

#include <stdexcept>

namespace Common::BrimbleAnalytics {

void to_json(nlohmann::ordered_json& json, const BrimblePropertyInfo& info) {
    json = nlohmann::ordered_json::object();
    json["key"] = info.Key;
    std::visit(
        [&json](const auto& value) {
            // Without a "value" field the reader below gives monostate again.
            if constexpr (!std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
                json["value"] = value;
            }
        },
        info.Value);
}

void from_json(const nlohmann::ordered_json& json, BrimblePropertyInfo& info) {
    info.Key = json.at("key").get<std::string>();
    // Cleared first, so a reused info does not keep an old value on the early return.
    info.Value = std::monostate{};
    const auto value = json.find("value");
    if (value == json.end() || value->is_null()) {
        return;
    }
    if (value->is_boolean()) {
        info.Value = value->get<bool>();
    } else if (value->is_number_unsigned()) {
        // This branch must come before is_number_integer, which is true for unsigned numbers too.
        const auto number = value->get<std::uint64_t>();
        // 9223372036854775808 is one above the int64 range and becomes a double, trading exact
        // digits for the right size.
        if (number > static_cast<std::uint64_t>(INT64_MAX)) {
            info.Value = static_cast<double>(number);
        } else {
            info.Value = static_cast<std::int64_t>(number);
        }
    } else if (value->is_number_integer()) {
        info.Value = value->get<std::int64_t>();
    } else if (value->is_number_float()) {
        info.Value = value->get<double>();
    } else if (value->is_string()) {
        info.Value = value->get<std::string>();
    } else {
        throw std::runtime_error("a property value is not a plain value");
    }
}

}  // namespace Common::BrimbleAnalytics
