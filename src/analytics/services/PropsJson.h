#pragma once

#include <nlohmann/json.hpp>

#include "frame/session/IUserPropsSource.h"

namespace Statistics {

// A parameter map as a JSON object in its key order; a decimal as a number.
nlohmann::ordered_json ToJson(const UserProps& props);
nlohmann::ordered_json ToJson(const UserPropValue& value);

}  // namespace Statistics
