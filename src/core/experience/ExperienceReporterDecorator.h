/*
 * Wraps a reporter behind the same interface, so that callers granting months need not ask for a
 * refresh themselves. Reading a count goes straight through and posts nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/experience/IExperienceReporter.h"

namespace ProjectUtils {
// The forward declaration is enough for the shared pointer below; the source that calls Post
// includes the full type.
class UpdateDispatcher;
}  // namespace ProjectUtils

namespace GameCore {

// The bound reporter: the screens are refreshed after every grant.
class ExperienceReporterDecorator final : public IExperienceReporter {
public:
    ExperienceReporterDecorator(std::shared_ptr<IExperienceReporter> inner,
                                std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher);

    std::uint32_t GetPeriods(std::string_view itemName) const override {
        return m_Inner->GetPeriods(itemName);
    }
    void ReportItem(std::string_view itemName, std::uint32_t periods) override;

private:
    std::shared_ptr<IExperienceReporter> m_Inner;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace GameCore
