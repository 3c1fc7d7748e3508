/*
 * Declares the plain records a message is sent as, nested as message, event and property, with
 * their JSON writers.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Common::BrimbleAnalytics {

struct BrimblePropertyDto {
    // Text for every kind of value, so the receiver cannot tell the number 5 from the text "5".
    std::string Key;
    std::string Value;
};

struct BrimbleEventDto {
    std::string Key;
    std::vector<BrimblePropertyDto> RequiredProperties;
    std::vector<BrimblePropertyDto> CustomProperties;
    std::vector<BrimblePropertyDto> UserProperties;
};

// The sent form of a message: every value as text.
struct BrimbleMessageDto {
    std::vector<BrimbleEventDto> Events;
    std::int32_t Hash = 0;
};

// There is no from_json: these records are written, not read back.
void to_json(nlohmann::ordered_json& json, const BrimblePropertyDto& dto);
void to_json(nlohmann::ordered_json& json, const BrimbleEventDto& dto);
void to_json(nlohmann::ordered_json& json, const BrimbleMessageDto& dto);

}  // namespace Common::BrimbleAnalytics
