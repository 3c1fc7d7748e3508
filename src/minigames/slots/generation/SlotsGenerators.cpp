/*
 * Builds the generators behind the tape's outcomes and assembles the tape's groups from them. The
 * constructor prepares the winning results from the combinations; TapeGroups then pairs names,
 * generators and charges by index, so the three arrays must keep the same order.
 */
#include "minigames/slots/generation/SlotsGenerators.h"

#include <array>
#include <cstdint>
#include <string>

#include "minigames/slots/generation/ExcludingGenerator.h"

namespace SlotsIntegration {

namespace {

// The charges of each group by outcome, in the outcomes' order; 0: the group has no such entry.
constexpr std::size_t OutcomesCount = 8;
constexpr std::array<const char*, OutcomesCount> Outcomes{"x0", "x3", "x5", "x10", "x15", "x25", "x50", "t"};
// One row per group, one column per outcome; each row adds up to 100, the first as 72 + 17 + 9 + 1
// + 1.
constexpr std::array<std::array<std::uint32_t, OutcomesCount>, 6> GroupCharges{{
    {72, 17, 9, 1, 0, 0, 0, 1},
    {80, 8, 8, 1, 2, 0, 0, 1},
    {87, 5, 5, 1, 0, 1, 0, 1},
    {88, 5, 3, 1, 0, 1, 1, 1},
    {80, 10, 7, 1, 1, 0, 0, 1},
    {90, 5, 3, 0, 0, 0, 1, 1},
}};

}  // namespace

SlotsGenerators::SlotsGenerators(std::shared_ptr<ProjectUtils::IRandom> random,
                                 std::shared_ptr<const SlotsCombinations> combinations)
    : m_Random(std::move(random)), m_Combinations(std::move(combinations)) {
    const SlotsCombinations& c = *m_Combinations;
    // Joins the two ways to reach one result: the plain line and the one with two W.
    const auto either = [this](GeneratorPtr line, GeneratorPtr twoWilds) {
        return std::make_shared<AggregateGenerator>(m_Random, std::vector<GeneratorPtr>{line, twoWilds});
    };
    X3 = either(c.AAA, c.WWA);
    X5 = either(c.BBB, c.WWB);
    X10 = either(c.CCC, c.WWC);
    X15 = either(c.DDD, c.WWD);
    X25 = either(c.EEE, c.WWE);
    X50 = c.WWW;
}

std::vector<PredefinedCombinationsGroup> SlotsGenerators::TapeGroups() const {
    std::vector<PredefinedCombinationsGroup> groups;
    for (const auto& charges : GroupCharges) {
        // Built anew for each group, so the failing generator is not shared between groups, while
        // the others are the same instances throughout.
        const std::array<GeneratorPtr, OutcomesCount> generators{
            ExcludingGenerator::Failing(m_Random, *m_Combinations),
            X3,
            X5,
            X10,
            X15,
            X25,
            X50,
            m_Combinations->TTT};
        std::vector<PredefinedCombination> entries;
        for (std::size_t i = 0; i < OutcomesCount; ++i) {
            // The second row has 0 for "x25" and "x50", so that group gets six entries.
            if (charges[i] > 0) {
                entries.emplace_back(Outcomes[i], generators[i], charges[i]);
            }
        }
        groups.emplace_back(m_Random, std::move(entries));
    }
    return groups;
}

}  // namespace SlotsIntegration
