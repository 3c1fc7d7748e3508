/*
 * Both language events take the same path: load the name table for the preferred languages, then
 * replace the generator's names with it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "flow/newgame/names/CsvNamesLoader.h"
#include "flow/newgame/names/NameGenerator.h"
#include "util/localization/ILanguageHandler.h"

namespace NewGame {

// Keeps the generated names in the player's language.
class LanguageHandler final : public LocalizationUtils::ILanguageHandler {
public:
    using Inject = di::Deps<CsvNamesLoader, NameGenerator>;

    LanguageHandler(std::shared_ptr<CsvNamesLoader> loader, std::shared_ptr<NameGenerator> generator);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }
    void OnChanged(const std::vector<std::string>& preferredLanguages) override { Apply(preferredLanguages); }

private:
    void Apply(const std::vector<std::string>& preferredLanguages);

    std::shared_ptr<CsvNamesLoader> m_Loader;
    // Shared, not copied: whoever else holds this generator draws from the new table after a
    // change of language.
    std::shared_ptr<NameGenerator> m_Generator;
};

}  // namespace NewGame
