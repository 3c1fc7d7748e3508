/*
 * Bundles the services BusinessManager is built with; its Load copies these pointers into the
 * context of each business, so the whole chain works on the same objects.
 */
#pragma once

#include <memory>

#include "economy/model/Balance.h"
#include "economy/model/BusinessDispatcher.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/ICurrencyController.h"
#include "frame/Worker.h"
#include "util/time/cooldown/IServerTime.h"

namespace BusinessSystem {

// The context every business of the chain shares.
struct BusinessManagerInfo {
    std::shared_ptr<ServerCooldown::IServerTime> ServerTime;
    // May be null: the manager checks it before asking about auto collect.
    std::shared_ptr<IBusinessBooster> BusinessBooster;
    std::shared_ptr<ICurrencyController> CurrencyController;
    std::shared_ptr<BusinessDispatcher> Dispatcher;
    // Must be set, since the manager's constructor already reads the number of businesses from it.
    std::shared_ptr<const Balance> Economy;
    std::shared_ptr<ProjectUtils::Worker> Worker;
};

}  // namespace BusinessSystem
