/*
 * Translates a quit key, with value_or turning a missing translation into the same empty string as
 * a null localization.
 */
#include "ui/items/actions/quit/QuitTexts.h"

namespace ItemsView {

std::string QuitTexts::Text(const LocalizationUtils::Localization* localization, const std::string& key) {
    if (!localization) {
        return "";
    }
    return localization->Translate(key).value_or("");
}

}  // namespace ItemsView
