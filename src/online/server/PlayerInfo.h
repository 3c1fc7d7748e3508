#pragma once

#include <optional>
#include <string>

#include "online/server/PlayerState.h"
#include "platform/DeviceInfo.h"
#include "util/web/IPlayerIdentity.h"

namespace SupportSystem {

// The player's identity: the user id made on the first start and kept in the save, and what the
// game server's record says. Main thread.
class PlayerInfo final : public ProjectUtils::IPlayerIdentity {
public:
    explicit PlayerInfo(platform::RandomSource random = platform::SystemRandomSource());

    std::string UserID;
    std::string PlayerID;
    std::string ServiceID;
    std::optional<std::string> AuthenticationService;
    bool IsGuestUser = false;
    bool IsConnected = false;

    std::string GetUserID() const override { return UserID; }

    // The server's record: connected. A record without a user id keeps the local one, so the
    // player's mail and invitations stay theirs.
    void Connect(const PlayerState& state);
    // The saved identity: not connected; a new user id when there is still none.
    void Reset(const PlayerState& state);
    void SetAsGuestUser();

    bool HasPlayerID() const { return !PlayerID.empty(); }
    bool IsAuthenticated() const { return AuthenticationService.has_value(); }
    bool ShouldAskForAuthentication() const { return IsConnected && !AuthenticationService && !IsGuestUser; }
    PlayerState ToState() const;

    // A random GUID, 36 characters, lower case.
    std::string GenerateUserID() const;
    // Empty, with the same source of ids.
    PlayerInfo Clone() const { return PlayerInfo(m_Random); }

    static bool IsValidUserID(const std::string& userID) { return !userID.empty(); }

private:
    void Set(const PlayerState& state, const std::string& userID);

    platform::RandomSource m_Random;
};

}  // namespace SupportSystem
