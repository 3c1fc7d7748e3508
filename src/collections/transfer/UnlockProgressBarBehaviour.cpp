#include "collections/transfer/UnlockProgressBarBehaviour.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <string>
#include <utility>

#include "engine/tween/TweenManager.h"
#include "values/Assert.h"

namespace GameCollection {

void CarsCollectionUnlockProgressBarBehaviour::Init(
    std::shared_ptr<const UnlockProgress> progress, std::shared_ptr<const GameCore::NextJobDetector> jobs,
    di::Optional<ProjectUtils::ToggleGroupBehaviour::IController> controller) {
    m_Progress = std::move(progress);
    m_Jobs = std::move(jobs);
    m_Controller = std::move(controller);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Jobs);
}

float CarsCollectionUnlockProgressBarBehaviour::BarWidth(float progress, float parentWidth, float minWidth) {
    const float share = std::isfinite(progress) ? std::clamp(progress, 0.0f, 1.0f) : 0.0f;
    const double width =
        static_cast<double>(minWidth) + share * (static_cast<double>(parentWidth) - minWidth);
    // The rounding of the screens: a half goes to the even neighbour.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(width);
    std::fesetround(mode);
    return static_cast<float>(rounded);
}

void CarsCollectionUnlockProgressBarBehaviour::OnEnable() {
    SetSection(m_Controller ? m_Controller->GetActiveToggleIndex(JobTag) : m_Section);
}

void CarsCollectionUnlockProgressBarBehaviour::SetSection(int index) {
    m_Section = index;
    if (Container != nullptr && m_Jobs) {
        Container->SetActive(m_Jobs->GetCurrentJobSection() == index);
    }
}

void CarsCollectionUnlockProgressBarBehaviour::UpdateView(bool animated) {
    if (!m_Progress) {
        return;
    }
    const UnlockProgress::Progress progress = m_Progress->Get();
    const float share = progress.Total == 0 ? 1.0f : static_cast<float>(progress.Value) / progress.Total;
    m_Tween.Kill();
    if (Bar == nullptr) {
        return;
    }
    const engine::GameObject* parent = Bar->GetGameObject().GetParent();
    const float parentWidth = parent != nullptr ? parent->GetRectTransform().GetRect().Width : 0.0f;
    const float width = BarWidth(share, parentWidth, BarMinWidth);
    if (animated && AnimationDuration > 0.0f) {
        engine::RectTransform* bar = Bar;
        m_Tween = engine::tween::TweenManager::For(GetEngine())
                      .To([bar] { return bar->GetSizeDelta().X; },
                          [bar](float x) {
                              bar->SetSizeDelta({x, bar->GetSizeDelta().Y});
                          },
                          width, AnimationDuration);
        m_Tween.SetLink(GetGameObject());
    } else {
        Bar->SetSizeDelta({width, Bar->GetSizeDelta().Y});
    }
    if (Label != nullptr) {
        Label->GetGameObject().SetActive(progress.Total != 0);
        Label->SetText(std::to_string(progress.Value) + "/" + std::to_string(progress.Total));
    }
    if (progress.Index == m_Section) {
        SetSection(progress.Index);
    }
}

}  // namespace GameCollection
