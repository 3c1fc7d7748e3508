#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/invite/InviteUserAction.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/invite/RewardInfo.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "util/localization/Localization.h"

namespace InviteSystem {

// One milestone row of the dialog "Invite": its range of friends, the tickets per friend, and a
// check once the range is done.
class InviteRewardInfoBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Text* CountLabel = nullptr;
    engine::widgets::Text* RewardLabel = nullptr;
    engine::GameObject* CheckIcon = nullptr;

    // "5", "1-5" or "31-...".
    static std::string RangeText(std::uint32_t min, std::uint32_t max, bool open);
    void SetReward(const RewardSystem::RewardPtr& reward);
    void SetInvitesCountRange(std::uint32_t min, std::uint32_t max, bool open);
    void SetCompleted(bool completed);
};

// The dialog "Invite": the friends counted so far and the milestones; its button shares an
// invitation and closes on success. Nothing in the game opens it.
class InviteDialogBehaviour final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<InviteDialogBehaviour> {
public:
    using Inject = di::Deps<InvitesManager, RewardInfo, InviteUserAction>;
    void Init(std::shared_ptr<InvitesManager> invites, std::shared_ptr<RewardInfo> rewardInfo,
              std::shared_ptr<InviteUserAction> action);

    engine::GameObject* ItemsPanel = nullptr;
    engine::widgets::Text* CountLabel = nullptr;
    GameView::DialogPresenterBehaviour* DialogPresenter = nullptr;

    void Start() override;
    void Invite();

private:
    std::shared_ptr<InvitesManager> m_InvitesManager;
    std::shared_ptr<RewardInfo> m_RewardInfo;
    std::shared_ptr<InviteUserAction> m_UserAction;
};

}  // namespace InviteSystem
