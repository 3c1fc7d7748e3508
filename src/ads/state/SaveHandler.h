#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "ads/state/State.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"

namespace Ads {

// Keeps the ad state under "Ads". The banner's revenue is written as 0 and the development
// switches not at all, so every load turns rewarded videos back on; a new life clears the counts
// of the current game only.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, StateRecord> {
public:
    static constexpr std::string_view SaveKey = "Ads";

    using Inject = di::Deps<State>;
    explicit SaveHandler(di::Required<State> state) : m_State(std::move(state)) {}

    StateRecord GetState() const;
    void SetState(const std::optional<StateRecord>& record);
    void Restart(const SaveSystem::RestartSettings&) override { m_State->OnRestart(); }

private:
    std::shared_ptr<State> m_State;
};

}  // namespace Ads
