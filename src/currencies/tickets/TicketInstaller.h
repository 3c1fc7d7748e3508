#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Tickets {

// The tickets: the balance, the processor that tells its observers, the save record "Ticket",
// the "tickets_use" report and the "tickets" user property, and the video that pays one ticket.
// The tickets' dialog and store page come with the store window.
class TicketInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Tickets
