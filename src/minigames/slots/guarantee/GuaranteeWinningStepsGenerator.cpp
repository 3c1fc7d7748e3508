/*
 * Fills a list with losses, then turns random places of each complete block into wins.
 */
#include "minigames/slots/guarantee/GuaranteeWinningStepsGenerator.h"

#include "values/Assert.h"

namespace SlotsIntegration {

GuaranteeWinningStepsGenerator::GuaranteeWinningStepsGenerator(std::shared_ptr<ProjectUtils::IRandom> random,
                                                               std::uint32_t stepsCount,
                                                               std::uint32_t winsCount)
    : m_Random(std::move(random)), m_StepsCount(stepsCount), m_WinsCount(winsCount) {
    DebugUtils::Assert::IsTrue(stepsCount > 0);
    DebugUtils::Assert::IsTrue(winsCount > 0 && winsCount <= stepsCount);
}

std::vector<bool> GuaranteeWinningStepsGenerator::Generate(std::uint32_t steps) {
    std::vector<bool> outcomes(steps, false);
    // A block of zero would never move the loop below forward, and more wins than places would
    // leave the draw without a free place; both cases give losses only.
    if (m_StepsCount == 0 || m_WinsCount > m_StepsCount) {
        return outcomes;
    }
    // With 7 steps and blocks of 3 the starts are 0 and 3, and step 6 stays a loss.
    for (std::uint32_t start = 0; start + m_StepsCount <= steps; start += m_StepsCount) {
        for (std::uint32_t win = 0; win < m_WinsCount; ++win) {
            std::uint32_t at = 0;
            // A place that already holds a win is drawn again, so the wins of a block fall on
            // different places.
            do {
                at = start + static_cast<std::uint32_t>(m_Random->Range(0, static_cast<int>(m_StepsCount)));
            } while (outcomes[at]);
            outcomes[at] = true;
        }
    }
    return outcomes;
}

}  // namespace SlotsIntegration
