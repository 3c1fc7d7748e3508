#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SupportSystem::WireJson {

// Reading the members of a game-server reply: missing or null gives the default; a value of
// another type throws std::invalid_argument, which fails the reply as unparsable.
std::optional<std::string> String(const nlohmann::json& record, const char* name);
std::int64_t Integer(const nlohmann::json& record, const char* name, std::int64_t min, std::int64_t max);
// An absent array is none; entries that are null stay none.
std::optional<std::vector<std::optional<std::string>>> Strings(const nlohmann::json& record,
                                                               const char* name);
// The member when it is an object or an array as asked; none when missing or null.
const nlohmann::json* Object(const nlohmann::json& record, const char* name);
const nlohmann::json* Array(const nlohmann::json& record, const char* name);
void ExpectObject(const nlohmann::json& record, const char* what);

}  // namespace SupportSystem::WireJson
