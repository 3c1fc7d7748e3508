/*
 * Builds the combinations once and hands out lists that share those instances, so a generator and
 * a reward counter can work from the same objects.
 */
#include "minigames/slots/model/SlotsCombinations.h"

#include "minigames/slots/SlotsInstaller.h"

namespace SlotsIntegration {

namespace {

using Installer = ProjectConfig::SlotsInstaller;

std::shared_ptr<FullLineCombination> Line(std::uint32_t symbol, double multiplier) {
    return std::make_shared<FullLineCombination>(symbol, multiplier);
}

}  // namespace

SlotsCombinations::SlotsCombinations(std::shared_ptr<ProjectUtils::IRandom> random) {
    // The random source is passed on without being moved, since each two-wild combination needs
    // it.
    const auto twoWilds = [&random](std::uint32_t common, double multiplier) {
        return std::make_shared<WildSymbolCombination>(random, Installer::WildSymbol, 2, common, multiplier);
    };
    AAA = Line(0, 3);
    BBB = Line(1, 5);
    CCC = Line(2, 10);
    DDD = Line(3, 15);
    EEE = Line(4, 25);
    WWW = Line(Installer::WildSymbol, 50);
    // Count and big-win counters do not read the multiplier, so this 1 does not scale what they
    // pay.
    JJJ = Line(Installer::JackPotSymbol, 1);
    OOO = Line(Installer::BigWinSymbol, 1);
    TTT = Line(Installer::TicketsSymbol, 1);
    // Each two-wild line repeats the multiplier of its full line: {5, 1, 5} pays x5, as {1, 1, 1}
    // does.
    WWA = twoWilds(0, 3);
    WWB = twoWilds(1, 5);
    WWC = twoWilds(2, 10);
    WWD = twoWilds(3, 15);
    WWE = twoWilds(4, 25);
    WWJ = twoWilds(Installer::JackPotSymbol, 1);
    WWO = twoWilds(Installer::BigWinSymbol, 1);
    WWT = twoWilds(Installer::TicketsSymbol, 1);
}

Combinations SlotsCombinations::AllCombinations() const {
    return {AAA, BBB, CCC, DDD, EEE, WWW, WWA, WWB, WWC, WWD, WWE, JJJ, WWJ, OOO, WWO, TTT, WWT};
}

Combinations SlotsCombinations::CoinsRewardCombinations() const {
    // Matches the start of AllCombinations in content and order, so both searches find the same
    // coins combination.
    return {AAA, BBB, CCC, DDD, EEE, WWW, WWA, WWB, WWC, WWD, WWE};
}

}  // namespace SlotsIntegration
