/*
 * Spreads the contents of a letter over the holders and merges what they hold into one reward.
 * OnLetter finds the holder by key, both for reward entries and for store items; a key that no
 * holder has is skipped. GetReward leaves the amounts in place, so a claim needs Reset after it,
 * or the same rewards would be granted again.
 */
#include "rewards/mail/RewardHolder.h"

#include "rewards/model/RewardPacker.h"

namespace SupportSystem {

RewardHolder::RewardHolder(std::vector<std::shared_ptr<IRewardHolder>> holders)
    : m_Holders(std::move(holders)) {}

bool RewardHolder::HasReward() const {
    for (const auto& holder : m_Holders) {
        if (holder->HasReward()) {
            return true;
        }
    }
    return false;
}

RewardSystem::RewardPtr RewardHolder::GetReward() const {
    RewardSystem::RewardPacker packer;
    for (const auto& holder : m_Holders) {
        // The coins, stars and tickets holders return a reward even at zero, so this check keeps
        // empty rewards away from the packer.
        if (holder->HasReward()) {
            for (const RewardSystem::RewardPtr& reward : holder->GetRewards()) {
                packer.Add(reward);
            }
        }
    }
    return packer.Get();
}

void RewardHolder::Reset() {
    for (const auto& holder : m_Holders) {
        holder->Reset();
    }
}

// The match is exact, upper and lower case included, and the first holder wins if two share a key.
// The pointer is borrowed: m_Holders keeps the ownership.
IRewardHolder* RewardHolder::FindHolder(std::string_view key) const {
    for (const auto& holder : m_Holders) {
        if (holder->Key() == key) {
            return holder.get();
        }
    }
    return nullptr;
}

void RewardHolder::OnLetter(const Letter& letter) {
    if (letter.Rewards && letter.Rewards->Rewards) {
        for (const Letter::Reward& entry : *letter.Rewards->Rewards) {
            if (!entry.Key || !entry.Count) {
                continue;
            }
            if (IRewardHolder* holder = FindHolder(*entry.Key)) {
                std::vector<std::string> values;
                // Null amounts are dropped here, so the holders get plain text.
                for (const auto& value : *entry.Count) {
                    if (value) {
                        values.push_back(*value);
                    }
                }
                holder->Add(values);
            }
        }
    }
    if (letter.Items) {
        for (const Letter::Item& item : *letter.Items) {
            if (!item.Collection || !item.ItemId) {
                continue;
            }
            if (IRewardHolder* holder = FindHolder(*item.Collection)) {
                holder->Add(*item.ItemId, item.Amount.value_or(""));
            }
        }
    }
}

void RewardHolder::Save(SupportMailState& state) const {
    for (const auto& holder : m_Holders) {
        holder->Save(state);
    }
}

void RewardHolder::Reset(const SupportMailState& state) {
    for (const auto& holder : m_Holders) {
        holder->Reset(state);
    }
}

}  // namespace SupportSystem
