#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "di/detail/Binding.h"
#include "minigames/slots/generation/IGeneratorComponent.h"
#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// Makes every spin: the first forced component, else one drawn by weight, else the default (the
// tape); then every component takes its step.
class RootGenerator final : public SlotsView::SpinController::IGenerator {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IGeneratorComponent>>,
                            SlotsView::SpinController::IGenerator, ProjectUtils::IRandom>;

    RootGenerator(std::vector<std::shared_ptr<IGeneratorComponent>> generators,
                  di::Required<SlotsView::SpinController::IGenerator> defaultGenerator,
                  di::Required<ProjectUtils::IRandom> random);

    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;
    // From [0, maxValue].
    float GenerateRandom(float maxValue) { return m_Random->Range(0.0f, maxValue); }

    const std::vector<std::shared_ptr<IGeneratorComponent>>& Components() const { return m_Generators; }
    const std::shared_ptr<SlotsView::SpinController::IGenerator>& DefaultGenerator() const {
        return m_DefaultGenerator;
    }

private:
    // Null for the default.
    IGeneratorComponent* Choose();

    std::vector<std::shared_ptr<IGeneratorComponent>> m_Generators;
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_DefaultGenerator;
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
};

}  // namespace SlotsIntegration
