#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "rewards/mail/ILettersHandler.h"
#include "rewards/mail/IRewardHolder.h"
#include "rewards/model/IReward.h"

namespace SupportSystem {

// The rewards of letters, waiting in their holders (coins, stars, tickets, store items) until the
// player claims them all at once. The dialog, the task and the save handler share the one
// instance.
class RewardHolder final : public ILettersHandler {
public:
    explicit RewardHolder(std::vector<std::shared_ptr<IRewardHolder>> holders);

    bool HasReward() const;
    // Every holder's rewards merged, in holder order.
    RewardSystem::RewardPtr GetReward() const;
    void Reset();
    void OnLetter(const Letter& letter) override;
    void Save(SupportMailState& state) const;
    void Reset(const SupportMailState& state);

    // The first holder whose key is exactly the given one.
    IRewardHolder* FindHolder(std::string_view key) const;

private:
    std::vector<std::shared_ptr<IRewardHolder>> m_Holders;
};

}  // namespace SupportSystem
