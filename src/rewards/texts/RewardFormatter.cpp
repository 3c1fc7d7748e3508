/*
 * Walks the chain of formatters for a single reward, and splits a bundle into lines that each go
 * through the same chain.
 */
#include "rewards/texts/RewardFormatter.h"

#include "rewards/model/BundleReward.h"
#include "rewards/texts/Style.h"
#include "values/Assert.h"

namespace RewardSystem {

void RewardFormatter::AddFormatter(std::shared_ptr<const IRewardFormatter> formatter) {
    DebugUtils::Assert::IsNotNull(formatter);
    // The check stays beside the assert so that a null never enters the chain, where PrintOne
    // dereferences each entry.
    if (formatter) {
        m_Formatters.push_back(std::move(formatter));
    }
}

std::string RewardFormatter::Print(const RewardPtr& reward, std::string_view style) const {
    DebugUtils::Assert::IsNotNull(reward);
    return reward ? Print(*reward, style) : std::string();
}

std::string RewardFormatter::Print(const IReward& reward, std::string_view style) const {
    const auto* bundle = RewardAs<BundleReward>(reward);
    if (bundle == nullptr) {
        return PrintOne(reward, style);
    }
    if (bundle->Count() == 1) {
        return PrintOne(*bundle->GetReward(0), style);
    }
    // Parts get the Bundle style only if the caller asked for none; a bundle printed in Store
    // lists its parts in Store style.
    const std::string_view lineStyle = style.empty() ? Style::Bundle : style;
    std::string text;
    for (const RewardPtr& part : *bundle) {
        // PrintOne doesn't split bundles, so a nested bundle gives an empty line unless a
        // formatter accepts it.
        std::string line = PrintOne(*part, lineStyle);
        // A text that already begins with the marker doesn't get a second one. An empty marker
        // always matches, so nothing is added.
        if (!line.starts_with(m_ListMarker)) {
            text += m_ListMarker;
        }
        text += line;
        text += '\n';
    }
    return text;
}

std::string RewardFormatter::PrintOne(const IReward& reward, std::string_view style) const {
    for (const auto& formatter : m_Formatters) {
        if (formatter->Accept(reward, style)) {
            return formatter->Print(reward, style);
        }
    }
    return {};
}

}  // namespace RewardSystem
