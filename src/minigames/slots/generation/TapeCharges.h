#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace SlotsIntegration {

// The remaining charges of a tape group by outcome name, in the group's order. Stored as one
// object, {"x0": 71, "x3": 17, ...}, its members in that order.
struct TapeCharges {
    std::vector<std::pair<std::string, std::uint32_t>> Entries;

    // 0 for a name it does not hold.
    std::uint32_t Get(std::string_view name) const {
        for (const auto& [entry, charges] : Entries) {
            if (entry == name) {
                return charges;
            }
        }
        return 0;
    }

    friend bool operator==(const TapeCharges&, const TapeCharges&) = default;
};

template <class BasicJsonType>
void to_json(BasicJsonType& json, const TapeCharges& charges) {
    json = BasicJsonType::object();
    for (const auto& [name, count] : charges.Entries) {
        json[name] = count;
    }
}

// A count that is not a whole number of at least 0 makes the record unreadable; a count beyond
// the range is cut to its top, and the tape caps it at the outcome's maximum anyway.
template <class BasicJsonType>
void from_json(const BasicJsonType& json, TapeCharges& charges) {
    if (!json.is_object()) {
        throw std::invalid_argument("tape charges are an object");
    }
    charges.Entries.clear();
    for (auto it = json.begin(); it != json.end(); ++it) {
        const auto& value = it.value();
        std::uint64_t count = 0;
        if (value.is_number_unsigned()) {
            count = value.template get<std::uint64_t>();
        } else if (value.is_number_integer() && value.template get<std::int64_t>() >= 0) {
            count = static_cast<std::uint64_t>(value.template get<std::int64_t>());
        } else {
            throw std::invalid_argument("a tape charge is a whole number of at least 0");
        }
        constexpr std::uint64_t Max = std::numeric_limits<std::uint32_t>::max();
        charges.Entries.emplace_back(it.key(), static_cast<std::uint32_t>(count < Max ? count : Max));
    }
}

}  // namespace SlotsIntegration
