#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "minigames/slots/generation/PredefinedCombinationsGroup.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// The prepared tape: its groups dealt one after another and cycled for ever, so that the tape, not
// chance on the reels, sets how much the machine pays.
class PredefinedGenerator final : public SlotsView::SpinController::IGenerator {
public:
    explicit PredefinedGenerator(std::vector<PredefinedCombinationsGroup> groups);

    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;
    // Group 0 with full charges.
    void Reset();

    TapeCharges GetCurrentGroupCharges() const { return m_Groups[m_CurrentGroup].GetCharges(); }
    std::size_t GetCurrentGroupIndex() const { return m_CurrentGroup; }
    // An index beyond the groups means group 0; a group left empty gets its charges back.
    void SetGroupCharges(std::size_t groupIndex, const TapeCharges& charges);

    const std::vector<PredefinedCombinationsGroup>& Groups() const { return m_Groups; }

private:
    std::vector<PredefinedCombinationsGroup> m_Groups;
    std::size_t m_CurrentGroup = 0;
};

}  // namespace SlotsIntegration
