/*
 * Turns the server's player record into the game's own state: plain ids, one linked account with
 * its provider name, and the decoded save.
 */
#include "online/server/ServerState.h"

#include "online/server/DataEncoder.h"

namespace SupportSystem {

namespace {

// An empty text counts as absent, so a blank account id falls through to the next provider.
bool Given(const std::optional<std::string>& text) {
    return text && !text->empty();
}

}  // namespace

ServerState ServerState::From(const UserData& data) {
    ServerState state;
    state.Player.UserID = data.UserId.value_or("");
    state.Player.PlayerID = data.PlayerId.value_or("");
    // The order decides when several accounts are linked: a record with both a Gmail and an Apple
    // id becomes "google", and the Apple id is not kept here.
    if (Given(data.Gmail)) {
        state.Player.ServiceID = *data.Gmail;
        state.Player.AuthenticationStatus = "google";
    } else if (Given(data.AppleId)) {
        state.Player.ServiceID = *data.AppleId;
        state.Player.AuthenticationStatus = "apple";
    } else if (Given(data.FbId)) {
        state.Player.ServiceID = *data.FbId;
        state.Player.AuthenticationStatus = "fb";
    } else {
        state.Player.AuthenticationStatus = std::string(PlayerState::AuthenticationStatusUnknown);
    }
    state.SavedGame = DataEncoder().Decode(data.Data);
    return state;
}

}  // namespace SupportSystem
