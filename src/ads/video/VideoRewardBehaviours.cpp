/*
 * Shows how far the coins reward is from its next doubling and keeps that view current while the
 * dialog is open. The dialog behaviour draws the progress once at the start, then asks for an
 * animated refresh when the panel reports success. The progress behaviour compares the reward's
 * counter with the one it last showed, and either sets the bar and labels at once or runs a tween
 * sequence that changes them in steps.
 */
#include "ads/video/VideoRewardBehaviours.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace Ads::VideoReward {

void VideoRewardProgressBehaviour::Init(di::Optional<CounterBasedReward> reward,
                                        di::Optional<LocalizationUtils::Localization> localization) {
    m_Reward = std::move(reward);
    m_Localization = std::move(localization);
}

void VideoRewardProgressBehaviour::Awake() {
    if (ProgressBar) {
        // The width the bar was built with stands for no progress, so it is read before any
        // refresh resizes the bar.
        m_ProgressBarMinWidth = ProgressBar->GetRect().Width;
    }
}

float VideoRewardProgressBehaviour::CurrentProgress() const {
    const std::uint32_t target = m_Reward->NextTarget();
    // A target of 0 counts as full, which avoids a division by zero.
    return target == 0 ? 1.0f : static_cast<float>(m_Reward->Counter()) / static_cast<float>(target);
}

float VideoRewardProgressBehaviour::WidthFor(float progress) const {
    const float parent = ProgressBar->GetParentRect().Width;
    // With a bar of 16 in a track of 280, 3 takes of 10 give 16 + 264 * 0.3 = 95.2.
    return m_ProgressBarMinWidth + (parent - m_ProgressBarMinWidth) * progress;
}

float VideoRewardProgressBehaviour::BarWidth() const {
    return ProgressBar->GetRect().Width;
}

void VideoRewardProgressBehaviour::SetWidth(float width) {
    // The anchors stay: only the size beyond them changes.
    const float anchored =
        ProgressBar->GetParentRect().Width * (ProgressBar->GetAnchorMax().X - ProgressBar->GetAnchorMin().X);
    // The size delta is the width beyond the anchors' span. When both anchors have the same X,
    // that span is 0 and the delta is the whole width.
    ProgressBar->SetSizeDelta({width - anchored, ProgressBar->GetSizeDelta().Y});
}

std::string VideoRewardProgressBehaviour::Format(const std::string& format,
                                                 std::initializer_list<TextUtils::FormatArg> args) const {
    // Without a localization, or without a text for the format, the label becomes empty.
    return m_Localization ? m_Localization->Format(format, args).value_or(std::string()) : std::string();
}

void VideoRewardProgressBehaviour::UpdateLabels() const {
    if (CounterLabel) {
        CounterLabel->SetText(Format(CounterFormat, {m_Reward->Counter(), m_Reward->NextTarget()}));
    }
    if (RewardLabel) {
        RewardLabel->SetText(Format(RewardFormat, {m_Reward->GetCurrentValue()}));
    }
    if (NextRewardLabel) {
        NextRewardLabel->SetText(Format(NextRewardFormat, {m_Reward->GetNextValue()}));
    }
}

void VideoRewardProgressBehaviour::UpdateView(bool animated) {
    // m_Counter is the count last shown and is empty until the first refresh, so a first count of
    // 0 is still drawn.
    if (!m_Reward || (m_Counter && *m_Counter == m_Reward->Counter())) {
        return;
    }
    // A sequence still running would go on setting the width against the new one.
    m_Animation.Kill();
    if (m_Counter && animated) {
        Animate(CurrentProgress());
    } else {
        if (ProgressBar) {
            SetWidth(WidthFor(CurrentProgress()));
        }
        UpdateLabels();
    }
    m_Counter = m_Reward->Counter();
}

void VideoRewardProgressBehaviour::Animate(float progress) {
    // A take that doubled the amount has just emptied the counter: the bar fills up first.
    if (progress == 0.0f) {
        progress = 1.0f;
    }
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    if (ProgressBar) {
        sequence.Append(engine::tween::FloatTo(*this, &VideoRewardProgressBehaviour::BarWidth,
                                               &VideoRewardProgressBehaviour::SetWidth, WidthFor(progress),
                                               AnimationDuration));
    }
    // The labels change only after the bar has grown, so the old numbers stay during the first
    // tween.
    sequence.AppendCallback([this] { UpdateLabels(); });
    if (progress >= 1.0f && ProgressBar) {
        sequence.AppendInterval(FullBarWait);
        sequence.Append(engine::tween::FloatTo(*this, &VideoRewardProgressBehaviour::BarWidth,
                                               &VideoRewardProgressBehaviour::SetWidth, WidthFor(0.0f),
                                               AnimationDuration));
    }
    // The tweens and the callback use this object, so the sequence is tied to its game object;
    // OnDestroy kills it too.
    sequence.SetLink(GetGameObject());
    m_Animation = sequence;
}

void VideoRewardDialogBehaviour::Start() {
    if (Progress) {
        Progress->UpdateView(false);
    }
    if (RewardedVideo) {
        // The panel may call the handler after this object is gone. The weak pointer is checked
        // before the captured this is used.
        const std::weak_ptr<void> alive = GetGameObject().GetLifetime();
        RewardedVideo->AddCompletionHandler([this, alive](bool success) {
            if (!alive.expired()) {
                OnActivated(success);
            }
        });
    }
}

void VideoRewardDialogBehaviour::OnActivated(bool success) {
    if (success && Progress) {
        // The take must be counted before the panel reports it: with an unchanged counter
        // UpdateView does nothing.
        Progress->UpdateView(true);
    }
}

}  // namespace Ads::VideoReward
