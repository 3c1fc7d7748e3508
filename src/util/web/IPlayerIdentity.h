#pragma once

#include <string>

namespace ProjectUtils {

// The player's user id, as the online services know it; declared here because the support mail
// needs it and the online services stand on these utilities. Empty until the player is known.
class IPlayerIdentity {
public:
    virtual ~IPlayerIdentity() = default;
    virtual std::string GetUserID() const = 0;
};

}  // namespace ProjectUtils
