/*
 * Fills the upgrade dialog in a single call from texts the caller has already formatted, and works
 * out the milestone counter from the level. Labels whose pattern can't be found come out empty.
 */
#include "economy/layer/UpgradePanel.h"

#include "economy/layer/BusinessFields.h"
#include "util/text/PluralNoun.h"

namespace BusinessSystem::UI {

// Counting starts at level 3, and a remainder of 0 is shown as a full 15: level 3 gives 1, level
// 17 gives 15 and level 18 gives 1 again. The early return also keeps the unsigned subtraction
// from wrapping at levels 0 and 1.
std::uint32_t UpgradePanel::MilestoneCount(std::uint32_t level) {
    if (level < 3) {
        return 0;
    }
    const std::uint32_t count = (level - 2) % MilestoneLength;
    return count == 0 ? MilestoneLength : count;
}

std::string UpgradePanel::Format(std::string_view key, const TextUtils::FormatArg& arg) const {
    if (!m_Localization) {
        return {};
    }
    return m_Localization->Format(key, {arg}).value_or(std::string());
}

void UpgradePanel::SetInfo(const std::string& businessName, std::uint32_t level,
                           const std::string& upgradeCost, const std::string& totalIncome,
                           const std::string& incomeGrowth, bool isEnoughCurrency) {
    SetLabel(CurrentIncome, Format(CurrentIncomeKey, TextUtils::FormatArg(totalIncome)));
    SetLabel(IncomeGrowth, Format(IncomeGrowthKey, TextUtils::FormatArg(incomeGrowth)));
    SetLabel(BuyCost, upgradeCost);
    SetLabel(GreyCost, upgradeCost);
    // The two buttons are opposites, so one shows when the other hides.
    ShowIf(BuyButton ? &BuyButton->GetGameObject() : nullptr, isEnoughCurrency);
    ShowIf(GreyButton ? &GreyButton->GetGameObject() : nullptr, !isEnoughCurrency);
    SetLabel(Level, Format(LevelKey, TextUtils::FormatArg(level)));
    m_Count = MilestoneCount(level);
    SetLabel(Counter, Format(UpgradesInfoKey, TextUtils::FormatArg(TextUtils::PluralNoun(m_Count))));
    if (CounterBar) {
        // Without the casts, integer division would leave the bar empty until the count reached
        // 15; a count of 6 fills 0.4.
        CounterBar->SetFillAmount(static_cast<float>(m_Count) / static_cast<float>(MilestoneLength));
    }
    SetLabel(CounterTarget, std::to_string(MilestoneLength));
    m_VideoItem = businessName;
}

}  // namespace BusinessSystem::UI
