/*
 * Ties the dismissal count to the save system: GetState copies the live count into a record,
 * SetState puts a record's count back and Restart zeroes it. They work on one shared FireState, so
 * the handler holds no count of its own.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/dismissal/FireSaveState.h"
#include "core/dismissal/FireState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCore {

// Keeps the dismissal count under "FireState". A missing record and every new life give 0.
class FireStateSaveHandler final : public SaveSystem::RecordHandler<FireStateSaveHandler, FireSaveState> {
public:
    static constexpr std::string_view SaveKey = "FireState";

    using Inject = di::Deps<FireState>;

    explicit FireStateSaveHandler(std::shared_ptr<FireState> state);

    FireSaveState GetState() const { return FireSaveState{m_State->Periods()}; }
    void SetState(const std::optional<FireSaveState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<FireState> m_State;
};

}  // namespace GameCore
