/*
 * Takes shared ownership of the loader and asserts at construction that there is one, because the
 * language callbacks dereference it unchecked.
 */
#include "util/localization/LocalizationLoaderLanguageHandler.h"

#include <memory>

#include "util/localization/LocalizationLoader.h"
#include "values/Assert.h"

namespace ProjectConfig {

LocalizationLoaderLanguageHandler::LocalizationLoaderLanguageHandler(
    std::shared_ptr<LocalizationUtils::LocalizationLoader> loader)
    : m_Loader(std::move(loader)) {
    DebugUtils::Assert::IsNotNull(m_Loader);
}

}  // namespace ProjectConfig
