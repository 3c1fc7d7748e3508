/*
 * Ties a list widget to an injected builder: SetList names a category, and the builder's items for
 * it go to m_List.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/lists/IItemsListBuilderBehaviour.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

class ItemsListBuilderBehaviour final : public engine::Behaviour,
                                        public IItemsListBuilderBehaviour,
                                        public ProjectUtils::Injectable<ItemsListBuilderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IItemsListBuilder>>;
    // The builder is optional and may stay null, so SetList must test it before use.
    void Init(di::Optional<IItemsListBuilder> builder) { m_Builder = std::move(builder); }

    ItemsListBehaviour* m_List = nullptr;
    // Raised after the list has taken its items, with the category as argument.
    engine::Event<std::string> m_OnListChanged;

    void SetList(std::string_view category, std::string_view focusedItemName) override;
    const std::string& Category() const { return m_Category; }

private:
    std::shared_ptr<IItemsListBuilder> m_Builder;
    std::string m_Category;
};

}  // namespace ItemsListView
