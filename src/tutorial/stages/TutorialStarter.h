#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "frame/game/GameState.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

class TutorialLayer;

// Picks the stage to run at a reported location (the first ready one in list order) and runs it
// on the overlay, followed by the stages it chains to at the same location.
class TutorialStarter : public std::enable_shared_from_this<TutorialStarter> {
public:
    using Inject =
        di::Deps<TutorialEventsDispatcher, TutorialProgress, ProjectUtils::GameState, TutorialLayer>;

    TutorialStarter(std::shared_ptr<TutorialEventsDispatcher> dispatcher,
                    std::shared_ptr<TutorialProgress> progress,
                    std::shared_ptr<const ProjectUtils::GameState> gameState,
                    std::shared_ptr<TutorialLayer> layer);

    void AddStage(std::shared_ptr<Stage> stage);
    const std::vector<std::shared_ptr<Stage>>& GetStages() const { return m_Stages; }
    bool HasStage(std::string_view name) const;

    bool IsRunning() const { return m_RunningStage != nullptr; }
    std::optional<std::string> RunningStage() const;
    bool IsReady() const { return !IsRunning(); }
    bool HasReadyStage(std::string_view location);
    Stage* SelectNextStage(std::string_view location);
    bool IsStageAvailable(const Stage& stage) const;
    void StartNextStage(std::string_view location);
    // Regardless of readiness, passed mark, dependencies and the tutorial switch.
    void ForceStartStage(std::string_view stage, std::string_view location);
    Stage* TryToContinueStages(std::string_view location);

private:
    class RunEnd;

    std::shared_ptr<Stage> Find(Stage* stage) const;
    // The stages not passed yet, in their order; made again when the passed stages or the list
    // change. The tasks queue asks for a ready stage on every post, and a late life has passed
    // most of them.
    const std::vector<Stage*>& Unpassed();
    void StartRun(std::string_view location);
    static engine::Routine Run(std::shared_ptr<TutorialStarter> self, std::string location);
    // The end of a run that could not reach its own: its host went, or it never started.
    void AbortRun(std::string_view why);

    std::shared_ptr<TutorialEventsDispatcher> m_Dispatcher;
    std::shared_ptr<TutorialProgress> m_Progress;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::shared_ptr<TutorialLayer> m_Layer;
    std::vector<std::shared_ptr<Stage>> m_Stages;
    std::shared_ptr<Stage> m_RunningStage;
    std::vector<Stage*> m_Unpassed;
    std::uint64_t m_UnpassedRevision = 0;
    std::size_t m_UnpassedOf = 0;
};

}  // namespace Tutorial
