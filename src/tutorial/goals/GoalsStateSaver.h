#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "tutorial/goals/Goals.h"

namespace GoalsSystem {

// The record "Goals": the counters that are not 0 by the event's full name, and the completed
// goals in catalogue order.
struct State {
    std::map<std::string, std::uint32_t> Events;
    std::vector<std::string> CompletedGoals;

    std::uint32_t GetEventCounter(std::string_view eventName) const;
};

SAVE_RECORD(State, Events, CompletedGoals)

// Nothing of the goals survives into a new life. It watches the list instead of holding it: the
// list grants through the reward consumers, some of which save the game.
class GoalsStateSaver final : public SaveSystem::RecordHandler<GoalsStateSaver, State> {
public:
    static constexpr std::string_view SaveKey = "Goals";
    static constexpr std::string_view SearchKey = SaveKey;

    GoalsStateSaver(std::shared_ptr<GoalsList> list, std::vector<EventPtr> events);

    State GetState() const;
    // Names the catalogue lacks are dropped.
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    void Reset();

    std::weak_ptr<GoalsList> m_List;
    std::vector<EventPtr> m_Events;
};

}  // namespace GoalsSystem
