#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/slots/generation/PredefinedCombination.h"
#include "minigames/slots/generation/TapeCharges.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// A hundred outcomes (or however many its entries hold), dealt in a random order without repeats.
class PredefinedCombinationsGroup {
public:
    PredefinedCombinationsGroup(std::shared_ptr<ProjectUtils::IRandom> random,
                                std::vector<PredefinedCombination> combinations);

    // The selected entry loses a charge and makes the result.
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount);
    // Drawn by the remaining charges; an entry with charges left whenever one has.
    PredefinedCombination& SelectCombination();
    // The entries with charges left, in the group's order.
    TapeCharges GetCharges() const;
    // Each entry's stored count, capped at its maximum; 0 for a name not given.
    void SetCharges(const TapeCharges& charges);
    void RestoreCharges();
    bool IsEmpty() const;

    const std::vector<PredefinedCombination>& Combinations() const { return m_Combinations; }

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::vector<PredefinedCombination> m_Combinations;
};

}  // namespace SlotsIntegration
