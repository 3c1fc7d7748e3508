#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "engine/RectTransform.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/model/IReward.h"
#include "rewards/stars/StarsDialogSettings.h"

namespace RewardSystem {

// The flights of a granted reward: coins, tickets by their count, stars by their count unless the
// stars dialog will show them (it plays its own flight); a bundle part by part.
class RewardAnimationLauncher {
public:
    using Inject = di::Deps<AnimationLauncher, StarsDialogSettings>;
    RewardAnimationLauncher(di::Required<AnimationLauncher> launcher,
                            di::Required<const StarsDialogSettings> settings)
        : m_Launcher(std::move(launcher)), m_Settings(std::move(settings)) {}

    bool IsAnimating() const { return m_Launcher->IsAnimating(); }
    // Whether a flight was asked for, even when nothing could be drawn.
    bool Launch(const IReward& reward, engine::RectTransform* source);
    bool Launch(const RewardPtr& reward, engine::RectTransform* source) {
        return reward != nullptr && Launch(*reward, source);
    }

private:
    std::shared_ptr<AnimationLauncher> m_Launcher;
    std::shared_ptr<const StarsDialogSettings> m_Settings;
};

}  // namespace RewardSystem
