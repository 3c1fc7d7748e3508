#pragma once

#include <any>
#include <functional>

#include <nlohmann/json.hpp>

#include "util/web/NoData.h"

namespace ProjectUtils {

// Turns the reply's "data" into the type the caller expects; may throw. An empty function stands
// for NoData. It runs on the transfer's thread, so it touches nothing but the data.
using WebDataConverter = std::function<std::any(const nlohmann::json& data)>;

template <class T>
WebDataConverter WebDataConverterFor() {
    if constexpr (std::is_same_v<T, NoData>) {
        return {};
    } else {
        return [](const nlohmann::json& data) { return std::any(data.template get<T>()); };
    }
}

}  // namespace ProjectUtils
