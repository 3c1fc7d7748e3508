/*
 * Measures a job's progress as the months reported for it against the experience asked by the next
 * job of the library, and shortens the way by reporting more months.
 */
#include "ui/items/actions/speedup/JobSpeedUpInfo.h"

#include "values/Assert.h"

namespace ItemsView {

JobSpeedUpInfo::JobSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                               std::shared_ptr<const CoreItems::JobLibrary> library)
    : m_Experience(std::move(experience)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsTrue(m_Experience != nullptr);
    DebugUtils::Assert::IsTrue(m_Library != nullptr);
}

std::pair<std::uint32_t, std::uint32_t> JobSpeedUpInfo::GetRemainAndTotalPeriods(
    std::string_view itemName) const {
    const int order = m_Library->GetOrder(itemName);
    // The sign is tested first: -1 cast and increased by 1 wraps to 0, which would measure an
    // unknown job against the first one.
    if (order < 0 || static_cast<std::size_t>(order) + 1 >= m_Library->ItemsCount()) {
        return {0, 0};
    }
    return RemainAndTotal(m_Experience->GetPeriods(itemName),
                          m_Library->GetItem(static_cast<std::size_t>(order) + 1)->Experience.Value);
}

void JobSpeedUpInfo::SpeedUp(std::string_view itemName, std::uint32_t periods) {
    m_Experience->ReportItem(itemName, periods);
}

}  // namespace ItemsView
