#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "minigames/slots/generation/AggregateGenerator.h"
#include "minigames/slots/generation/PredefinedCombinationsGroup.h"
#include "minigames/slots/model/SlotsCombinations.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

// The named results of the tape, one shared instance each, and the tape's six groups.
class SlotsGenerators {
public:
    using Inject = di::Deps<ProjectUtils::IRandom, SlotsCombinations>;

    SlotsGenerators(std::shared_ptr<ProjectUtils::IRandom> random,
                    std::shared_ptr<const SlotsCombinations> combinations);

    GeneratorPtr X3, X5, X10, X15, X25, X50;

    // "x0", "x3", ... "t" with each group's charges, in that order; every "x0" fails with its own
    // generator.
    std::vector<PredefinedCombinationsGroup> TapeGroups() const;

private:
    std::shared_ptr<ProjectUtils::IRandom> m_Random;
    std::shared_ptr<const SlotsCombinations> m_Combinations;
};

}  // namespace SlotsIntegration
