#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "rewards/texts/BoostersGlossary.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedFormat.h"

namespace RewardSystem {

// A booster reward, timed or unlimited as set, of one booster or any: "{0}" its name from the
// glossary, "{1}" its duration.
class BoosterRewardFormatter final : public IRewardFormatter {
public:
    // Of one booster; its name follows the asked style.
    BoosterRewardFormatter(std::string booster, std::shared_ptr<const BoostersGlossary> glossary,
                           LocalizationUtils::LocalizedFormat format, bool isUnlimited = false,
                           std::string style = {});
    // Of any booster; the name in boosterNameStyle when one is given.
    BoosterRewardFormatter(std::shared_ptr<const BoostersGlossary> glossary,
                           LocalizationUtils::LocalizedFormat format, bool isUnlimited = false,
                           std::string style = {}, std::string boosterNameStyle = {});

    bool Accept(const IReward& reward, std::string_view style) const override;
    std::string Print(const IReward& reward, std::string_view style) const override;

private:
    std::shared_ptr<const BoostersGlossary> m_Glossary;
    LocalizationUtils::LocalizedFormat m_Format;
    std::string m_Booster;
    std::string m_Style;
    bool m_IsUnlimited;
    std::string m_BoosterNameStyle;
};

}  // namespace RewardSystem
