/*
 * Declares a generator that keeps no state between spins besides its random source, so a result
 * never depends on the spins before it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// Every reel a symbol drawn uniformly.
class SimpleGenerator final : public SlotsView::SpinController::IGenerator {
public:
    explicit SimpleGenerator(std::shared_ptr<ProjectUtils::IRandom> random) : m_Random(std::move(random)) {}

    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;
    // Draws one symbol; the check on the counts is in Generate.
    std::uint32_t GenerateSymbol(std::uint32_t symbolsCount);

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
};

}  // namespace SlotsIntegration
