/*
 * Recognises and draws lines made of one wild and one common symbol. Accept counts the wilds,
 * while Generate builds such a line and shuffles it with the shared random source.
 */
#include "minigames/slots/model/WildSymbolCombination.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace SlotsIntegration {

WildSymbolCombination::WildSymbolCombination(std::shared_ptr<ProjectUtils::IRandom> random,
                                             std::uint32_t wildSymbol, std::uint32_t wildSymbolsCount,
                                             std::uint32_t commonSymbol, double multiplier)
    : m_Random(std::move(random)),
      m_WildSymbol(wildSymbol),
      m_WildSymbolsCount(wildSymbolsCount),
      m_CommonSymbol(commonSymbol),
      m_Multiplier(multiplier) {
    DebugUtils::Assert::IsTrue(multiplier >= 0.0);
}

bool WildSymbolCombination::Accept(const SlotsView::SpinSymbols& symbols) const {
    std::uint32_t wilds = 0;
    for (std::uint32_t symbol : symbols) {
        if (symbol == m_WildSymbol) {
            ++wilds;
        } else if (symbol != m_CommonSymbol) {
            // A third kind of symbol rules the line out, however many wilds it has.
            return false;
        }
    }
    // The count must match exactly: with one wild wanted, wild-common-common passes and
    // wild-wild-common does not.
    return wilds == m_WildSymbolsCount;
}

SlotsView::SpinSymbols WildSymbolCombination::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    DebugUtils::Assert::IsTrue(slotsCount > 0 && symbolsCount > 1);
    DebugUtils::Assert::IsTrue(m_WildSymbol < symbolsCount && m_CommonSymbol < symbolsCount);
    SlotsView::SpinSymbols symbols(slotsCount, m_CommonSymbol);
    // Bounded by the line's own size, since SpinSymbols caps its length. Three wilds or more on
    // three reels fill the line.
    std::fill_n(symbols.begin(), std::min<std::size_t>(m_WildSymbolsCount, symbols.size()), m_WildSymbol);
    for (std::size_t n = symbols.size(); n >= 2; --n) {
        // The index must stay below n, the part not yet shuffled. Drawing n - 1 leaves the symbol
        // where it is; three reels take two draws.
        const auto other = static_cast<std::size_t>(m_Random->Range(0, static_cast<int>(n)));
        std::swap(symbols[n - 1], symbols[other]);
    }
    return symbols;
}

}  // namespace SlotsIntegration
