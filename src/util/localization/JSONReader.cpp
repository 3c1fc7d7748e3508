/*
 * Parses the text and returns a copy of the first matching language object.
 */
#include "util/localization/JSONReader.h"

namespace LocalizationUtils {

nlohmann::json JSONReader::Read(std::string_view text, std::span<const std::string> preferredLanguages) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the empty result.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_object()) {
        for (const std::string& language : preferredLanguages) {
            auto it = root.find(language);
            if (it != root.end() && it->is_object()) {
                return *it;
            }
        }
    }
    return nlohmann::json::object();
}

}  // namespace LocalizationUtils
