/*
 * Makes a spin by handing it to one of several generators, which it shares with whoever else holds
 * them.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

using GeneratorPtr = std::shared_ptr<SlotsView::SpinController::IGenerator>;

// One of its generators, each as likely.
class AggregateGenerator final : public SlotsView::SpinController::IGenerator {
public:
    // The list may start empty, but Generate needs at least one entry by the time it is called.
    AggregateGenerator(std::shared_ptr<ProjectUtils::IRandom> random,
                       std::vector<GeneratorPtr> generators = {});

    // A generator added twice has two places in the draw: with A, B and A, A makes two spins in
    // three.
    void AddGenerator(GeneratorPtr generator);
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::vector<GeneratorPtr> m_Generators;
};

}  // namespace SlotsIntegration
