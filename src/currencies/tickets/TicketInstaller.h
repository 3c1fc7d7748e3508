#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace Tickets {

// The tickets: the balance, the processor that tells its observers, the save record "Ticket",
// the "tickets_use" report and the "tickets" user property. The tickets' dialog, store page and
// one-ticket video come with the store window.
class TicketInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Tickets
