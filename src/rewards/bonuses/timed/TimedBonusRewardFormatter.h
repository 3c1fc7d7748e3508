/*
 * Turns a stars or tickets reward into its plain number for one style chosen at construction.
 * Accept() settles both style and kind, and Print() counts on it having been asked first.
 */
#pragma once

#include <string>
#include <string_view>

#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/IRewardFormatter.h"

namespace TimedBonusSystem {

// Stars and tickets as a bare count in one style (the timed bonus dialog's labels).
class TimedBonusRewardFormatter final : public RewardSystem::IRewardFormatter {
public:
    explicit TimedBonusRewardFormatter(std::string style) : m_Style(std::move(style)) {}

    // Both must match: tickets in another style, or coins in this one, are refused.
    bool Accept(const RewardSystem::IReward& reward, std::string_view style) const override {
        return style == m_Style && (RewardSystem::RewardAs<RewardSystem::StarsReward>(reward) ||
                                    RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward));
    }
    // Ignores the style, so 5 tickets give "5" whatever is passed.
    std::string Print(const RewardSystem::IReward& reward, std::string_view) const override {
        if (const auto* stars = RewardSystem::RewardAs<RewardSystem::StarsReward>(reward)) {
            return std::to_string(stars->Count());
        }
        if (const auto* tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)) {
            return std::to_string(tickets->Count());
        }
        // Reached just for the kinds that Accept() refuses.
        return {};
    }

private:
    std::string m_Style;
};

}  // namespace TimedBonusSystem
