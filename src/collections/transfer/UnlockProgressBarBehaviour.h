#pragma once

#include <memory>

#include "collections/transfer/UnlockProgress.h"
#include "core/queries/NextJobDetector.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace GameCollection {

// The bar in the job list that fills as the career nears the next car: shown in the section of
// the current job, its label "done/needed", full and unlabelled when nothing is needed.
class CarsCollectionUnlockProgressBarBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<CarsCollectionUnlockProgressBarBehaviour> {
public:
    static constexpr const char* JobTag = "Job";

    using Inject = di::Deps<UnlockProgress, GameCore::NextJobDetector,
                            di::Optional<ProjectUtils::ToggleGroupBehaviour::IController>>;
    void Init(std::shared_ptr<const UnlockProgress> progress,
              std::shared_ptr<const GameCore::NextJobDetector> jobs,
              di::Optional<ProjectUtils::ToggleGroupBehaviour::IController> controller);

    // Set with the screen.
    engine::RectTransform* Bar = nullptr;
    float BarMinWidth = 0.0f;
    float AnimationDuration = 0.0f;
    engine::widgets::Text* Label = nullptr;
    engine::GameObject* Container = nullptr;

    // The bar's width over a parent of that width, in whole points, halves to the even one.
    static float BarWidth(float progress, float parentWidth, float minWidth);
    void SetSection(int index);
    void UpdateView(bool animated) override;

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    std::shared_ptr<const UnlockProgress> m_Progress;
    std::shared_ptr<const GameCore::NextJobDetector> m_Jobs;
    di::Optional<ProjectUtils::ToggleGroupBehaviour::IController> m_Controller;
    int m_Section = 0;
    engine::tween::Tween m_Tween;
};

}  // namespace GameCollection
