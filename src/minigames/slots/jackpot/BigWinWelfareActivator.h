#pragma once

#include <memory>

#include "core/welfare/services/IActivator.h"
#include "core/welfare/services/IService.h"
#include "di/Deps.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace SlotsIntegration {

// A welfare service taken feeds the big-win pot with its share of the price. It never holds a
// service back.
class BigWinWelfareActivator final : public WelfareSystem::IActivator {
public:
    using Inject = di::Deps<BigWin>;
    explicit BigWinWelfareActivator(std::shared_ptr<BigWin> bigWin) : m_BigWin(std::move(bigWin)) {}

    bool IsAvailable(const WelfareSystem::IService&) const override { return true; }
    void Activate(const WelfareSystem::IService& item) override { m_BigWin->Increase(item.Cost()); }

private:
    std::shared_ptr<BigWin> m_BigWin;
};

}  // namespace SlotsIntegration
