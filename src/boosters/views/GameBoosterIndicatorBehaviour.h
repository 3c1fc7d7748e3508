#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "boosters/views/IBoosterIndicator.h"
#include "boosters/views/IBoosterIndicatorFormatter.h"
#include "boosters/views/IBoosterIndicatorSpriteAtlas.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "util/views/IUpdateComponent.h"
#include "util/views/TimerBehaviour.h"

namespace GameBoosters {

// One booster on the panel: its icon and effect, a glow and a countdown while it runs. Tells its
// panel once when its time is up. The label follows the countdown's seconds; a post refreshes it
// only when the booster changed.
class GameBoosterIndicatorBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::IUpdateComponent,
                                            public ProjectUtils::Injectable<GameBoosterIndicatorBehaviour> {
public:
    using ExpirationHandler = std::function<void(const std::shared_ptr<IBoosterIndicator>&)>;

    using Inject = di::Deps<IBoosterIndicatorSpriteAtlas, IBoosterIndicatorFormatter>;
    void Init(di::Optional<IBoosterIndicatorSpriteAtlas> atlas,
              di::Optional<IBoosterIndicatorFormatter> formatter) {
        m_Atlas = std::move(atlas);
        m_Formatter = std::move(formatter);
    }

    // Each optional.
    engine::widgets::Image* Icon = nullptr;
    engine::GameObject* Glow = nullptr;
    engine::widgets::Text* EffectLabel = nullptr;
    engine::widgets::Text* TimerLabel = nullptr;

    void SetIndicator(std::shared_ptr<IBoosterIndicator> indicator, ExpirationHandler expirationHandler);
    void UpdateView(bool animated) override;
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }
    // The tap.
    void Activate();

    const std::shared_ptr<IBoosterIndicator>& GetIndicator() const { return m_Indicator; }

private:
    // What the last refresh read; a post that finds the same leaves the label to the countdown.
    struct Shown {
        std::uint64_t Revision = 0;
        bool Paused = false;
        bool Running = false;
    };

    bool IsRunning() const;
    bool IsShown() const;
    void Refresh();
    void ShowTime(platform::TimeSpan timeRemain);
    void CheckExpiration();
    ProjectUtils::TimerBehaviour& Countdown();

    std::shared_ptr<IBoosterIndicatorSpriteAtlas> m_Atlas;
    std::shared_ptr<IBoosterIndicatorFormatter> m_Formatter;
    std::shared_ptr<IBoosterIndicator> m_Indicator;
    ExpirationHandler m_ExpirationHandler;
    ProjectUtils::TimerBehaviour* m_Countdown = nullptr;
    std::optional<Shown> m_Shown;
};

}  // namespace GameBoosters
