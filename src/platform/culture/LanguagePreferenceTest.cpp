/*
 * Runs the language choice against a fake environment, so the result doesn't depend on the
 * machine's own settings. A table pairs variables with the expected code, and a second test covers
 * candidate lists without English, without a match and without entries.
 */
#include "platform/culture/LanguagePreference.h"

#include <gtest/gtest.h>

#include "platform/testing/FakeEnvironment.h"

namespace platform {
namespace {

// Order matters here: "zh-Hant" stands before "zh-Hans", so "zh_CN" gives "zh-Hans" only if the
// script is really compared.
const std::vector<std::string> Codes = {"en", "de", "fr",  "pt-BR",   "ru", "zh-Hant",
                                        "nb", "he", "fil", "zh-Hans", "sr"};

// Variables to set as name and value pairs, and the candidate that must come back.
struct PreferenceCase {
    std::vector<std::pair<std::string, std::string>> Environment;
    const char* Expected;
};

TEST(LanguagePreferenceTest, MatchesTheEnvironmentsLocales) {
    const PreferenceCase cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "ru_RU"}}, "ru"},
        {{{"LANG", "pt_PT.UTF-8"}}, "pt-BR"},
        {{{"LANG", "zh_TW.UTF-8"}}, "zh-Hant"},
        {{{"LANG", "zh_HK"}}, "zh-Hant"},
        {{{"LANG", "zh_CN.UTF-8"}}, "zh-Hans"},
        {{{"LANG", "zh"}}, "zh-Hans"},
        {{{"LANG", "no_NO.UTF-8"}}, "nb"},
        {{{"LANG", "iw_IL"}}, "he"},
        {{{"LANG", "tl_PH"}}, "fil"},
        {{{"LANG", "sr_RS@latin"}}, "sr"},
        {{{"LANG", "C"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},  // not a candidate
        {{}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, "de"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ja:fr:de"}}, "fr"},
        {{{"LANGUAGE", "::"}, {"LANG", "ru_RU"}}, "ru"},
        {{{"LC_ALL", "thisisnotalocale"}}, "en"},
        {{{"LC_ALL", "abcdefghijklmnopqrstuvwxyz_QQ.UTF-8"}}, "en"},
    };
    for (const auto& c : cases) {
        // A new environment for each row, so that no variable leaks into the next.
        auto environment = std::make_shared<testing::FakeEnvironment>();
        std::string trace;
        for (const auto& [name, value] : c.Environment) {
            environment->Set(name, value);
            trace += name + "=" + value + " ";
        }
        SCOPED_TRACE(trace);
        EnvironmentLanguagePreference preference(environment);
        EXPECT_EQ(preference.GetPreferredLanguage(Codes), c.Expected);
    }
}

TEST(LanguagePreferenceTest, AnswerIsAlwaysACandidate) {
    auto environment = std::make_shared<testing::FakeEnvironment>();
    environment->Set("LANG", "ja_JP.UTF-8");
    EnvironmentLanguagePreference preference(environment);
    std::vector<std::string> withoutEnglish = {"ko", "de"};
    EXPECT_EQ(preference.GetPreferredLanguage(withoutEnglish), "ko");
    EXPECT_EQ(preference.GetPreferredLanguage({}), "");
    std::vector<std::string> chineseOnly = {"zh-Hant"};
    // Changes the variable after the preference was built: the locales are read anew at each call.
    // The script doesn't match and "en" is absent, so the only candidate comes back through the
    // fallback.
    environment->Set("LANG", "zh_CN");
    EXPECT_EQ(preference.GetPreferredLanguage(chineseOnly), "zh-Hant");
}

}  // namespace
}  // namespace platform
