/*
 * Carries the two flags of the time machine to and from the save, and clears them when a life
 * restarts outside hard mode.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "meta/timemachine/TimeMachine.h"

namespace TimeMachineSystem {

struct State {
    bool WasPerformed = false;
    bool WasFinished = false;
};

SAVE_RECORD(State, WasPerformed, WasFinished)

// "TimeMachine": finished only when it was performed too; kept by hard-mode lives only.
class StateSaveHandler final : public SaveSystem::RecordHandler<StateSaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "TimeMachine";

    using Inject = di::Deps<TimeMachine>;
    explicit StateSaveHandler(di::Required<TimeMachine> machine) : m_Machine(std::move(machine)) {}

    State GetState() const { return {m_Machine->WasPerformed(), m_Machine->WasFinished()}; }
    void SetState(const std::optional<State>& state) {
        // A save without this record counts as an offer never performed.
        const State loaded = state.value_or(State{});
        // Reset() tells no handler, so a load neither grants the booster nor reports again. A
        // record of {false, true} is loaded as {false, false}, since a finish counts only together
        // with a performing.
        m_Machine->Reset(loaded.WasPerformed, loaded.WasPerformed && loaded.WasFinished);
    }
    void Restart(const SaveSystem::RestartSettings& settings) override {
        if (!settings.HardMode) {
            m_Machine->Reset(false, false);
        }
    }

private:
    std::shared_ptr<TimeMachine> m_Machine;
};

}  // namespace TimeMachineSystem
