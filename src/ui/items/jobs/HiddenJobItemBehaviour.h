/*
 * Declares a cell component that gets its hiding rule by injection and its item through SetItem,
 * then shows one of two objects. IsHidden decides, and UpdateView applies the answer.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/model/Item.h"
#include "util/views/IUpdateComponent.h"

namespace ItemsViewIntegration {

// The hidden or the normal look of a job cell.
class HiddenJobItemBehaviour final : public engine::Behaviour,
                                     public ItemsView::IItemComponent,
                                     public ProjectUtils::IUpdateComponent,
                                     public ProjectUtils::Injectable<HiddenJobItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<JobHiddenState>>;
    // Does not refresh the view, so a state given after SetItem shows only at the next UpdateView.
    void Init(di::Optional<JobHiddenState> state) { m_State = std::move(state); }

    // Either object may be left null; UpdateView then skips it.
    engine::GameObject* m_HiddenState = nullptr;
    engine::GameObject* m_NormalState = nullptr;

    void SetItem(ItemsView::ItemPtr item) override;
    void UpdateView(bool animated) override;
    // True without a state or an item.
    bool IsHidden() const;

private:
    std::shared_ptr<const JobHiddenState> m_State;
    ItemsView::ItemPtr m_Item;
};

}  // namespace ItemsViewIntegration
