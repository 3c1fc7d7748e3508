#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/ISaveHandler.h"
#include "platform/Clocks.h"

namespace Tutorial {

// Spaces the item lessons' stages in real time and holds the item hint back for a while after a
// stage. Nothing of it is saved: after a restart every gap is over.
class TutorialTimer {
public:
    // The item hint's wait after a stage: none in this game.
    static constexpr float HintsCooldownSeconds = 0.0f;

    using Inject = di::Deps<platform::ILocalClock, di::Optional<ProjectUtils::UpdateDispatcher>,
                            di::Optional<ProjectUtils::Worker>>;
    TutorialTimer(std::shared_ptr<const platform::ILocalClock> clock,
                  std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher,
                  std::shared_ptr<ProjectUtils::Worker> worker,
                  float hintsCooldownSeconds = HintsCooldownSeconds);

    // The next stage may start after seconds; waiting stages are asked again once they are over.
    void ScheduleNextStage(float seconds);
    bool CouldStartNextStage() const;
    bool CouldShowHint() const;
    void Reset();

private:
    // Long before any clock reading, so that both tests hold from the start.
    static constexpr double Earliest = std::numeric_limits<double>::lowest();

    double Now() const;

    std::shared_ptr<const platform::ILocalClock> m_Clock;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    std::weak_ptr<ProjectUtils::Worker> m_Worker;
    float m_HintsCooldown;
    double m_NextStageStartTime = Earliest;
    double m_HintsStartTime = Earliest;
};

// A new life starts with every gap over. Saves nothing.
class TutorialTimerSaveHandler final : public SaveSystem::ISaveHandler {
public:
    using Inject = di::Deps<TutorialTimer>;
    explicit TutorialTimerSaveHandler(std::shared_ptr<TutorialTimer> timer);

    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override {}
    void Restart(const SaveSystem::RestartSettings&) override { m_Timer->Reset(); }

private:
    std::shared_ptr<TutorialTimer> m_Timer;
};

}  // namespace Tutorial
