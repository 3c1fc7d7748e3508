#pragma once

#include <memory>
#include <string_view>

#include "frame/save/ISaveHandler.h"
#include "online/server/PlayerInfo.h"
#include "rewards/mail/LettersReader.h"
#include "rewards/mail/RewardHolder.h"

namespace SupportSystem {

// "MinSupportedVersion" and the record "SupportMail": the identity, the letters handled and the
// waiting rewards. All of it survives a new life.
class SaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "SupportMail";
    static constexpr std::string_view OldSaveKey = "Analytics";
    static constexpr std::string_view MinSupportedVersionKey = "MinSupportedVersion";
    // The oldest version of the game that may load this save.
    static constexpr std::string_view MinSupportedVersion = "1.7.6";

    SaveHandler(std::shared_ptr<LettersReader> lettersReader, std::shared_ptr<RewardHolder> rewardHolder,
                std::shared_ptr<PlayerInfo> playerInfo);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}
    bool CanLoad(const SaveSystem::IReadValueContainer& container) const override;

    static bool IsValidUserID(const std::string& userID) { return !userID.empty(); }

private:
    std::shared_ptr<LettersReader> m_LettersReader;
    std::shared_ptr<RewardHolder> m_RewardHolder;
    std::shared_ptr<PlayerInfo> m_PlayerInfo;
};

}  // namespace SupportSystem
