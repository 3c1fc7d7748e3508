#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/SlotsCombinations.h"
#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// Asks its generator again until none of the excluded combinations accepts the result.
class ExcludingGenerator final : public SlotsView::SpinController::IGenerator {
public:
    ExcludingGenerator(std::shared_ptr<SlotsView::SpinController::IGenerator> defaultGenerator,
                       Combinations excludingCombinations = {});

    // A uniformly random result that pays nothing: a new one for each user.
    static std::shared_ptr<ExcludingGenerator> Failing(std::shared_ptr<ProjectUtils::IRandom> random,
                                                       const SlotsCombinations& combinations);

    void AddExcludingCombination(std::shared_ptr<ICombination> combination);
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;

private:
    bool IsExcluded(const SlotsView::SpinSymbols& symbols) const;

    std::shared_ptr<SlotsView::SpinController::IGenerator> m_DefaultGenerator;
    Combinations m_ExcludingCombinations;
};

}  // namespace SlotsIntegration
