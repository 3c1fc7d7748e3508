/*
 * Adapts the glossary's optional details to IFormatter, where a missing text is an empty string.
 */
#pragma once

#include <memory>
#include <string>

#include "ui/items/cells/texts/PremiumInfoFormatterBehaviour.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// The item's details.
class DetailsFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    // Needs a non-null glossary, since Format dereferences it.
    explicit DetailsFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary);
    std::string Format(const Item& item) const override;

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

}  // namespace ItemsView
