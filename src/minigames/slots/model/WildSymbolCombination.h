#pragma once

#include <cstdint>
#include <memory>

#include "minigames/slots/model/ICombination.h"
#include "minigames/slots/model/SpinController.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// Exactly wildSymbolsCount wild symbols, the other reels the common symbol, in any order; as a
// generator it shuffles that line.
class WildSymbolCombination final : public ICombination, public SlotsView::SpinController::IGenerator {
public:
    WildSymbolCombination(std::shared_ptr<ProjectUtils::IRandom> random, std::uint32_t wildSymbol,
                          std::uint32_t wildSymbolsCount, std::uint32_t commonSymbol, double multiplier);

    double Multiplier() const override { return m_Multiplier; }
    bool Accept(const SlotsView::SpinSymbols& symbols) const override;
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) override;

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::uint32_t m_WildSymbol;
    std::uint32_t m_WildSymbolsCount;
    std::uint32_t m_CommonSymbol;
    double m_Multiplier;
};

}  // namespace SlotsIntegration
