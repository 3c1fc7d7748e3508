#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rewards/model/IReward.h"
#include "rewards/texts/IRewardFormatter.h"

namespace RewardSystem {

// Every reward text of the game: the first formatter of the chain that accepts the reward in the
// asked style prints it, else the text is empty. A bundle of one part prints as that part; any
// other bundle prints one line per part, each behind the list marker and ending in a line feed.
class RewardFormatter {
public:
    explicit RewardFormatter(std::string listMarker = {}) : m_ListMarker(std::move(listMarker)) {}

    void AddFormatter(std::shared_ptr<const IRewardFormatter> formatter);
    std::string Print(const IReward& reward, std::string_view style = {}) const;
    std::string Print(const RewardPtr& reward, std::string_view style = {}) const;

private:
    std::string PrintOne(const IReward& reward, std::string_view style) const;

    std::vector<std::shared_ptr<const IRewardFormatter>> m_Formatters;
    std::string m_ListMarker;
};

}  // namespace RewardSystem
