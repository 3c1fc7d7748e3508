/*
 * Lets a screen start one preset flight. Init supplies the launcher, and Play or PlayIf then
 * requests the flight, doing nothing while the launcher or the source is unset.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"

namespace RewardSystem {

// A flight a screen starts on its own controls or events, from its source.
class RewardAnimationLaunchBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::Injectable<RewardAnimationLaunchBehaviour> {
public:
    using Inject = di::Deps<di::Optional<AnimationLauncher>>;
    void Init(di::Optional<AnimationLauncher> launcher) { m_Launcher = std::move(launcher); }

    engine::RectTransform* m_Source = nullptr;
    AnimationName m_AnimationName = AnimationName::Coins;

    void Play() {
        if (m_Launcher && m_Source != nullptr) {
            // Intensity is a fixed 1, as this component knows no amount, unlike
            // RewardAnimationStarsLauncherBehaviour, which passes its count.
            m_Launcher->Launch(m_AnimationName, m_Source, 1.0f);
        }
    }
    // For events that carry an outcome: false starts nothing.
    void PlayIf(bool result) {
        if (result) {
            Play();
        }
    }

private:
    std::shared_ptr<AnimationLauncher> m_Launcher;
};

}  // namespace RewardSystem
