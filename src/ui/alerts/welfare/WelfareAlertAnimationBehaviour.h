#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "frame/objects/Injectable.h"
#include "ui/alerts/welfare/IAlert.h"
#include "ui/alerts/welfare/WelfareAlertGroup.h"
#include "util/views/IUpdateComponent.h"

namespace GameView {

// A main-screen indicator that pulses while its value lies in a warning band, with settings per
// level. It is given the indicators' group, whose bands start earlier than the dialog's.
class WelfareAlertAnimationBehaviour final : public engine::Behaviour,
                                             public ProjectUtils::IUpdateComponent,
                                             public ProjectUtils::Injectable<WelfareAlertAnimationBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    struct AnimationSettings {
        float StartScale = 1.0f;
        float EndScale = 1.1f;
        float Duration = 0.5f;
        // A sprite name, or none.
        std::optional<std::string> Icon;
    };
    static const AnimationSettings DefaultAnimation;

    using Inject = di::Deps<di::Optional<WelfareAlertGroup>>;
    void Init(di::Optional<WelfareAlertGroup> alertGroup);

    GameCore::WelfareType m_Type = GameCore::WelfareType::Health;
    std::vector<AnimationSettings> m_Animations;
    engine::RectTransform* m_Target = nullptr;
    engine::widgets::Image* m_Icon = nullptr;

    void UpdateView(bool animated) override;

    std::uint32_t CurrentAlertLevel() const { return m_CurrentAlertLevel; }
    // The settings of a level above 0.
    const AnimationSettings& GetSettings(std::uint32_t level) const;
    bool IsAnimating() const { return m_CurrentAnimation.IsActive(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Replace(std::uint32_t level);
    void Stop();
    void Apply(const AnimationSettings& settings);

    std::shared_ptr<WelfareAlertGroup> m_AlertGroup;
    std::shared_ptr<IAlert> m_Alert;
    std::uint32_t m_CurrentAlertLevel = 0;
    engine::tween::Tween m_CurrentAnimation;
    float m_Factor = 1.0f;
    std::string m_DefaultSprite;
    engine::Vector2 m_DefaultScale{1.0f, 1.0f};
};

// Makes an object of a screen pulse while its kind of welfare is in a warning band: the indicator
// and the updater that refreshes it on every post. The object itself is what pulses.
WelfareAlertAnimationBehaviour* AddWelfareAlertIndicator(engine::GameObject& object,
                                                         GameCore::WelfareType type);

}  // namespace GameView
