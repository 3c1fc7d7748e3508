/*
 * Deals outcomes like cards from a shuffled pack: each entry's charges are its cards, and a draw
 * takes one away. An entry's chance is its charges over the total left, so it shifts with every
 * deal until the group is empty, and RestoreCharges fills it again.
 */
#include "minigames/slots/generation/PredefinedCombinationsGroup.h"

#include <algorithm>

#include "values/Assert.h"

namespace SlotsIntegration {

PredefinedCombinationsGroup::PredefinedCombinationsGroup(std::shared_ptr<ProjectUtils::IRandom> random,
                                                         std::vector<PredefinedCombination> combinations)
    : m_Random(std::move(random)), m_Combinations(std::move(combinations)) {
    DebugUtils::Assert::IsFalse(m_Combinations.empty());
    // If no entry had a maximum above 0, restoring the charges would leave the group as empty as
    // before.
    DebugUtils::Assert::IsTrue(
        std::any_of(m_Combinations.begin(), m_Combinations.end(),
                    [](const auto& combination) { return combination.MaxCharges() > 0; }));
}

SlotsView::SpinSymbols PredefinedCombinationsGroup::Generate(std::uint32_t slotsCount,
                                                             std::uint32_t symbolsCount) {
    return SelectCombination().Generate(slotsCount, symbolsCount);
}

PredefinedCombination& PredefinedCombinationsGroup::SelectCombination() {
    // Wider than the charges themselves, so that adding up 32-bit counts does not wrap.
    std::uint64_t total = 0;
    for (const auto& combination : m_Combinations) {
        total += combination.Charges();
    }
    // Walks the entries, taking each one's charges off the draw. With charges 2, 1 and 2 the total
    // is 5: a draw of 2.5 passes the first entry, leaves 0.5 and stops at the second.
    float r = m_Random->Range(0.0f, static_cast<float>(total));
    for (auto& combination : m_Combinations) {
        const auto charges = static_cast<float>(combination.Charges());
        // The comparison is strict, so an entry with no charges is passed over even when the draw
        // is 0.
        if (charges > r) {
            return combination;
        }
        r -= charges;
    }
    // A draw on the very top of the range selects nothing: the first entry that still has a charge
    // takes it, so that no count goes below 0.
    const auto withCharges = std::find_if(m_Combinations.begin(), m_Combinations.end(),
                                          [](const auto& combination) { return !combination.IsEmpty(); });
    // The front entry is returned only when the whole group is empty, and its own Generate then
    // leaves the count at 0.
    return withCharges != m_Combinations.end() ? *withCharges : m_Combinations.front();
}

TapeCharges PredefinedCombinationsGroup::GetCharges() const {
    TapeCharges charges;
    for (const auto& combination : m_Combinations) {
        // Leaving out the spent entries loses nothing, because SetCharges reads a missing name as
        // 0.
        if (!combination.IsEmpty()) {
            charges.Entries.emplace_back(combination.Name(), combination.Charges());
        }
    }
    return charges;
}

void PredefinedCombinationsGroup::SetCharges(const TapeCharges& charges) {
    for (auto& combination : m_Combinations) {
        combination.SetCharges(charges.Get(combination.Name()));
    }
}

void PredefinedCombinationsGroup::RestoreCharges() {
    for (auto& combination : m_Combinations) {
        combination.RestoreCharges();
    }
}

bool PredefinedCombinationsGroup::IsEmpty() const {
    return std::all_of(m_Combinations.begin(), m_Combinations.end(),
                       [](const auto& combination) { return combination.IsEmpty(); });
}

}  // namespace SlotsIntegration
