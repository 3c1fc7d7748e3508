/*
 * Passes a grant to the wrapped reporter and then posts an update.
 */
#include "core/experience/ExperienceReporterDecorator.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/experience/IExperienceReporter.h"
#include "frame/UpdateDispatcher.h"
#include "values/Assert.h"

namespace GameCore {

ExperienceReporterDecorator::ExperienceReporterDecorator(
    std::shared_ptr<IExperienceReporter> inner,
    std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_Inner(std::move(inner)), m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Inner);
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
}

void ExperienceReporterDecorator::ReportItem(std::string_view itemName, std::uint32_t periods) {
    m_Inner->ReportItem(itemName, periods);
    // Posted last, so that observers find the new count and, after a course's last month, its
    // completed item. It is posted even when the count did not change.
    m_UpdateDispatcher->Post();
}

}  // namespace GameCore
