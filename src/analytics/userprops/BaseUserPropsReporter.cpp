/*
 * Fills in the user id and the language name for the analytics services. The id comes from the
 * player identity and falls back to the device id; the language comes from the device's code and
 * region through a fixed table, with Chinese decided apart from it.
 */
#include "analytics/userprops/BaseUserPropsReporter.h"

#include <array>
#include <utility>

namespace Statistics {

namespace {

// Looked up from code to name only: "nb" and "no" share a name, as do "sh" and "hr", so a name
// does not lead back to one code. The size must match the number of rows. With too few rows the
// array ends in empty pairs, and an empty code would match one of them instead of giving
// "Unknown".
constexpr std::array<std::pair<std::string_view, std::string_view>, 41> LanguageNames{{
    {"af", "Afrikaans"},     {"ar", "Arabic"},    {"eu", "Basque"},    {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},   {"cs", "Czech"},     {"da", "Danish"},
    {"nl", "Dutch"},         {"en", "English"},   {"et", "Estonian"},  {"fo", "Faroese"},
    {"fi", "Finnish"},       {"fr", "French"},    {"de", "German"},    {"el", "Greek"},
    {"he", "Hebrew"},        {"hu", "Hungarian"}, {"is", "Icelandic"}, {"id", "Indonesian"},
    {"it", "Italian"},       {"ja", "Japanese"},  {"ko", "Korean"},    {"lv", "Latvian"},
    {"lt", "Lithuanian"},    {"nb", "Norwegian"}, {"no", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},  {"ru", "Russian"},   {"sh", "SerboCroatian"},
    {"sk", "Slovak"},        {"sl", "Slovenian"}, {"es", "Spanish"},   {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"hr", "SerboCroatian"},
}};

}  // namespace

BaseUserPropsReporter::BaseUserPropsReporter(di::Optional<ProjectUtils::IPlayerIdentity> playerInfo,
                                             di::Optional<platform::DeviceInfo> device)
    : m_PlayerInfo(std::move(playerInfo)), m_Device(std::move(device)) {}

void BaseUserPropsReporter::GetUserProps(UserProps& props) {
    // The local player identity: the signed-in user when there is one, else this device.
    std::string userId = m_PlayerInfo ? m_PlayerInfo->GetUserID() : std::string();
    // Covers both a missing identity and one that returns an empty id. With no device either, the
    // id is still inserted, as an empty string.
    if (userId.empty() && m_Device) {
        userId = m_Device->DeviceId;
    }
    props.InsertOrAssign(UserIdProperty, std::move(userId));
    props.InsertOrAssign(LanguageProperty, m_Device
                                                 ? LanguageName(m_Device->Language, m_Device->Region)
                                                 : LanguageName(platform::DeviceInfo::DefaultLanguage, {}));
}

std::string BaseUserPropsReporter::LanguageName(std::string_view language, std::string_view region) {
    // Handled before the table because the region picks the script: "zh" with "HK" gives
    // "ChineseTraditional", while "zh" with "CN" or no region gives "ChineseSimplified".
    if (language == "zh") {
        return region == "TW" || region == "HK" || region == "MO" ? "ChineseTraditional"
                                                                  : "ChineseSimplified";
    }
    for (const auto& [code, name] : LanguageNames) {
        // The match is exact, so "de" is found but "DE" ends as "Unknown".
        if (code == language) {
            return std::string(name);
        }
    }
    return "Unknown";
}

}  // namespace Statistics
