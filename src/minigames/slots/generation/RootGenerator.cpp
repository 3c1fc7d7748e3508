/*
 * Picks who makes a spin and then moves the whole set of components on. Generate asks Choose for a
 * component, falls back to the default generator on null, and reports the outcome to the
 * components through NextStep once the symbols exist.
 */
#include "minigames/slots/generation/RootGenerator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

RootGenerator::RootGenerator(std::vector<std::shared_ptr<IGeneratorComponent>> generators,
                             di::Required<SlotsView::SpinController::IGenerator> defaultGenerator,
                             di::Required<ProjectUtils::IRandom> random)
    : m_Generators(std::move(generators)),
      m_DefaultGenerator(std::move(defaultGenerator)),
      m_Random(std::move(random)) {}

IGeneratorComponent* RootGenerator::Choose() {
    float totalWeight = 0.0f;
    for (const auto& generator : m_Generators) {
        totalWeight += generator->GetWeight();
        if (generator->IsForced()) {
            // Leaves before any random draw, so a forced component wins even with weight 0.
            return generator.get();
        }
    }
    if (totalWeight <= 0.0f) {
        return nullptr;
    }
    float r = GenerateRandom(totalWeight);
    for (const auto& generator : m_Generators) {
        const float weight = generator->GetWeight();
        // With weights 2 and 3 and r = 2.5, the first fails, r drops to 0.5, and the second is
        // taken.
        if (weight > r) {
            return generator.get();
        }
        r -= weight;
    }
    return nullptr;
}

SlotsView::SpinSymbols RootGenerator::Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
    IGeneratorComponent* chosen = Choose();
    SlotsView::SpinSymbols symbols = chosen ? chosen->Generate(slotsCount, symbolsCount)
                                            : m_DefaultGenerator->Generate(slotsCount, symbolsCount);
    for (const auto& generator : m_Generators) {
        // Gets false for everyone when the default made the spin.
        generator->NextStep(generator.get() == chosen);
    }
    return symbols;
}

}  // namespace SlotsIntegration
