/*
 * Prints a booster reward through a localized format, with Accept deciding beforehand whether
 * kind, style, booster and timed or unlimited state match. The two constructors set up one class
 * for two uses: an empty m_Booster accepts any booster, and an empty m_BoosterNameStyle names the
 * booster in the asked style.
 */
#include "rewards/texts/BoosterRewardFormatter.h"

#include "rewards/model/BoosterReward.h"
#include "values/Assert.h"

namespace RewardSystem {

BoosterRewardFormatter::BoosterRewardFormatter(std::string booster,
                                               std::shared_ptr<const BoostersGlossary> glossary,
                                               LocalizationUtils::LocalizedFormat format, bool isUnlimited,
                                               std::string style)
    : m_Glossary(std::move(glossary)),
      m_Format(std::move(format)),
      m_Booster(std::move(booster)),
      m_Style(std::move(style)),
      m_IsUnlimited(isUnlimited) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

BoosterRewardFormatter::BoosterRewardFormatter(std::shared_ptr<const BoostersGlossary> glossary,
                                               LocalizationUtils::LocalizedFormat format, bool isUnlimited,
                                               std::string style, std::string boosterNameStyle)
    : m_Glossary(std::move(glossary)),
      m_Format(std::move(format)),
      m_Style(std::move(style)),
      m_IsUnlimited(isUnlimited),
      m_BoosterNameStyle(std::move(boosterNameStyle)) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

bool BoosterRewardFormatter::Accept(const IReward& reward, std::string_view style) const {
    const auto* booster = RewardAs<BoosterReward>(reward);
    // An empty style or booster matches anything, but the unlimited flag has to be equal: a
    // formatter made with isUnlimited false refuses an unlimited reward, so each state needs its
    // own formatter.
    return booster != nullptr && (m_Style.empty() || m_Style == style) &&
           (m_Booster.empty() || m_Booster == booster->Booster()) && booster->IsUnlimited() == m_IsUnlimited;
}

// Checks only the reward's type and the glossary; style, booster and the unlimited flag are left
// to Accept, so ask that first.
std::string BoosterRewardFormatter::Print(const IReward& reward, std::string_view style) const {
    const auto* booster = RewardAs<BoosterReward>(reward);
    if (booster == nullptr || !m_Glossary) {
        return {};
    }
    const std::string_view nameStyle =
        m_BoosterNameStyle.empty() ? style : std::string_view(m_BoosterNameStyle);
    return m_Format.ToString({m_Glossary->GetName(booster->Booster(), nameStyle), booster->Duration()});
}

}  // namespace RewardSystem
