#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "util/random/IRandom.h"

namespace SlotsIntegration {

class IGuaranteeWinningStepsGenerator {
public:
    virtual ~IGuaranteeWinningStepsGenerator() = default;
    virtual std::vector<bool> Generate(std::uint32_t steps) = 0;
};

// Outcomes in blocks of stepsCount, each complete block with winsCount wins at random places; a
// block left incomplete at the end is all losses.
class GuaranteeWinningStepsGenerator final : public IGuaranteeWinningStepsGenerator {
public:
    GuaranteeWinningStepsGenerator(std::shared_ptr<ProjectUtils::IRandom> random, std::uint32_t stepsCount,
                                   std::uint32_t winsCount);

    std::vector<bool> Generate(std::uint32_t steps) override;

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::uint32_t m_StepsCount;
    std::uint32_t m_WinsCount;
};

}  // namespace SlotsIntegration
