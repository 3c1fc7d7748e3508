/*
 * Converts between one status string and what it stands for: a linked service or a guest flag.
 * Three values are reserved, and other non-empty text is taken as a service name.
 */
#include "online/server/PlayerState.h"

namespace SupportSystem {

bool PlayerState::IsSpecialStatus(std::string_view status) {
    return status == AuthenticationStatusGuestUser || status == AuthenticationStatusNone ||
           status == AuthenticationStatusUnknown;
}

PlayerState PlayerState::FromGuestFlag(bool isGuest) {
    PlayerState state;
    state.AuthenticationStatus =
        std::string(isGuest ? AuthenticationStatusGuestUser : AuthenticationStatusNone);
    return state;
}

std::optional<std::string> PlayerState::GetAuthenticationService() const {
    if (AuthenticationStatus.empty() || IsSpecialStatus(AuthenticationStatus)) {
        return std::nullopt;
    }
    return AuthenticationStatus;
}

std::optional<bool> PlayerState::IsGuestUser() const {
    // No answer lets PlayerInfo::Set keep its flag; an empty status or a service name gives false.
    if (AuthenticationStatus == AuthenticationStatusUnknown) {
        return std::nullopt;
    }
    return AuthenticationStatus == AuthenticationStatusGuestUser;
}

}  // namespace SupportSystem
