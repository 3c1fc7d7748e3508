#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "minigames/slots/generation/PredefinedGenerator.h"
#include "minigames/slots/generation/TapeCharges.h"

namespace SlotsIntegration {

// Where the tape stands: the current group's remaining charges (only those above 0) and its index.
struct PredefinedGeneratorState {
    TapeCharges Charges;
    std::uint32_t Group = 0;
};

SAVE_RECORD(PredefinedGeneratorState, Charges, Group)

// Keeps the tape's place under "SlotsTape"; a missing or unreadable record, and every new life,
// start the tape from group 0 with full charges.
class PredefinedGeneratorStateSaveHandler final
    : public SaveSystem::RecordHandler<PredefinedGeneratorStateSaveHandler, PredefinedGeneratorState> {
public:
    static constexpr std::string_view SaveKey = "SlotsTape";

    using Inject = di::Deps<PredefinedGenerator>;

    explicit PredefinedGeneratorStateSaveHandler(di::Required<PredefinedGenerator> generator)
        : m_Generator(std::move(generator)) {}

    PredefinedGeneratorState GetState() const;
    void SetState(const std::optional<PredefinedGeneratorState>& state);
    void Restart(const SaveSystem::RestartSettings&) override { m_Generator->Reset(); }

private:
    std::shared_ptr<PredefinedGenerator> m_Generator;
};

}  // namespace SlotsIntegration

template <>
struct SaveSystem::MemberReader<&SlotsIntegration::PredefinedGeneratorState::Group>
    : SaveSystem::ReadWhen<SaveSystem::IsWholeNumberOf<std::uint32_t>> {};
