/*
 * Adapts the glossary to the title lookup that rewards use, passing each request straight to
 * GetTitle.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/seams/IItemTitles.h"
#include "ui/items/glossary/Glossary.h"

namespace ItemsTexts {

// Item rewards print the item's title from the glossary.
class RewardItemTitles final : public RewardSystem::IItemTitles {
public:
    using Inject = di::Deps<Glossary>;
    explicit RewardItemTitles(di::Required<const Glossary> glossary) : m_Glossary(std::move(glossary)) {}

    // Empty when the glossary has no title for the name, so the caller has to handle a missing
    // one.
    std::optional<std::string> GetTitle(std::string_view itemName) const override {
        return m_Glossary->GetTitle(itemName);
    }

private:
    std::shared_ptr<const Glossary> m_Glossary;
};

}  // namespace ItemsTexts
