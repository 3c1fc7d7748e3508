/*
 * Declares the stateless step from a live message to its sent form, in which property values lose
 * their types.
 */
#pragma once

#include <vector>

#include "analytics/publisher/BrimbleMessage.h"
#include "analytics/publisher/BrimbleMessageDto.h"

namespace Common::BrimbleAnalytics {

class BrimbleMessageToDtoConverter {
public:
    static BrimbleMessageDto Convert(const BrimbleMessage& message);
    static std::vector<BrimblePropertyDto> AddProperties(const BrimbleProperties& properties);
};

}  // namespace Common::BrimbleAnalytics
