#pragma once

#include <string>
#include <string_view>

#include "rewards/model/IReward.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/FormatArg.h"

namespace RewardSystem {

// A reward of kind T in one style (or any, with no style), printed through a format with one
// argument made from the reward.
template <class T>
class BaseRewardFormatter : public IRewardFormatter {
public:
    BaseRewardFormatter(LocalizationUtils::LocalizedFormat format, std::string style = {})
        : m_Format(std::move(format)), m_Style(std::move(style)) {}

    bool Accept(const IReward& reward, std::string_view style) const override {
        return RewardAs<T>(reward) != nullptr && (m_Style.empty() || m_Style == style);
    }
    std::string Print(const IReward& reward, std::string_view) const override {
        const T* typed = RewardAs<T>(reward);
        return typed ? m_Format.ToString({Argument(*typed)}) : std::string();
    }

protected:
    virtual TextUtils::FormatArg Argument(const T& reward) const = 0;

private:
    LocalizationUtils::LocalizedFormat m_Format;
    std::string m_Style;
};

}  // namespace RewardSystem
