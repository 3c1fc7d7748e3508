#pragma once

#include <memory>

#include "core/items/Inventory.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// A second transport held: the transport list shows how to sell the one no longer needed.
class SellTransportStage final : public IScript {
public:
    explicit SellTransportStage(std::shared_ptr<const GameCore::Inventory> inventory);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

}  // namespace Tutorial
