/*
 * Tests for and makes lines filled with one symbol.
 */
#include "minigames/slots/model/FullLineCombination.h"

#include <algorithm>

#include "values/Assert.h"

namespace SlotsIntegration {

FullLineCombination::FullLineCombination(std::uint32_t symbol, double multiplier)
    : m_Symbol(symbol), m_Multiplier(multiplier) {
    DebugUtils::Assert::IsTrue(multiplier >= 0.0);
}

bool FullLineCombination::Accept(const SlotsView::SpinSymbols& symbols) const {
    // all_of is true for an empty range, so without the first check a result with no symbols would
    // win.
    return !symbols.empty() && std::all_of(symbols.begin(), symbols.end(),
                                           [this](std::uint32_t symbol) { return symbol == m_Symbol; });
}

SlotsView::SpinSymbols FullLineCombination::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    DebugUtils::Assert::IsTrue(slotsCount > 0 && symbolsCount > 0);
    // Nothing random is drawn, so the same slot count gives the same line on each call.
    return SlotsView::SpinSymbols(slotsCount, m_Symbol);
}

}  // namespace SlotsIntegration
