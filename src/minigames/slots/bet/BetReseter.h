#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/ISaveHandler.h"
#include "minigames/slots/model/Bet.h"

namespace SlotsIntegration {

// After every load and every new life the bet is the start bet again.
class BetReseter final : public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<SlotsView::Bet>;
    explicit BetReseter(di::Required<SlotsView::Bet> bet) : m_Bet(std::move(bet)) {}

    void OnLoaded() override { m_Bet->ResetBet(); }
    void OnRestarted() override { m_Bet->ResetBet(); }

private:
    std::shared_ptr<SlotsView::Bet> m_Bet;
};

}  // namespace SlotsIntegration
