/*
 * Deals from the current group until its last charge is gone, then moves to the next one and
 * refills it. Each change of place leaves the current group with charges, so Generate can draw
 * from it without checking.
 */
#include "minigames/slots/generation/PredefinedGenerator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

PredefinedGenerator::PredefinedGenerator(std::vector<PredefinedCombinationsGroup> groups)
    : m_Groups(std::move(groups)) {
    DebugUtils::Assert::IsFalse(m_Groups.empty());
    Reset();
}

SlotsView::SpinSymbols PredefinedGenerator::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    PredefinedCombinationsGroup& group = m_Groups[m_CurrentGroup];
    SlotsView::SpinSymbols symbols = group.Generate(slotsCount, symbolsCount);
    // Moves on in the same call that deals the last charge, so a place saved between spins does
    // not point at a spent group.
    if (group.IsEmpty()) {
        // Wraps round: with six groups, index 5 is followed by 0.
        m_CurrentGroup = (m_CurrentGroup + 1) % m_Groups.size();
        m_Groups[m_CurrentGroup].RestoreCharges();
    }
    return symbols;
}

void PredefinedGenerator::Reset() {
    m_CurrentGroup = 0;
    m_Groups[m_CurrentGroup].RestoreCharges();
}

void PredefinedGenerator::SetGroupCharges(std::size_t groupIndex, const TapeCharges& charges) {
    m_CurrentGroup = groupIndex < m_Groups.size() ? groupIndex : 0;
    PredefinedCombinationsGroup& group = m_Groups[m_CurrentGroup];
    group.SetCharges(charges);
    // Charges that name no entry of this group would leave nothing to draw.
    if (group.IsEmpty()) {
        group.RestoreCharges();
    }
}

}  // namespace SlotsIntegration
