#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Whether a reply body is a JSON object whose "Status" is missing or exactly the integer 0: the
// only replies a time or a region may be taken from (4294967296 is no 0). Asked only of a body
// that gave an answer, so it was no deeper than a reply may be.
inline bool HasStatusZero(const std::string& body) {
    const nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        return false;
    }
    const auto status = reply.find("Status");
    if (status == reply.end()) {
        return true;
    }
    if (status->is_number_unsigned()) {
        return status->get<std::uint64_t>() == 0;
    }
    return status->is_number_integer() && status->get<std::int64_t>() == 0;
}
