#include "util/audio/SoundLibrary.h"

#include <future>
#include <initializer_list>
#include <mutex>
#include <string>

#include "platform/audio/AudioOutput.h"

namespace Quenby::Audio {

namespace {

using platform::ToneStep;

Sound Make(SoundName name, const char* clipName, std::initializer_list<ToneStep> steps) {
    return {name, platform::MakeSteps(clipName, std::span<const ToneStep>(steps.begin(), steps.size()))};
}

std::vector<Sound> MakeSounds() {
    // Notes of the C major scale, in hertz.
    constexpr float C5 = 523.25f, E5 = 659.25f, G5 = 783.99f, C6 = 1046.5f;
    return {
        // Two quick alternating beeps that ask for a look.
        Make(SoundName::Alert, "Alert",
             {{880.0f, 880.0f, 0.08f, 0.25f},
              {660.0f, 660.0f, 0.08f, 0.25f},
              {880.0f, 880.0f, 0.1f, 0.25f, 12.0f}}),
        // A tick, short enough to sound over anything.
        Make(SoundName::Click, "Click", {{1800.0f, 1400.0f, 0.025f, 0.25f, 120.0f}}),
        // A rising fifth, like a lesson learnt.
        Make(SoundName::EducationEvent, "EducationEvent",
             {{587.33f, 587.33f, 0.12f, 0.22f, 6.0f}, {880.0f, 880.0f, 0.22f, 0.22f, 8.0f}}),
        // Something gained: an upward chirp.
        Make(SoundName::Item, "Item", {{600.0f, 1200.0f, 0.14f, 0.25f, 6.0f}}),
        // Something lost: a downward slide.
        Make(SoundName::Item_lost, "Item_lost", {{700.0f, 280.0f, 0.25f, 0.25f, 4.0f}}),
        // A coin: a short note and a brighter one that rings on.
        Make(SoundName::Reward_add, "Reward_add",
             {{987.77f, 987.77f, 0.06f, 0.22f}, {1318.5f, 1318.5f, 0.22f, 0.22f, 10.0f}}),
        // A soft whoosh between screens.
        Make(SoundName::Screen_change, "Screen_change", {{0.0f, 0.0f, 0.16f, 0.12f, 18.0f, true}}),
        // A warm three-step chime.
        Make(SoundName::Welfare, "Welfare",
             {{440.0f, 440.0f, 0.1f, 0.2f, 5.0f},
              {554.37f, 554.37f, 0.1f, 0.2f, 5.0f},
              {659.25f, 659.25f, 0.25f, 0.2f, 6.0f}}),
        // A chip laid on the table: a clack and a low knock.
        Make(SoundName::CasinoBet, "CasinoBet",
             {{0.0f, 0.0f, 0.025f, 0.2f, 80.0f, true}, {320.0f, 260.0f, 0.05f, 0.25f, 40.0f}}),
        // A short low blip.
        Make(SoundName::CasinoLose, "CasinoLose", {{190.0f, 120.0f, 0.2f, 0.3f, 8.0f}}),
        // A rising arpeggio that rings at its top.
        Make(SoundName::CasinoWin, "CasinoWin",
             {{C5, C5, 0.08f, 0.25f},
              {E5, E5, 0.08f, 0.25f},
              {G5, G5, 0.08f, 0.25f},
              {C6, C6, 0.3f, 0.25f, 5.0f}}),
    };
}

// Made on a thread of their own from the first call of Prepare: the clips take a few
// milliseconds of sine waves, which start-up need not wait for.
std::shared_future<std::vector<Sound>>& Pending() {
    static std::shared_future<std::vector<Sound>> pending;
    return pending;
}

}  // namespace

void SoundLibrary::Prepare() {
    static std::once_flag once;
    std::call_once(once, [] { Pending() = std::async(std::launch::async | std::launch::deferred, &MakeSounds).share(); });
}

const std::vector<Sound>& SoundLibrary::Sounds() {
    Prepare();
    return Pending().get();
}

SoundInitializator* SoundLibrary::AddTo(engine::GameObject& sceneRoot) {
    auto* initializator = sceneRoot.AddComponent<SoundInitializator>();
    initializator->m_Sounds = Sounds();
    initializator->m_AudioMixerGroup = std::string(EffectsGroup);
    return initializator;
}

}  // namespace Quenby::Audio
