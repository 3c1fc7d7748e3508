/*
 * Connects a cell item to a boolean view value: SetItem stores the item's balance requirement, and
 * GetValue asks that requirement for its state at each call. Init hands over the dispatcher and
 * the library. An item set before Init finds no library, so the value stays false until SetItem
 * runs again.
 */
#pragma once

#include <memory>

#include "core/requirements/IRequirement.h"
#include "core/requirements/Library.h"
#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/views/ValueProviderBehaviour.h"

namespace ItemsView {

// True while the item's money requirement is not met; re-read on every update post.
class PaymentButtonAvailabilityBehaviour final
    : public ProjectUtils::ValueProviderBehaviour<bool>,
      public IItemComponent,
      public ProjectUtils::Injectable<PaymentButtonAvailabilityBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher, ItemsRequirements::Library>;
    // Must unsubscribe here: m_Dispatcher is still alive in this body, and a base destructor could
    // no longer reach this class's override of Dispatcher().
    ~PaymentButtonAvailabilityBehaviour() override { Unsubscribe(); }
    void Init(std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher,
              std::shared_ptr<ItemsRequirements::Library> library) {
        m_Dispatcher = std::move(dispatcher);
        m_RequirementsLibrary = std::move(library);
    }

    void SetItem(ItemPtr item) override;
    bool GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    ItemsRequirements::RequirementPtr m_Requirement;
};

}  // namespace ItemsView
