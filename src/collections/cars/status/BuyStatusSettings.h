#pragma once

namespace GameCollection {

// Upgraded cars can be bought from this job order on (-1: from the start).
struct BuyStatusSettings {
    int UpgradeAvailableStartJobOrder = -1;
};

}  // namespace GameCollection
