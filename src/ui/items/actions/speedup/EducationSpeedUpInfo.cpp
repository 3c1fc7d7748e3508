/*
 * Measures a course by the months the experience reporter holds against the length in the
 * catalogue, and shortens it by reporting more months. Reading and reporting use the same reporter
 * and the same item name.
 */
#include "ui/items/actions/speedup/EducationSpeedUpInfo.h"

#include "core/catalogue/EducationItem.h"
#include "values/Assert.h"

namespace ItemsView {

EducationSpeedUpInfo::EducationSpeedUpInfo(std::shared_ptr<GameCore::IExperienceReporter> experience,
                                           std::shared_ptr<const CoreItems::EducationLibrary> library)
    : m_Experience(std::move(experience)), m_Library(std::move(library)) {
    DebugUtils::Assert::IsTrue(m_Experience != nullptr);
    DebugUtils::Assert::IsTrue(m_Library != nullptr);
}

std::pair<std::uint32_t, std::uint32_t> EducationSpeedUpInfo::GetRemainAndTotalPeriods(
    std::string_view itemName) const {
    const CoreItems::EducationItemPtr item = m_Library->GetItem(itemName);
    // Tested first, because the length is read from the item.
    if (!item) {
        return {0, 0};
    }
    return RemainAndTotal(m_Experience->GetPeriods(itemName), item->Duration);
}

void EducationSpeedUpInfo::SpeedUp(std::string_view itemName, std::uint32_t periods) {
    // Studied months are raised; the course's length in the catalogue stays as it is.
    m_Experience->ReportItem(itemName, periods);
}

}  // namespace ItemsView
