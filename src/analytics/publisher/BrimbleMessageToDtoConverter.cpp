/*
 * Builds the sent form of a message, turning each property value into text.
 */
#include "analytics/publisher/BrimbleMessageToDtoConverter.h"

namespace Common::BrimbleAnalytics {

BrimbleMessageDto BrimbleMessageToDtoConverter::Convert(const BrimbleMessage& message) {
    BrimbleMessageDto dto;
    // Taken from the message, because the texts below may be cut and would not give the same
    // number.
    dto.Hash = message.Hash;
    dto.Events.reserve(message.Messages.size());
    for (const auto& event : message.Messages) {
        dto.Events.push_back({event.Key, AddProperties(event.RequiredProperties),
                              AddProperties(event.CustomProperties), AddProperties(event.UserProperties)});
    }
    return dto;
}

std::vector<BrimblePropertyDto> BrimbleMessageToDtoConverter::AddProperties(
    const BrimbleProperties& properties) {
    std::vector<BrimblePropertyDto> dtos;
    dtos.reserve(properties.size());
    for (const auto& [key, value] : properties) {
        // A missing value is sent as the text "null", not left out.
        dtos.push_back({key, ValueToText(value)});
    }
    return dtos;
}

}  // namespace Common::BrimbleAnalytics
