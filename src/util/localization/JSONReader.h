#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

namespace LocalizationUtils {

// Localized JSON: an object with one member per language code. Gives the member of the first
// preferred language whose value is an object; an empty object when none is or the text does
// not parse.
class JSONReader {
public:
    static nlohmann::json Read(std::string_view text, std::span<const std::string> preferredLanguages);
};

}  // namespace LocalizationUtils
