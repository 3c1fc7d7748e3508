/*
 * Answers from the tutorial and the state as they are at the call and ignores the request, so one
 * answer holds for every kind of video.
 */
#pragma once

#include <memory>

#include "ads/launch/IRewardedVideoDialogDelegate.h"
#include "ads/state/State.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace Ads {

// The video is skipped during the tutorial and while rewarded videos are switched off.
class RewardedVideoDialogDelegate final : public IRewardedVideoDialogDelegate {
public:
    using Inject = di::Deps<di::Optional<Tutorial::ITutorialProgress>, State>;
    RewardedVideoDialogDelegate(di::Optional<Tutorial::ITutorialProgress> tutorial, di::Required<State> state)
        : m_Tutorial(std::move(tutorial)), m_State(std::move(state)) {}

    bool ShouldSkipRewardedVideo(const RewardedVideoRequest&) const override {
        // The null test comes first because the tutorial is optional; without one it counts as not
        // running and the switch alone decides. The state is required and so is used unchecked.
        return (m_Tutorial && m_Tutorial->IsRunning()) || !m_State->RewardedVideoEnabled;
    }

private:
    std::shared_ptr<const Tutorial::ITutorialProgress> m_Tutorial;
    std::shared_ptr<const State> m_State;
};

}  // namespace Ads
