/*
 * Puts together the reels' animation settings and binds them with the flight templates. Each reel
 * gets a default sequence, longer for each further reel, and one special sequence is derived from
 * the last reel's. SpecialCombination goes into the same settings to tell which symbols call for
 * it.
 */
#include "minigames/slots/SlotsAnimationInstaller.h"

#include <algorithm>

#include "frame/objects/TemplateSource.h"
#include "minigames/slots/SlotsInstaller.h"
#include "minigames/slots/flights/SlotsFlightTemplates.h"

namespace ProjectConfig {

using namespace SlotsView;

bool SlotsAnimationInstaller::SpecialCombination::Accept(const SpinSymbols& symbols) const {
    // Checked first because symbols[0] needs an element.
    if (symbols.empty()) {
        return false;
    }
    const std::uint32_t first = symbols[0];
    const bool special = first == SlotsInstaller::WildSymbol || first == SlotsInstaller::JackPotSymbol ||
                         first == SlotsInstaller::BigWinSymbol || first == SlotsInstaller::TicketsSymbol;
    // The first symbol is known to be special, so comparing the rest with it is enough; a single
    // different symbol gives false.
    return special &&
           std::all_of(symbols.begin(), symbols.end(), [first](std::uint32_t s) { return s == first; });
}

TapeAnimationSequence SlotsAnimationInstaller::CreateDefaultAnimationSequence(int tapeIndex) {
    // The total time less the reverse movement, speeding up and slowing down leaves the time at
    // full speed. Before the reverse movement is taken off, that is 0.5 for tape 0, 0.7 for tape 1
    // and 0.9 for tape 2, so the reels stop one after another.
    float duration = DefaultAnimationDuration +
                     static_cast<float>(tapeIndex) * DefaultAnimationDurationIncrease -
                     (DefaultReverseMovement.Duration + AccelerationDuration + DecelerationDuration);
    // Keeps the middle phase positive if the constants are changed so that the other phases use up
    // the total.
    if (duration <= 0.0f) {
        duration = 0.1f;
    }
    return {0.0f,
            {{AccelerationDuration, DefaultSpeed}, {duration, DefaultSpeed}, {DecelerationDuration, 0.0f}}};
}

TapeAnimationSequence SlotsAnimationInstaller::CreateSpecialAnimationSequence() {
    TapeAnimationSequence sequence = CreateDefaultAnimationSequence(2);
    // Drops the normal stop, so that the reel slows to 5 and then takes 3.0 to come to rest. The
    // phase speeds become 20, 20, 5 and 0.
    sequence.Phases.pop_back();
    sequence.Phases.emplace_back(0.5f, SpecialAnimationSlowMovementSpeed);
    sequence.Phases.emplace_back(SpecialAnimationSlowMovementDuration, 0.0f);
    return sequence;
}

std::shared_ptr<AnimationSettings> SlotsAnimationInstaller::CreateAnimationSettings() {
    std::vector<TapeAnimationConfig> defaults;
    // The loop index is both the reel's place in the list and the source of its extra time.
    for (int i = 0; i < 3; ++i) {
        defaults.emplace_back(0.0f, CreateDefaultAnimationSequence(i), DefaultReverseMovement);
    }
    return std::make_shared<AnimationSettings>(
        std::move(defaults),
        TapeAnimationConfig(0.0f, CreateSpecialAnimationSequence(), SpecialReverseMovement),
        std::make_shared<SpecialCombination>(), SpeedRange(10.0f, 20.0f), ForceStopDuration,
        SlotsInstaller::SymbolsCount, AnimationDirection);
}

void SlotsAnimationInstaller::InstallBindings(di::Container& container) {
    // A single AnimationSettings is made and shared by all who ask the container for it.
    container.Bind<AnimationSettings>().FromMethod([] { return CreateAnimationSettings(); }).AsSingle();
    // Installed after the rewards' flights, so the machine's own replace them.
    ProjectUtils::BindTemplates<SlotsFlightTemplates>(container);
}

}  // namespace ProjectConfig
