/*
 * Joins two roles in one object: an item for the cell views and an IWelfareItem for the welfare
 * views. Name and texts are held here, while cost, effect and availability are asked of the
 * service or its activator on each call.
 */
#pragma once

#include <memory>
#include <string>

#include "core/welfare/services/IService.h"
#include "core/welfare/services/IServiceActivator.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "ui/items/welfare/services/WelfareItem.h"

namespace ItemsViewIntegration {

// The cell item of a welfare service: named and categorised like the service, in its list
// section, answering from the service and the chain that takes it.
class WelfareItem final : public ItemsView::WelfareItem, public WelfareView::IWelfareItem {
public:
    WelfareItem(std::string section, std::string title, std::shared_ptr<TimerView::ITimer> cooldown,
                std::shared_ptr<WelfareSystem::IServiceActivator> activator, WelfareSystem::ServicePtr item);

    // Forwards explicitly to the item base, so both roles report the same name.
    std::string Name() const override { return ItemsView::WelfareItem::Name(); }
    const std::string& Section() const { return m_Section; }
    std::string Title() const override { return m_Title; }
    // Not asserted in the constructor, so it is null when the item was built without a timer.
    std::shared_ptr<TimerView::ITimer> Cooldown() const override { return m_Cooldown; }
    ProjectUtils::BigNumber Cost() const override { return m_Item->Cost(); }
    bool IsAvailable() const override { return m_Activator->IsAvailable(*m_Item); }
    ItemsView::WelfareEffect GetEffect() const override { return {m_Item->Category(), m_Item->Effect()}; }
    // Const because the item itself does not change; the effects belong to the activator.
    void Activate() const override { m_Activator->Activate(*m_Item); }
    const WelfareSystem::ServicePtr& GetBaseItem() const { return m_Item; }

private:
    std::string m_Section;
    std::string m_Title;
    std::shared_ptr<TimerView::ITimer> m_Cooldown;
    std::shared_ptr<WelfareSystem::IServiceActivator> m_Activator;
    WelfareSystem::ServicePtr m_Item;
};

}  // namespace ItemsViewIntegration
