#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "boosters/model/BoosterManager.h"
#include "boosters/save/State.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"

namespace GameBoosters {

// The boosters under "Boosters": a missing or damaged record loads none. A new life keeps the
// unlimited boosters and the running ones granted as incombustible; the others end as used.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Boosters";

    using Inject = di::Deps<BoosterManager>;
    explicit SaveHandler(di::Required<BoosterManager> boosters) : m_Boosters(std::move(boosters)) {}

    State GetState() const { return m_Boosters->SaveState(); }
    void SetState(const std::optional<State>& state) { m_Boosters->RestoreState(state.value_or(State())); }
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<BoosterManager> m_Boosters;
};

}  // namespace GameBoosters
