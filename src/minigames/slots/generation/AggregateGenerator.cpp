/*
 * Passes each request to one generator picked at random from its list, and keeps no memory of
 * earlier picks.
 */
#include "minigames/slots/generation/AggregateGenerator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

AggregateGenerator::AggregateGenerator(std::shared_ptr<ProjectUtils::IRandom> random,
                                       std::vector<GeneratorPtr> generators)
    : m_Random(std::move(random)), m_Generators(std::move(generators)) {}

void AggregateGenerator::AddGenerator(GeneratorPtr generator) {
    m_Generators.push_back(std::move(generator));
}

SlotsView::SpinSymbols AggregateGenerator::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    DebugUtils::Assert::IsFalse(m_Generators.empty());
    // With no generators there is nothing to index, so the result is built from the slot count
    // alone.
    if (m_Generators.empty()) {
        return SlotsView::SpinSymbols(slotsCount);
    }
    // Relies on the integer Range leaving out its upper end: three generators give 0, 1 or 2.
    const auto index = static_cast<std::size_t>(m_Random->Range(0, static_cast<int>(m_Generators.size())));
    return m_Generators[index]->Generate(slotsCount, symbolsCount);
}

}  // namespace SlotsIntegration
