/*
 * Lets cells ask by enum tag while the item glossary works with string tags. The map is filled in
 * the constructor and only read afterwards.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The cells' glossary over the item glossary.
class Glossary final : public TextProviderBehaviour::IGlossary {
public:
    using Inject = di::Deps<ItemsTexts::Glossary>;
    explicit Glossary(std::shared_ptr<const ItemsTexts::Glossary> impl);

    std::optional<std::string> GetText(const Item& item, TextProviderBehaviour::TextTag tag) const override;
    // The reference is valid only while this object or another owner keeps the glossary alive.
    const ItemsTexts::Glossary& Impl() const { return *m_Impl; }

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Impl;
    std::map<TextProviderBehaviour::TextTag, std::string> m_TagsToStringDict;
};

}  // namespace ItemsView
