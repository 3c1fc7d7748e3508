/*
 * Typed readers for the members of a JSON record. Each looks its member up through Find, directly
 * or by way of Array, which folds missing and null into one null pointer, and then checks the
 * type. Mismatches end in an exception that names the member.
 */
#include "online/server/WireJson.h"

#include <stdexcept>

#include "util/web/ReplyJson.h"

namespace SupportSystem::WireJson {

namespace {

const nlohmann::json* Find(const nlohmann::json& record, const char* name) {
    // On a value that is not an object, find gives end(), so each member would read as missing;
    // ExpectObject is what tells such a record from an empty one.
    auto found = record.find(name);
    if (found == record.end() || found->is_null()) {
        return nullptr;
    }
    // Points into the record, so it is valid only while the record lives unchanged.
    return &*found;
}

// Being noreturn, it lets Integer end in a call to it without a return value.
[[noreturn]] void Wrong(const char* name, const char* expected) {
    throw std::invalid_argument(std::string("\"") + name + "\" is not " + expected);
}

}  // namespace

void ExpectObject(const nlohmann::json& record, const char* what) {
    if (!record.is_object()) {
        throw std::invalid_argument(std::string(what) + " is not an object");
    }
}

std::optional<std::string> String(const nlohmann::json& record, const char* name) {
    const nlohmann::json* value = Find(record, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        Wrong(name, "a text");
    }
    return value->get<std::string>();
}

std::int64_t Integer(const nlohmann::json& record, const char* name, std::int64_t min, std::int64_t max) {
    const nlohmann::json* value = Find(record, name);
    if (value == nullptr) {
        return 0;
    }
    // An unconvertible value and one outside the limits fail alike. With limits 0 to 10, both 11
    // and an object reach Wrong, while 10 is accepted.
    const std::optional<std::int64_t> number = ProjectUtils::ReplyJson::ToInteger<std::int64_t>(*value);
    if (number && *number >= min && *number <= max) {
        return *number;
    }
    Wrong(name, "an integer in range");
}

std::optional<std::vector<std::optional<std::string>>> Strings(const nlohmann::json& record,
                                                               const char* name) {
    // Array has already thrown for a value of another type, so null here means just missing or
    // null.
    const nlohmann::json* value = Array(record, name);
    if (value == nullptr) {
        return std::nullopt;
    }
    std::vector<std::optional<std::string>> result;
    result.reserve(value->size());
    for (const nlohmann::json& entry : *value) {
        if (entry.is_null()) {
            // A null entry keeps its place as an empty optional, so positions match the reply:
            // ["a", null, "b"] gives three entries.
            result.emplace_back();
        } else if (entry.is_string()) {
            result.emplace_back(entry.get<std::string>());
        } else {
            Wrong(name, "a list of texts");
        }
    }
    return result;
}

const nlohmann::json* Object(const nlohmann::json& record, const char* name) {
    const nlohmann::json* value = Find(record, name);
    // Null passes through untested, leaving the caller to decide what a missing member means.
    if (value != nullptr && !value->is_object()) {
        Wrong(name, "an object");
    }
    return value;
}

const nlohmann::json* Array(const nlohmann::json& record, const char* name) {
    const nlohmann::json* value = Find(record, name);
    if (value != nullptr && !value->is_array()) {
        Wrong(name, "a list");
    }
    return value;
}

}  // namespace SupportSystem::WireJson
