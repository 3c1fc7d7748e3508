/*
 * Moves the mail's state between three live objects and one save record. Saving gathers the
 * identity, the read letters and the waiting rewards into a SupportMailState, and loading hands
 * the same parts back to the same objects, so a field added in one direction needs its counterpart
 * in the other.
 */
#include "rewards/mail/SaveHandler.h"

#include <string>

#include "rewards/mail/SupportMailState.h"
#include "values/Assert.h"

namespace SupportSystem {

SaveHandler::SaveHandler(std::shared_ptr<LettersReader> lettersReader,
                         std::shared_ptr<RewardHolder> rewardHolder, std::shared_ptr<PlayerInfo> playerInfo)
    : m_LettersReader(std::move(lettersReader)),
      m_RewardHolder(std::move(rewardHolder)),
      m_PlayerInfo(std::move(playerInfo)) {
    DebugUtils::Assert::IsNotNull(m_LettersReader);
    DebugUtils::Assert::IsNotNull(m_RewardHolder);
    DebugUtils::Assert::IsNotNull(m_PlayerInfo);
}

void SaveHandler::Save(SaveSystem::IWriteValueContainer& container) {
    container.SetValue(std::string(MinSupportedVersionKey), std::string(MinSupportedVersion));
    SupportMailState state;
    const PlayerState player = m_PlayerInfo->ToState();
    state.UserID = player.UserID;
    state.PlayerID = player.PlayerID;
    state.ServiceID = player.ServiceID;
    state.AuthenticationStatus = player.AuthenticationStatus;
    state.ReadLettersIDs = m_LettersReader->GetAllReadLetters();
    // The holder writes its own fields into the state, so this has to come before the state is
    // moved into the container.
    m_RewardHolder->Save(state);
    container.SetValue(std::string(SaveKey), std::move(state));
}

void SaveHandler::Load(const SaveSystem::IReadValueContainer& container) {
    SupportMailState state = container.GetValue<SupportMailState>(SaveKey);
    if (state.UserID.empty()) {
        // Fills in the identifier from the older record before PlayerInfo is reset from the state
        // below; done later, the player would keep an empty one.
        state.UserID = container.GetValue<OldAnalyticsState>(OldSaveKey).UniqueUserID;
    }
    m_LettersReader->Reset(state.ReadLettersIDs);
    m_PlayerInfo->Reset(
        PlayerState{state.UserID, state.PlayerID, state.ServiceID, state.AuthenticationStatus});
    m_RewardHolder->Reset(state);
}

bool SaveHandler::CanLoad(const SaveSystem::IReadValueContainer& container) const {
    return container.CanRead<SupportMailState>(SaveKey);
}

}  // namespace SupportSystem
