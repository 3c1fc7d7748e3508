#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "currencies/stars/StarsBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"

namespace MetaIntegration {

// The stars a series of hard-mode lives started with.
struct HardModeInitialState {
    std::uint32_t Stars = 0;
};

SAVE_RECORD(HardModeInitialState, Stars)

// Keeps the hard-mode snapshot under "HardModeMeta", written only while there is one. The first
// hard-mode life takes it from the stars kept, every later one starts again from it, and a normal
// life drops it. Restarted after the stars' own record.
class HardModeSaveHandler final
    : public SaveSystem::RecordHandler<HardModeSaveHandler, HardModeInitialState> {
public:
    static constexpr std::string_view SaveKey = "HardModeMeta";

    using Inject = di::Deps<StarsBalance>;

    explicit HardModeSaveHandler(di::Required<StarsBalance> balance) : m_Balance(std::move(balance)) {}

    const std::optional<HardModeInitialState>& GetState() const { return m_Snapshot; }
    void SetState(std::optional<HardModeInitialState> state) { m_Snapshot = state; }
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<StarsBalance> m_Balance;
    std::optional<HardModeInitialState> m_Snapshot;
};

}  // namespace MetaIntegration

template <>
struct SaveSystem::MemberReader<&MetaIntegration::HardModeInitialState::Stars>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};
