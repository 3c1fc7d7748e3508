/*
 * Declares the check that warns when starting or resuming a course would lead to a low balance,
 * based on the course library, the recorded study and the low-balance detector.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/analyzers/IItemActivationAnalyzer.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/items/IExperience.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Deps.h"

namespace GameView {

// A course charges its monthly cost only for the months of study left.
class EducationItemsActivationAnalyzer final : public IItemActivationAnalyzer {
public:
    using Inject =
        di::Deps<PaymentsSystem::LowBalanceDetector, CoreItems::EducationLibrary, GameCore::IExperience>;

    EducationItemsActivationAnalyzer(
        std::shared_ptr<const PaymentsSystem::LowBalanceDetector> lowBalanceDetector,
        std::shared_ptr<const CoreItems::EducationLibrary> library,
        std::shared_ptr<const GameCore::IExperience> experience);

    // False also stands for a name that is no course and for a course already finished, so it does
    // not prove the item is affordable.
    bool IsLeadToLowBalance(std::string_view itemName) const override;

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    std::shared_ptr<const CoreItems::EducationLibrary> m_Library;
    std::shared_ptr<const GameCore::IExperience> m_Experience;
};

}  // namespace GameView
