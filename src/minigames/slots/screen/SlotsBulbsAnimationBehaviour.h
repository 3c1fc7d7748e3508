#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "util/audio/SoundController.h"

namespace SlotsView {

// The lights around the machine: a running light while the reels spin, all of them flashing after
// a win; and the win or lose sound.
class SlotsBulbsAnimationBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<SlotsBulbsAnimationBehaviour> {
public:
    static constexpr int RepeateForever = -1;

    struct SpinAnimation {
        std::vector<engine::widgets::Image*> Targets;
        float FadeDuration = 0.1f;
    };
    struct WinAnimation {
        std::vector<engine::widgets::Image*> Targets;
        float FadeDuration = 0.2f;
        float TotalDuration = 2.0f;
    };

    using Inject = di::Deps<di::Optional<Quenby::Audio::SoundController>>;
    void Init(di::Optional<Quenby::Audio::SoundController> sound) { m_Sound = std::move(sound); }

    // Set with the screen.
    SpinAnimation SpinBulbs;
    WinAnimation WinBulbs;

    void StartSpin();
    void StopSpin(bool isWin);
    bool IsPlaying() const { return m_Animation.IsActive(); }

private:
    static void Reset(const std::vector<engine::widgets::Image*>& bulbs);
    void PlaySpin();
    void PlayWin();

    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
    engine::tween::Sequence m_Animation;
};

}  // namespace SlotsView
