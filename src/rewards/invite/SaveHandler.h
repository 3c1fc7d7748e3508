#pragma once

#include <memory>
#include <string_view>

#include "frame/save/ISaveHandler.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/ReferrerInfo.h"

namespace InviteSystem {

// "Invitations": the friends counted, how many are rewarded, and the referrer. A new life keeps
// all of it.
class SaveHandler final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Invitations";

    SaveHandler(std::shared_ptr<InvitesManager> invites, std::shared_ptr<ReferrerInfo> referrer);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings&) override {}
    bool CanLoad(const SaveSystem::IReadValueContainer& container) const override;

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<ReferrerInfo> m_ReferrerInfo;
};

}  // namespace InviteSystem
