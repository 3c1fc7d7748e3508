/*
 * Shows a best item's title in a cell: the container passes the glossary to Init, the cell's
 * template sets the label, and SetItem writes the looked-up title to it.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/achievements/BestItem.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/glossary/Glossary.h"

class BestItemTextBehaviour final : public engine::Behaviour,
                                    public BaseItemsView::IItemComponent<BestItem>,
                                    public ProjectUtils::Injectable<BestItemTextBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemsTexts::Glossary>>;
    // The glossary is optional; without one the titles come out empty.
    void Init(di::Optional<ItemsTexts::Glossary> glossary) { m_Glossary = std::move(glossary); }

    // Not owned. SetItem does nothing while this is null.
    engine::widgets::Text* m_Text = nullptr;
    // The glossary title; "" without one.
    std::string GetText(const BestItem& item) const;
    // Replaces the whole text on each call, also when the new title is empty.
    void SetItem(std::shared_ptr<const BestItem> item) override;

private:
    std::shared_ptr<ItemsTexts::Glossary> m_Glossary;
};
