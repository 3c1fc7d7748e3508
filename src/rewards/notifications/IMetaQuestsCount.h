#pragma once

#include <cstdint>

namespace PushNotifications {

// How many rocket quests the player has completed; the rocket game implements it. While nothing
// is bound there are none, and no rocket reminder is planned.
class IMetaQuestsCount {
public:
    virtual ~IMetaQuestsCount() = default;
    virtual std::uint32_t GetCompletedQuestsCount() const = 0;
};

}  // namespace PushNotifications
