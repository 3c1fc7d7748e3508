#pragma once

#include <memory>
#include <vector>

#include "minigames/slots/model/FullLineCombination.h"
#include "minigames/slots/model/ICombination.h"
#include "minigames/slots/model/WildSymbolCombination.h"
#include "util/random/IRandom.h"

namespace SlotsIntegration {

using Combinations = std::vector<std::shared_ptr<ICombination>>;

// The machine's seventeen combinations, one shared instance each, and the named lists of them.
// Made once by the composition; the two-wild ones shuffle with the mini-games' random source.
class SlotsCombinations {
public:
    using Inject = di::Deps<ProjectUtils::IRandom>;

    explicit SlotsCombinations(std::shared_ptr<ProjectUtils::IRandom> random);

    std::shared_ptr<FullLineCombination> AAA, BBB, CCC, DDD, EEE, WWW, JJJ, OOO, TTT;
    std::shared_ptr<WildSymbolCombination> WWA, WWB, WWC, WWD, WWE, WWJ, WWO, WWT;

    // In the order they are searched.
    Combinations AllCombinations() const;
    Combinations CoinsRewardCombinations() const;
    Combinations StarsRewardCombinations() const { return {JJJ, WWJ}; }
    Combinations BigWinCombinations() const { return {OOO, WWO}; }
    Combinations TicketsRewardCombinations() const { return {TTT, WWT}; }
    Combinations GuaranteeWinningCombinations() const { return {AAA, BBB, WWA, WWB}; }
    Combinations TutorialCombinations() const { return {BBB, WWB}; }
};

}  // namespace SlotsIntegration
