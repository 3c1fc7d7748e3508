#pragma once

#include <cstdint>
#include <memory>

#include "minigames/IRandom.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// Every reel a symbol drawn uniformly.
class SimpleGenerator final : public SlotsView::SpinController::IGenerator {
public:
    explicit SimpleGenerator(std::shared_ptr<MiniGames::IRandom> random) : m_Random(std::move(random)) {}

    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;
    std::uint32_t GenerateSymbol(std::uint32_t symbolsCount);

private:
    std::shared_ptr<MiniGames::IRandom> m_Random;
};

}  // namespace SlotsIntegration
