#pragma once

#include <memory>
#include <vector>

#include "currencies/ObserversList.h"
#include "di/Deps.h"
#include "minigames/slots/model/ISlotsHandler.h"

namespace SlotsIntegration {

// Tells every slots handler, in list order: the bound ones in binding order, then the screen
// components that add themselves while they show. The list must not change while it tells them.
class SlotsDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ISlotsHandler>>>;

    explicit SlotsDispatcher(std::vector<std::shared_ptr<ISlotsHandler>> handlers = {});

    // A handler already in the list is not added again.
    void AddHandler(ISlotsHandler* handler);
    void RemoveHandler(ISlotsHandler* handler) { m_Handlers.Remove(handler); }

    void OnBet(ProjectUtils::BigNumber value);
    void OnReward(bool isWinning, const SlotsView::RewardPtr& reward);

private:
    Currencies::ObserversList<ISlotsHandler> m_Handlers;
};

}  // namespace SlotsIntegration
