/*
 * Filters another generator by rejection: it draws a whole result, tests it against the excluded
 * combinations and draws again on a match. The results that remain keep their relative chances,
 * since nothing is altered to make them fit.
 */
#include "minigames/slots/generation/ExcludingGenerator.h"

#include <algorithm>

#include "minigames/slots/generation/SimpleGenerator.h"

namespace SlotsIntegration {

ExcludingGenerator::ExcludingGenerator(
    std::shared_ptr<SlotsView::SpinController::IGenerator> defaultGenerator,
    Combinations excludingCombinations)
    : m_DefaultGenerator(std::move(defaultGenerator)),
      m_ExcludingCombinations(std::move(excludingCombinations)) {}

// Excludes every combination of the given set, so what is left is a spin that none of them
// accepts.
std::shared_ptr<ExcludingGenerator> ExcludingGenerator::Failing(std::shared_ptr<ProjectUtils::IRandom> random,
                                                                const SlotsCombinations& combinations) {
    return std::make_shared<ExcludingGenerator>(std::make_shared<SimpleGenerator>(std::move(random)),
                                                combinations.AllCombinations());
}

void ExcludingGenerator::AddExcludingCombination(std::shared_ptr<ICombination> combination) {
    m_ExcludingCombinations.push_back(std::move(combination));
}

SlotsView::SpinSymbols ExcludingGenerator::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    SlotsView::SpinSymbols symbols = m_DefaultGenerator->Generate(slotsCount, symbolsCount);
    // There is no limit on the tries, so the wrapped generator must be able to make a result that
    // every excluded combination refuses.
    while (IsExcluded(symbols)) {
        symbols = m_DefaultGenerator->Generate(slotsCount, symbolsCount);
    }
    return symbols;
}

bool ExcludingGenerator::IsExcluded(const SlotsView::SpinSymbols& symbols) const {
    // One match is enough to refuse a result; with an empty list nothing is refused and the first
    // draw stands.
    return std::any_of(m_ExcludingCombinations.begin(), m_ExcludingCombinations.end(),
                       [&symbols](const auto& combination) { return combination->Accept(symbols); });
}

}  // namespace SlotsIntegration
