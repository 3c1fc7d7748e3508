#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/achievements/BestItem.h"
#include "ui/achievements/BestItemsListInstaller.h"

// One cell per best item under its own object.
class BestItemsListBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<BestItemsListBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BestItemsListInstaller::ItemsFactory>>;
    void Init(di::Optional<BestItemsListInstaller::ItemsFactory> factory) { m_Factory = std::move(factory); }

    // Appended to the cell template's path when not empty.
    std::string m_Tag;

    void SetItems(const std::vector<BestItem>& items);

private:
    std::shared_ptr<BestItemsListInstaller::ItemsFactory> m_Factory;
    std::vector<engine::GameObject*> m_Cells;
};
