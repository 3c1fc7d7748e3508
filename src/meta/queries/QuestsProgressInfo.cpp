/*
 * Answers each question by walking the quests in the rocket record, or by finding one of them by
 * key. A quest counts as completed through HasBoughtGrade and as upgraded through IsUpgradedItem,
 * so the counts and the single-quest answers follow the same rules. Nothing is stored between
 * calls.
 */
#include "meta/queries/QuestsProgressInfo.h"

#include <algorithm>

namespace MetaGame {

namespace {

using Meta::RocketLogic::GradableItemData;
using Meta::RocketLogic::GradeData;

bool IsUpgradedItem(const GradableItemData& item) {
    // The size test comes first because begin() + 1 needs at least one element. A bought second or
    // third grade is enough, whether or not the first is bought; a quest with only its first grade
    // bought is not upgraded.
    return item.Grades.size() > 1 && std::any_of(item.Grades.begin() + 1, item.Grades.end(),
                                                 [](const GradeData& g) { return g.IsBought; });
}

}  // namespace

bool QuestsProgressInfo::IsSpacePortBuilt() const {
    return m_SpacePort->GetStatus() == SpacePortDialog::SpacePortStatus::Built;
}

std::uint32_t QuestsProgressInfo::GetCompletedQuestsCount() const {
    const auto& items = m_Data->GradableItems;
    return static_cast<std::uint32_t>(std::count_if(
        items.begin(), items.end(), [](const GradableItemData& i) { return i.HasBoughtGrade(); }));
}

bool QuestsProgressInfo::IsCompleted(std::string_view questId) const {
    const GradableItemData* item = m_Data->FindItem(questId);
    // An unknown quest is not completed, and the null test must come before the call.
    return item && item->HasBoughtGrade();
}

bool QuestsProgressInfo::IsAllQuestsCompleted() const {
    const auto& items = m_Data->GradableItems;
    // True for a record without quests, as all_of is on an empty range.
    return std::all_of(items.begin(), items.end(),
                       [](const GradableItemData& i) { return i.HasBoughtGrade(); });
}

std::uint32_t QuestsProgressInfo::GetUpgradedQuestsCount() const {
    const auto& items = m_Data->GradableItems;
    return static_cast<std::uint32_t>(std::count_if(items.begin(), items.end(), &IsUpgradedItem));
}

bool QuestsProgressInfo::IsUpgraded(std::string_view questId) const {
    const GradableItemData* item = m_Data->FindItem(questId);
    return item && IsUpgradedItem(*item);
}

std::uint32_t QuestsProgressInfo::GetSelectedUpgradedQuestsCount() const {
    const auto& items = m_Data->GradableItems;
    return static_cast<std::uint32_t>(
        std::count_if(items.begin(), items.end(), [](const GradableItemData& i) {
            // Looks at the selection, not at purchases: with grades Body1 and Body2, selecting
            // Body2 counts and selecting Body1 does not. The empty test guards front(), so a
            // selection in a quest without grades counts too.
            return !i.SelectedGrade.empty() && (i.Grades.empty() || i.SelectedGrade != i.Grades.front().Key);
        }));
}

bool QuestsProgressInfo::IsInCooldown() const {
    const auto& items = m_Data->GradableItems;
    return std::any_of(items.begin(), items.end(), [](const GradableItemData& i) {
        // Every grade is asked, not just the selected one, so a cooling grade counts after another
        // has been selected.
        return std::any_of(i.Grades.begin(), i.Grades.end(),
                           [](const GradeData& g) { return g.IsCooling(); });
    });
}

}  // namespace MetaGame
