#pragma once

#include <string>
#include <vector>

namespace LocalizationUtils {

// Follows the game's language. The preferred languages are ordered: the player's choice first,
// then the device's order.
class ILanguageHandler {
public:
    virtual ~ILanguageHandler() = default;

    // The languages as loaded with the save, at start-up.
    virtual void OnLoaded(const std::vector<std::string>& preferredLanguages) = 0;
    // The player picked another language.
    virtual void OnChanged(const std::vector<std::string>& preferredLanguages) = 0;
};

}  // namespace LocalizationUtils
