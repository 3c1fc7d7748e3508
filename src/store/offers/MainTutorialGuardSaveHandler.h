#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "store/offers/MainTutorialGuard.h"

namespace StoreView {

struct State {
    bool Active = false;
};

SAVE_RECORD(State, Active)

// The gate under "SpecialOfferState": what it answered when saved, so a finished tutorial stays
// finished. A new life without the tutorial opens it, except the very first one.
class MainTutorialGuardSaveHandler final
    : public SaveSystem::RecordHandler<MainTutorialGuardSaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "SpecialOfferState";

    using Inject = di::Deps<MainTutorialGuard>;
    explicit MainTutorialGuardSaveHandler(std::shared_ptr<MainTutorialGuard> guard)
        : m_Guard(std::move(guard)) {}

    State GetState() const { return State{m_Guard->IsCompleted()}; }
    void SetState(const std::optional<State>& state) { m_Guard->Reset(state.value_or(State{}).Active); }
    void Restart(const SaveSystem::RestartSettings& settings) override {
        m_Guard->Reset(!settings.ShowTutorial && settings.GameNumber != 0);
    }

private:
    std::shared_ptr<MainTutorialGuard> m_Guard;
};

}  // namespace StoreView
