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
#include "ui/items/lists/builders/IItemsListSectionsResolver.h"
#include "util/buttons/ToggleGroupBehaviour.h"

namespace ItemsListView {

// A screen whose lists are split into numbered sections (job levels, partners and lovers): the
// key is the category followed by the section number, "Job3", "Marital1".
class ItemsListSectionsBuilderBehaviour final
    : public engine::Behaviour,
      public IItemsListBuilderBehaviour,
      public ProjectUtils::Injectable<ItemsListSectionsBuilderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IItemsListBuilder>, di::Optional<IItemsListSectionsResolver>>;
    void Init(di::Optional<IItemsListBuilder> builder, di::Optional<IItemsListSectionsResolver> resolver) {
        m_Builder = std::move(builder);
        m_Resolver = std::move(resolver);
    }

    ItemsListBehaviour* m_List = nullptr;
    // The tabs of the sections; none means section 0 alone.
    ProjectUtils::ToggleGroupBehaviour* m_Menu = nullptr;
    engine::Event<std::string> m_OnListChanged;

    void SetList(std::string_view category, std::string_view focusedItemName) override;
    // The section menu's change hook: shows the list of the menu's active section.
    void SetSection(int index);
    void RecreateItems();
    int Section() const { return m_Menu ? m_Menu->ActiveToggleIndex() : 0; }
    std::string Key() const;

private:
    void UpdateList(std::string_view focusedItemName);

    std::shared_ptr<IItemsListBuilder> m_Builder;
    std::shared_ptr<const IItemsListSectionsResolver> m_Resolver;
    std::string m_Category;
};

}  // namespace ItemsListView
