#pragma once

#include <cstdint>

#include "minigames/slots/model/ICombination.h"
#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// Every reel shows the one symbol; as a generator it makes that line.
class FullLineCombination final : public ICombination, public SlotsView::SpinController::IGenerator {
public:
    FullLineCombination(std::uint32_t symbol, double multiplier);

    double Multiplier() const override { return m_Multiplier; }
    bool Accept(const SlotsView::SpinSymbols& symbols) const override;
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;

private:
    std::uint32_t m_Symbol;
    double m_Multiplier;
};

}  // namespace SlotsIntegration
