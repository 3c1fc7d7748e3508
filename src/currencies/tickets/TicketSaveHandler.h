/*
 * Carries the ticket count between the shared TicketsBalance and its save record, and decides what
 * a new life starts with. The handler holds no count itself, so what it saves is whatever the
 * balance shows at that moment.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"

namespace Tickets {

struct TicketsState {
    std::uint32_t Value = 0;
};

SAVE_RECORD(TicketsState, Value)

// Keeps the tickets under "Ticket"; a missing record is no tickets. Only a hard-mode life that
// does not follow a bankruptcy keeps them.
class TicketSaveHandler final : public SaveSystem::RecordHandler<TicketSaveHandler, TicketsState> {
public:
    static constexpr std::string_view SaveKey = "Ticket";

    using Inject = di::Deps<TicketsBalance>;

    explicit TicketSaveHandler(di::Required<TicketsBalance> balance) : m_Balance(std::move(balance)) {}

    TicketsState GetState() const { return {m_Balance->Value()}; }
    // Overwrites the count and never adds to it: without a record the default state sets 0, even
    // if the balance held tickets before.
    void SetState(const std::optional<TicketsState>& state) {
        m_Balance->Set(state.value_or(TicketsState()).Value);
    }
    void Restart(const SaveSystem::RestartSettings& settings) override {
        if (!settings.HardMode || settings.Bankrupt) {
            m_Balance->Set(0);
        }
    }

private:
    std::shared_ptr<TicketsBalance> m_Balance;
};

}  // namespace Tickets

// Stands outside Tickets because a SaveSystem template can't be specialized from inside an
// unrelated namespace.
template <>
struct SaveSystem::MemberReader<&Tickets::TicketsState::Value>
    : SaveSystem::RequireWhenPresent<SaveSystem::IsCount> {};
