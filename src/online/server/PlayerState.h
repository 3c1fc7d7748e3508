#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace SupportSystem {

// What the save record and a server record say of the player's identity.
struct PlayerState {
    static constexpr std::string_view AuthenticationStatusGuestUser = "GuestUser";
    static constexpr std::string_view AuthenticationStatusNone = "None";
    static constexpr std::string_view AuthenticationStatusUnknown = "Unknown";

    std::string UserID;
    std::string PlayerID;
    std::string ServiceID;
    std::string AuthenticationStatus;

    static bool IsSpecialStatus(std::string_view status);
    // No ids; "GuestUser" for a guest, else "None".
    static PlayerState FromGuestFlag(bool isGuest);

    // The linked service's name; none when empty or a special status.
    std::optional<std::string> GetAuthenticationService() const;
    // No answer for "Unknown"; otherwise whether the status is "GuestUser".
    std::optional<bool> IsGuestUser() const;

    friend bool operator==(const PlayerState&, const PlayerState&) = default;
};

}  // namespace SupportSystem
