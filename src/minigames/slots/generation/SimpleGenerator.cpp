/*
 * Fills a spin by drawing each symbol separately from the shared random source, so repeats are
 * possible.
 */
#include "minigames/slots/generation/SimpleGenerator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

SlotsView::SpinSymbols SimpleGenerator::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    // Both counts must be above zero.
    DebugUtils::Assert::IsTrue(slotsCount > 0 && symbolsCount > 0);
    SlotsView::SpinSymbols symbols(slotsCount);
    for (std::uint32_t& symbol : symbols) {
        symbol = GenerateSymbol(symbolsCount);
    }
    return symbols;
}

std::uint32_t SimpleGenerator::GenerateSymbol(std::uint32_t symbolsCount) {
    // The count is passed as an int and so has to fit one.
    return static_cast<std::uint32_t>(m_Random->Range(0, static_cast<int>(symbolsCount)));
}

}  // namespace SlotsIntegration
