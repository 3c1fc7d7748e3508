/*
 * Chooses stages and runs them one after another in a single routine on the overlay. Starting sets
 * m_RunningStage at once, which blocks further starts, and hands the routine to the layer. For
 * each stage the routine marks it as running, tells the dispatcher, waits for its steps and then
 * asks for a follower. A run ends either at the bottom of the routine or through AbortRun, and
 * both ways clear the running stage, tell the dispatcher and finish the layer.
 */
#include "tutorial/stages/TutorialStarter.h"

#include <exception>
#include <utility>

#include "engine/Log.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "values/Assert.h"

namespace Tutorial {

// Ends the run when its routine is dropped before it got to its end (the overlay went with its
// scene), so that the tasks queue is not held for good.
class TutorialStarter::RunEnd {
public:
    explicit RunEnd(TutorialStarter& starter) : m_Starter(starter) {}
    // Runs whenever the routine's frame is destroyed, after a normal end too; the flag tells the
    // two apart.
    ~RunEnd() {
        if (!m_Reached) {
            m_Starter.AbortRun("its overlay was destroyed");
        }
    }
    RunEnd(const RunEnd&) = delete;
    RunEnd& operator=(const RunEnd&) = delete;
    void Reached() { m_Reached = true; }

private:
    TutorialStarter& m_Starter;
    bool m_Reached = false;
};

TutorialStarter::TutorialStarter(std::shared_ptr<TutorialEventsDispatcher> dispatcher,
                                 std::shared_ptr<TutorialProgress> progress,
                                 std::shared_ptr<const ProjectUtils::GameState> gameState,
                                 std::shared_ptr<TutorialLayer> layer)
    : m_Dispatcher(std::move(dispatcher)),
      m_Progress(std::move(progress)),
      m_GameState(std::move(gameState)),
      m_Layer(std::move(layer)) {
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_GameState);
    DebugUtils::Assert::IsNotNull(m_Layer);
}

void TutorialStarter::AddStage(std::shared_ptr<Stage> stage) {
    DebugUtils::Assert::IsNotNull(stage);
    m_Stages.push_back(std::move(stage));
}

bool TutorialStarter::HasStage(std::string_view name) const {
    for (const auto& stage : m_Stages) {
        if (stage->Name() == name) {
            return true;
        }
    }
    return false;
}

std::optional<std::string> TutorialStarter::RunningStage() const {
    return m_RunningStage ? std::optional<std::string>(m_RunningStage->Name()) : std::nullopt;
}

bool TutorialStarter::HasReadyStage(std::string_view location) {
    return !IsRunning() && SelectNextStage(location) != nullptr;
}

const std::vector<Stage*>& TutorialStarter::Unpassed() {
    // The size is enough to notice a changed list, since stages are only appended. The raw
    // pointers kept here stay valid because m_Stages owns the stages.
    if (m_UnpassedRevision != m_Progress->Revision() || m_UnpassedOf != m_Stages.size()) {
        m_Unpassed.clear();
        for (const auto& stage : m_Stages) {
            if (!m_Progress->IsPassed(stage->Name())) {
                m_Unpassed.push_back(stage.get());
            }
        }
        m_UnpassedRevision = m_Progress->Revision();
        m_UnpassedOf = m_Stages.size();
    }
    return m_Unpassed;
}

Stage* TutorialStarter::SelectNextStage(std::string_view location) {
    for (Stage* stage : Unpassed()) {
        // Whether the stage may show in this life before whether it is ready, the dearer question.
        if (stage->AcceptLocation(location) && IsStageAvailable(*stage) && stage->IsReady()) {
            return stage;
        }
    }
    return nullptr;
}

bool TutorialStarter::IsStageAvailable(const Stage& stage) const {
    return m_GameState->ShowTutorial || stage.ShowAlways();
}

// Turns the raw pointer of a selection back into shared ownership. Null gives null, as the list
// holds no null stage, so callers pass a failed selection straight in.
std::shared_ptr<Stage> TutorialStarter::Find(Stage* stage) const {
    for (const auto& candidate : m_Stages) {
        if (candidate.get() == stage) {
            return candidate;
        }
    }
    return nullptr;
}

void TutorialStarter::StartNextStage(std::string_view location) {
    if (IsRunning()) {
        return;
    }
    m_RunningStage = Find(SelectNextStage(location));
    if (m_RunningStage) {
        StartRun(location);
    }
}

void TutorialStarter::ForceStartStage(std::string_view stage, std::string_view location) {
    if (IsRunning()) {
        return;
    }
    for (const auto& candidate : m_Stages) {
        if (candidate->Name() == stage) {
            m_RunningStage = candidate;
            StartRun(location);
            return;
        }
    }
}

Stage* TutorialStarter::TryToContinueStages(std::string_view location) {
    // Asks the stage that has just ended, so it must be called while m_RunningStage still points
    // to it.
    if (m_RunningStage && m_RunningStage->ContinueStages()) {
        return SelectNextStage(location);
    }
    return nullptr;
}

void TutorialStarter::StartRun(std::string_view location) {
    // The routine outlives this call, so it gets its own copy of the location and a shared pointer
    // that keeps the starter alive.
    if (!m_Layer->Start(Run(shared_from_this(), std::string(location)))) {
        AbortRun("no game scene shows the overlay");
    }
}

engine::Routine TutorialStarter::Run(std::shared_ptr<TutorialStarter> self, std::string location) {
    // A local is destroyed before the coroutine's parameters, so self still holds the starter when
    // this destructor calls AbortRun.
    RunEnd end(*self);
    co_yield engine::EndOfFrame{};
    while (self->m_RunningStage) {
        const std::shared_ptr<Stage> stage = self->m_RunningStage;
        self->m_Progress->StartStage(stage->Name());
        self->m_Dispatcher->OnStageStarted(stage->Name());
        self->m_Layer->ResetState();
        bool failed = false;
        try {
            co_yield stage->GetSteps(*self->m_Layer);
        } catch (...) {
            engine::Log::Error("The tutorial stage " + stage->Name() + " stopped: a step failed");
            engine::Log::Exception(std::current_exception());
            failed = true;
        }
        // Must come before the loop turns, as StartStage asserts that no stage is running. The
        // follower is chosen after the steps, so a stage that marked itself passed is no longer
        // among the candidates, while one that did not may follow itself. A failed stage has no
        // follower.
        self->m_Progress->FinishStage();
        self->m_RunningStage = failed ? nullptr : self->Find(self->TryToContinueStages(location));
    }
    end.Reached();
    // m_RunningStage is already null here, so handlers that ask the starter find it ready.
    self->m_Dispatcher->OnStageFinished();
    self->m_Layer->Finish();
}

void TutorialStarter::AbortRun(std::string_view why) {
    // A second call for the same run ends here, so its end is not reported twice.
    if (!m_RunningStage) {
        return;
    }
    engine::Log::Warning("The tutorial stage " + m_RunningStage->Name() +
                         " ended before its steps did: " + std::string(why));
    m_RunningStage = nullptr;
    m_Progress->FinishStage();
    m_Dispatcher->OnStageFinished();
    m_Layer->Finish();
}

}  // namespace Tutorial
