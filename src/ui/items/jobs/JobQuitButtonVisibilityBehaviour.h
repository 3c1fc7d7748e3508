/*
 * Declares a job cell component that hands its dispatcher to the observer base and redraws from
 * its stored item and the quit status. Init supplies both services, SetItem the item, and
 * UpdateView turns them into three active flags.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "engine/GameObject.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/jobs/JobQuitStatus.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsViewIntegration {

// The quit button, check mark and completed frame of a job cell.
class JobQuitButtonVisibilityBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public ItemsView::IItemComponent,
      public ProjectUtils::Injectable<JobQuitButtonVisibilityBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher, JobQuitStatus>;
    // Unsubscribes here because in the base destructor this class's Dispatcher() override and
    // m_Dispatcher would already be gone.
    ~JobQuitButtonVisibilityBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher,
              std::shared_ptr<JobQuitStatus> status) {
        m_Dispatcher = std::move(dispatcher);
        m_QuitStatus = std::move(status);
    }

    // Each of the three objects may be null; UpdateView skips it.
    engine::GameObject* m_QuitButton = nullptr;
    engine::GameObject* m_CheckIcon = nullptr;
    engine::GameObject* m_CompletedFrame = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    void UpdateView(bool animated) override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const JobQuitStatus> m_QuitStatus;
    // Null until SetItem receives an inventory item.
    std::shared_ptr<const ItemsView::InventoryItem> m_Item;
};

}  // namespace ItemsViewIntegration
