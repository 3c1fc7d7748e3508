#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/CharacterState.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "util/localization/Localization.h"

namespace ItemsTexts {

// The title and details of an item, found by its name in the table of the text's tag. A text
// that depends on who the character is (a partner's "her" or "his") has a key per model,
// "<name>.<model>", tried before the plain one.
class Glossary {
public:
    static constexpr std::string_view TitleTag = "Title";
    static constexpr std::string_view DetailsTag = "Details";

    using Inject = di::Deps<LocalizationUtils::Localization, di::Optional<GameView::CharacterState>>;
    explicit Glossary(std::shared_ptr<const LocalizationUtils::Localization> localization,
                      std::shared_ptr<const GameView::CharacterState> character = nullptr);

    void SetTag(std::string textTag, std::string localizationTag);
    // None when the table has no such key.
    std::optional<std::string> GetText(std::string_view itemName, std::string_view tag) const;
    std::optional<std::string> GetTitle(std::string_view itemName) const {
        return GetText(itemName, TitleTag);
    }
    std::optional<std::string> GetDetails(std::string_view itemName) const {
        return GetText(itemName, DetailsTag);
    }

    const LocalizationUtils::Localization& GetLocalization() const { return *m_Localization; }

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const GameView::CharacterState> m_Character;
    std::map<std::string, std::string, std::less<>> m_TagsTable;
};

}  // namespace ItemsTexts
