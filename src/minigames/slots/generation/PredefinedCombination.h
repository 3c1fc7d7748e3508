#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "minigames/slots/model/SpinController.h"

namespace SlotsIntegration {

// One outcome of the tape with the times it is still dealt in its group.
class PredefinedCombination {
public:
    PredefinedCombination(std::string name, std::shared_ptr<SlotsView::SpinController::IGenerator> generator,
                          std::uint32_t maxCharges)
        : m_Name(std::move(name)),
          m_Generator(std::move(generator)),
          m_MaxCharges(maxCharges),
          m_Charges(maxCharges) {}

    const std::string& Name() const { return m_Name; }
    std::uint32_t Charges() const { return m_Charges; }
    std::uint32_t MaxCharges() const { return m_MaxCharges; }
    bool IsEmpty() const { return m_Charges == 0; }

    // One charge fewer (none below 0) and the outcome's symbols.
    SlotsView::SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) {
        if (m_Charges > 0) {
            --m_Charges;
        }
        return m_Generator->Generate(slotsCount, symbolsCount);
    }
    void RestoreCharges() { m_Charges = m_MaxCharges; }
    // Capped at the maximum.
    void SetCharges(std::uint32_t charges) { m_Charges = charges < m_MaxCharges ? charges : m_MaxCharges; }

private:
    std::string m_Name;
    std::shared_ptr<SlotsView::SpinController::IGenerator> m_Generator;
    std::uint32_t m_MaxCharges;
    std::uint32_t m_Charges;
};

}  // namespace SlotsIntegration
