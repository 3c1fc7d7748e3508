#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace SupportSystem {

// The server's player record: the payload of a load, a save and a log-in. Missing members read
// as their defaults; a member of the wrong type fails the reply.
struct UserData {
    std::optional<std::string> UserId;
    std::optional<std::string> UserName;
    std::optional<std::string> Data;
    std::optional<std::string> RestoreKey;
    std::optional<std::string> PlayerId;
    std::int32_t DataCompressed = 0;
    std::int32_t Session = 0;
    std::int64_t UpdatedAt = 0;
    std::optional<std::string> Mail;
    std::optional<std::string> Gmail;
    std::optional<std::string> FbId;
    std::optional<std::string> AppleId;

    static UserData Read(const nlohmann::json& json);
};

}  // namespace SupportSystem
