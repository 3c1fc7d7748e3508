#pragma once

#include <memory>
#include <string>

#include "core/welfare/services/ICooldownPeriods.h"
#include "core/welfare/services/IService.h"
#include "core/welfare/services/IServiceActivator.h"
#include "di/Deps.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/model/Item.h"

namespace ItemsViewIntegration {

// Makes the cell item of a welfare service: its title from the glossary in upper case, and its
// cooldown in game days.
class WelfareItemsFactory {
public:
    using Inject =
        di::Deps<WelfareSystem::IServiceActivator, WelfareSystem::ICooldownPeriods, ItemsTexts::Glossary>;
    WelfareItemsFactory(std::shared_ptr<WelfareSystem::IServiceActivator> activator,
                        std::shared_ptr<const WelfareSystem::ICooldownPeriods> cooldown,
                        std::shared_ptr<const ItemsTexts::Glossary> glossary);

    ItemsView::ItemPtr Create(WelfareSystem::ServicePtr item, std::string section) const;

private:
    std::shared_ptr<WelfareSystem::IServiceActivator> m_Activator;
    std::shared_ptr<const WelfareSystem::ICooldownPeriods> m_Cooldown;
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

}  // namespace ItemsViewIntegration
