#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "minigames/slots/guarantee/GuaranteeWinningCharges.h"
#include "minigames/slots/guarantee/GuaranteeWinningSteps.h"

namespace SlotsIntegration {

struct GuaranteeWinningState {
    std::vector<bool> Steps;
    std::uint32_t ChargesCount = 0;
    // Unix seconds of the last charge used; 0 when no time is known.
    std::int64_t LastActivationTimeStamp = 0;
};

SAVE_RECORD(GuaranteeWinningState, Steps, ChargesCount, LastActivationTimeStamp)

// Keeps the queued guaranteed spins, the charges and the time of the last one under "Slots". A
// missing record is a full offer; a new life starts with a full offer and nothing queued.
class GuaranteeWinningStateSaveHandler final
    : public SaveSystem::RecordHandler<GuaranteeWinningStateSaveHandler, GuaranteeWinningState> {
public:
    static constexpr std::string_view SaveKey = "Slots";

    using Inject = di::Deps<GuaranteeWinningCharges, GuaranteeWinningSteps>;

    GuaranteeWinningStateSaveHandler(di::Required<GuaranteeWinningCharges> charges,
                                     di::Required<GuaranteeWinningSteps> steps)
        : m_Charges(std::move(charges)), m_Steps(std::move(steps)) {}

    GuaranteeWinningState GetState() const;
    void SetState(const std::optional<GuaranteeWinningState>& state);
    void Restart(const SaveSystem::RestartSettings&) override { SetState(std::nullopt); }

private:
    std::shared_ptr<GuaranteeWinningCharges> m_Charges;
    std::shared_ptr<GuaranteeWinningSteps> m_Steps;
};

}  // namespace SlotsIntegration

template <>
struct SaveSystem::MemberReader<&SlotsIntegration::GuaranteeWinningState::ChargesCount>
    : SaveSystem::ReadWhen<SaveSystem::IsWholeNumberOf<std::uint32_t>> {};
