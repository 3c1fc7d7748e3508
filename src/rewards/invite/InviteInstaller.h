#pragma once

#include <cstdint>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "rewards/invite/RewardInfo.h"

namespace InviteSystem {

// Friend invitations: the friends counted from mail letters, their tickets by milestones, the
// referrer's notice and the share of a link (the generator is a stub, so none is made).
class InviteInstaller final : public di::IInstaller {
public:
    // From the n-th friend on, tickets per friend.
    static std::vector<RewardInfo::Milestone> Rewards();

    void InstallBindings(di::Container& container) override;
};

}  // namespace InviteSystem
