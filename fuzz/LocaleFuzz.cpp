// The player's locale comes from the environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), which
// may hold anything: the language choice must always answer one of the offered codes, and the
// system locale built from it must give a usable culture.
#include <unicode/locid.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "platform/Environment.h"
#include "platform/culture/Culture.h"
#include "platform/culture/LanguagePreference.h"
#include "util/localization/LocalizationConfig.h"

namespace {

class FuzzedEnvironment final : public platform::IEnvironment {
public:
    std::optional<std::string> Get(std::string_view name) const override {
        auto found = Values.find(std::string(name));
        return found != Values.end() ? std::optional<std::string>(found->second) : std::nullopt;
    }
    std::map<std::string, std::string> Values;
};

const char* const Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    // Lines give the variables in order; a missing line leaves the variable unset.
    auto environment = std::make_shared<FuzzedEnvironment>();
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (const char* name : Variables) {
        if (rest.empty()) {
            break;
        }
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        environment->Values[name] = std::string(rest.substr(0, end));
        rest = end < rest.size() ? rest.substr(end + 1) : std::string_view();
    }

    const platform::EnvironmentLanguagePreference preference(environment);
    preference.UserLocales();
    const std::vector<std::string> codes = ProjectConfig::LocalizationConfig::GetAvailableLanguages();
    const std::string chosen = preference.GetPreferredLanguage(codes);
    if (std::find(codes.begin(), codes.end(), chosen) == codes.end()) {
        __builtin_trap();
    }
    const std::vector<std::string> two = {"zh-Hant", "pt-BR"};
    const std::string picked = preference.GetPreferredLanguage(two);
    if (picked != two[0] && picked != two[1]) {
        __builtin_trap();
    }
    if (!preference.GetPreferredLanguage({}).empty()) {
        __builtin_trap();
    }

    // The system locale as the platform would take it from LC_ALL, then the culture over it.
    const auto value = environment->Get("LC_ALL");
    if (value && value->find('\0') == std::string::npos) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale::createCanonical(value->c_str()), status);
        const std::shared_ptr<const platform::Culture> culture = platform::Culture::Current();
        if (culture == nullptr || culture->DecimalSeparator().empty()) {
            __builtin_trap();
        }
    }
    return 0;
}
