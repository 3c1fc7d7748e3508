#pragma once

#include <optional>
#include <string>

namespace ProjectUtils {

// What a sender was asked for last: the address and the JSON body, if any.
struct WebRequest {
    std::string Url;
    std::optional<std::string> Json;
};

}  // namespace ProjectUtils
