#pragma once

#include <any>
#include <functional>

#include <nlohmann/json.hpp>

#include "frame/save/SaveJson.h"
#include "util/web/NoData.h"

namespace ProjectUtils {

// Turns the reply's "data" into the type the caller expects; may throw. An empty function stands
// for NoData. It runs on the transfer's thread, so it touches nothing but the data. Records convert
// by the save format's rules, so a number out of its field's range fails the reply rather than
// wrapping.
using WebDataConverter = std::function<std::any(const nlohmann::json& data)>;

template <class T>
WebDataConverter WebDataConverterFor() {
    if constexpr (std::is_same_v<T, NoData>) {
        return {};
    } else {
        return [](const nlohmann::json& data) {
            return std::any(SaveSystem::FromJson<T>(SaveSystem::Json(data)));
        };
    }
}

}  // namespace ProjectUtils
