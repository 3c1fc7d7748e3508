/*
 * Remembers the star count of a dialog item and, on Play, requests a stars flight of that size.
 * Call SetItem before Play, or the count is still 0.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/AnimationLauncher.h"
#include "rewards/stars/StarsDialogItem.h"

namespace RewardSystem {

// Plays the flight of the stars the stars dialog shows, from its source to the counter.
class RewardAnimationStarsLauncherBehaviour final
    : public engine::Behaviour,
      public StarsDialog::IStarsRewardComponent,
      public ProjectUtils::Injectable<RewardAnimationStarsLauncherBehaviour> {
public:
    using Inject = di::Deps<di::Optional<AnimationLauncher>>;
    void Init(di::Optional<AnimationLauncher> launcher) { m_Launcher = std::move(launcher); }

    engine::RectTransform* m_Source = nullptr;

    void SetItem(const StarsDialog::StarsReward& item) override { m_StarsCount = item.Value; }
    void Play() {
        // Without a launcher or a source the dialog simply shows no flight.
        if (m_Launcher && m_Source != nullptr) {
            // The count travels as the intensity: a value of 3 goes out as 3.0, and a stars flight
            // reads the whole part as its number of icons.
            m_Launcher->Launch(AnimationName::Stars, m_Source, static_cast<float>(m_StarsCount));
        }
    }

private:
    std::shared_ptr<AnimationLauncher> m_Launcher;
    std::uint32_t m_StarsCount = 0;
};

}  // namespace RewardSystem
