/*
 * Loads the name table for the given languages and hands its contents to the generator.
 */
#include "flow/newgame/names/LanguageHandler.h"

#include "flow/newgame/names/CsvNamesLoader.h"

namespace NewGame {

LanguageHandler::LanguageHandler(std::shared_ptr<CsvNamesLoader> loader,
                                 std::shared_ptr<NameGenerator> generator)
    : m_Loader(std::move(loader)), m_Generator(std::move(generator)) {}

void LanguageHandler::Apply(const std::vector<std::string>& preferredLanguages) {
    // When no complete table can be loaded, the generator keeps the names it already had.
    if (std::optional<FullNameModel> model = m_Loader->Load(preferredLanguages)) {
        m_Generator->Set(std::move(model->Components), std::move(model->Format));
    }
}

}  // namespace NewGame
