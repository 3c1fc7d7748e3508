/*
 * Declares the single point through which loading and changing a language reach a list of handlers
 * that is fixed at construction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "util/localization/ILanguageHandler.h"

namespace LocalizationUtils {

// Tells every language handler, in binding order.
class LanguageDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<ILanguageHandler>>>;

    explicit LanguageDispatcher(std::vector<std::shared_ptr<ILanguageHandler>> handlers);

    void OnLoaded(const std::vector<std::string>& preferredLanguages) const;
    void OnChanged(const std::vector<std::string>& preferredLanguages) const;

private:
    // The order here is the order of the calls, so a handler that relies on another must come
    // after it.
    std::vector<std::shared_ptr<ILanguageHandler>> m_Handlers;
};

}  // namespace LocalizationUtils
