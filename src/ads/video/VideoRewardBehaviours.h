#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ads/video/CounterBasedReward.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/IRewardedVideoPanel.h"
#include "util/localization/Localization.h"

namespace Ads::VideoReward {

// The way to the next doubling: takes so far of takes needed, the amount now and the next one,
// and a bar that grows with the takes. After a take it fills, and after the take that doubles it
// fills up, waits and empties.
class VideoRewardProgressBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<VideoRewardProgressBehaviour> {
public:
    static constexpr float AnimationDuration = 0.2f;
    static constexpr float FullBarWait = 0.5f;

    using Inject = di::Deps<di::Optional<CounterBasedReward>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<CounterBasedReward> reward,
              di::Optional<LocalizationUtils::Localization> localization);

    // Set with the screen; each may be missing.
    engine::widgets::Text* CounterLabel = nullptr;
    std::string CounterFormat;
    engine::widgets::Text* RewardLabel = nullptr;
    std::string RewardFormat;
    engine::widgets::Text* NextRewardLabel = nullptr;
    std::string NextRewardFormat;
    engine::RectTransform* ProgressBar = nullptr;

    // Nothing when the takes shown are the reward's; the first refresh is never animated.
    void UpdateView(bool animated);

protected:
    void Awake() override;
    void OnDestroy() override { m_Animation.Kill(); }

private:
    float CurrentProgress() const;
    float WidthFor(float progress) const;
    float BarWidth() const;
    void SetWidth(float width);
    void UpdateLabels() const;
    void Animate(float progress);
    std::string Format(const std::string& format, std::initializer_list<TextUtils::FormatArg> args) const;

    std::shared_ptr<const CounterBasedReward> m_Reward;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    float m_ProgressBarMinWidth = 0.0f;
    engine::tween::Sequence m_Animation;
    std::optional<std::uint32_t> m_Counter;
};

// In the coins choice dialog: the progress at the start, and again, animated, after each choice
// that paid. The false that the dialog reports when it closes is not a choice.
class VideoRewardDialogBehaviour final : public engine::Behaviour {
public:
    // Set with the screen.
    VideoRewardProgressBehaviour* Progress = nullptr;
    IRewardedVideoPanel* RewardedVideo = nullptr;

    void OnActivated(bool success);

protected:
    void Start() override;
};

}  // namespace Ads::VideoReward
