/*
 * Judges a course by looking up its row and the periods already studied, then asking the detector
 * about the monthly cost over the months that remain.
 */
#include "core/analyzers/EducationItemsActivationAnalyzer.h"

#include <memory>
#include <string_view>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/items/IExperience.h"
#include "core/payments/LowBalanceDetector.h"
#include "values/Assert.h"

namespace GameView {

using ProjectUtils::BigNumber;

EducationItemsActivationAnalyzer::EducationItemsActivationAnalyzer(
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
    std::shared_ptr<const CoreItems::EducationLibrary> library,
    std::shared_ptr<const GameCore::IExperience> experience)
    : m_LowBalanceDetector(std::move(lowBalanceDetector)),
      m_Library(std::move(library)),
      m_Experience(std::move(experience)) {
    DebugUtils::Assert::IsNotNull(m_LowBalanceDetector);
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Experience);
}

bool EducationItemsActivationAnalyzer::IsLeadToLowBalance(std::string_view itemName) const {
    const CoreItems::EducationItemPtr course = m_Library->GetItem(itemName);
    if (!course) {
        return false;
    }
    const std::uint32_t done = m_Experience->GetPeriods(itemName);
    // Stops a finished course here, and keeps the unsigned subtraction below from wrapping when
    // more periods are recorded than the course lasts.
    if (done >= course->Duration) {
        return false;
    }
    // Nothing is paid at once. For a course of 2 months at 40 with 1 done, this passes -40 for 1
    // month.
    return m_LowBalanceDetector->IsLeadToLowBalance(BigNumber::Zero, -course->PaymentPerMonth,
                                                    course->Duration - done);
}

}  // namespace GameView
