/*
 * Keeps the player's identity in step with the saved record and the server's. Connect and Reset
 * share Set and differ in the fallback user id and the connected flag, while ToState folds service
 * and guest flag back into one status.
 */
#include "online/server/PlayerInfo.h"

#include "values/Assert.h"

namespace SupportSystem {

PlayerInfo::PlayerInfo(platform::RandomSource random) : m_Random(std::move(random)) {}

void PlayerInfo::Set(const PlayerState& state, const std::string& userID) {
    PlayerID = state.PlayerID;
    // Connect passes the current id when the record has none, so a new one is generated only if
    // both are empty.
    UserID = userID.empty() ? GenerateUserID() : userID;
    AuthenticationService = state.GetAuthenticationService();
    ServiceID = state.ServiceID;
    // An "Unknown" status gives no answer and leaves the earlier flag as it was.
    if (std::optional<bool> guest = state.IsGuestUser()) {
        IsGuestUser = *guest;
    }
}

void PlayerInfo::Connect(const PlayerState& state) {
    Set(state, state.UserID.empty() ? UserID : state.UserID);
    IsConnected = true;
}

void PlayerInfo::Reset(const PlayerState& state) {
    Set(state, state.UserID);
    IsConnected = false;
}

void PlayerInfo::SetAsGuestUser() {
    DebugUtils::Assert::IsFalse(AuthenticationService.has_value());
    AuthenticationService.reset();
    IsGuestUser = true;
}

PlayerState PlayerInfo::ToState() const {
    PlayerState state{UserID, PlayerID, ServiceID, {}};
    // A linked service takes precedence over the guest flag.
    if (AuthenticationService) {
        state.AuthenticationStatus = *AuthenticationService;
    } else {
        state.AuthenticationStatus = std::string(IsGuestUser ? PlayerState::AuthenticationStatusGuestUser
                                                             : PlayerState::AuthenticationStatusNone);
    }
    return state;
}

std::string PlayerInfo::GenerateUserID() const {
    return platform::NewRandomUuid(m_Random);
}

}  // namespace SupportSystem
