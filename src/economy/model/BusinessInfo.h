#pragma once

#include <memory>

#include "economy/model/Balance.h"
#include "economy/model/BusinessDispatcher.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/ICurrencyController.h"
#include "economy/save/BusinessData.h"
#include "frame/Worker.h"
#include "util/time/cooldown/IServerTime.h"

namespace BusinessSystem {

// The context of one business.
struct BusinessInfo {
    // An entry of the manager's record, which outlives the business.
    BusinessData* Data = nullptr;
    std::shared_ptr<ServerCooldown::IServerTime> ServerTime;
    std::shared_ptr<ICurrencyController> CurrencyController;
    std::shared_ptr<IBusinessBooster> BusinessBooster;
    std::shared_ptr<const Balance> Economy;
    std::shared_ptr<BusinessDispatcher> Dispatcher;
    // Runs the countdowns and the wait for the server clock; none in a world without frames.
    std::shared_ptr<ProjectUtils::Worker> Worker;

    void OnBusinessBought() const { Dispatcher->OnBusinessBought(Data->Key); }
    void OnBusinessUpgraded(bool isFree) const {
        Dispatcher->OnBusinessUpgraded(Data->Key, Data->UpgradeNumber, isFree);
    }
    void OnAutoCollectBought() const { Dispatcher->OnAutoCollectBought(); }
    void OnManagerBought() const { Dispatcher->OnManagerBought(Data->Key); }
    void OnMegaManagerBought() const { Dispatcher->OnMegaManagerBought(Data->Key); }
};

}  // namespace BusinessSystem
