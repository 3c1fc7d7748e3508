/*
 * Checks which object a culture name yields, which separators, letter cases and plural categories
 * come with it, and what an unusable name or environment falls back to. Plain tests run in the
 * test process and compare results with fixed strings, some of them from tables of cases. The
 * checks that depend on the system locale run in child processes, which pass the outcome back as
 * their exit code, because that locale is read once per process.
 */
#include "platform/culture/Culture.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <string>

#include "platform/testing/LogCapture.h"

namespace platform {
namespace {

// The culture names the game formats with (its language codes, French standing in for Norman).
const std::vector<std::string> GameCultures = {
    "en", "de", "fr", "es", "pt-BR", "ru", "it", "hi", "zh-Hant", "id", "ko",  "ja",      "nl", "ms",
    "nb", "fi", "th", "tr", "sv",    "vi", "da", "ar", "bg",      "hr", "cs",  "hu",      "lv", "lt",
    "ro", "pl", "sr", "sk", "sl",    "uk", "el", "ga", "lb",      "he", "fil", "zh-Hans", "sw", "af"};

// IsInvariant only looks for an empty name, so the first check fails when a lookup fell back for
// lack of data. Index 12 is the thirteenth month entry, which has to be empty while January is
// not.
TEST(CultureTest, EveryGameCultureHasItsOwnData) {
    for (const std::string& name : GameCultures) {
        SCOPED_TRACE(name);
        auto culture = Culture::Get(name);
        EXPECT_FALSE(culture->IsInvariant());
        EXPECT_EQ(culture->Name(), name);
        EXPECT_FALSE(culture->DecimalSeparator().empty());
        EXPECT_FALSE(culture->LongDatePatterns().empty());
        EXPECT_FALSE(culture->MonthNames()[0].empty());
        EXPECT_TRUE(culture->MonthNames()[12].empty());
    }
}

TEST(CultureTest, LookupIgnoresCaseAndSharesOneObject) {
    // Comparing the shared pointers tests identity, not equal content: both spellings have to lead
    // to one object.
    EXPECT_EQ(Culture::Get("pt-br"), Culture::Get("pt-BR"));
    EXPECT_EQ(Culture::Get("PT-BR")->Name(), "pt-BR");
}

// The system's locale is read once per process, so each environment runs in a fresh one.
TEST(CultureDeathTest, AnUnusableSystemLocaleGivesTheInvariantCulture) {
    // The threadsafe style runs the test binary anew for the child instead of only forking, so a
    // locale already read in this process is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const char* value : {"thisisnotalocale", "abcdefghijklmnopqrstuvwxyz_QQ.UTF-8", "@@@"}) {
        SCOPED_TRACE(value);
        // The variable is set in the child alone, before it calls Current(). The empty pattern
        // accepts any error output.
        EXPECT_EXIT(
            {
                ::setenv("LC_ALL", value, 1);
                std::exit(Culture::Current()->IsInvariant() ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A locale name ICU accepts but crashes on once it reaches the number formats (its name outgrows
// ICU's buffer), as a fuzzer found it in LC_ALL: only the language, script and region are used,
// and "zhsr" has not the form of a language.
TEST(CultureDeathTest, AnOddSystemLocaleNameNeverReachesTheNumberFormats) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string name = "zhsr_RS@" + std::string(150, 'l');
    // The child sets ICU's default locale directly instead of the environment. The check of the
    // decimal separator shows that the fallback has number data, not merely an empty name.
    EXPECT_EXIT(
        {
            UErrorCode status = U_ZERO_ERROR;
            icu::Locale::setDefault(icu::Locale::createCanonical(name.c_str()), status);
            const auto culture = Culture::Current();
            std::exit(culture->IsInvariant() && !culture->DecimalSeparator().empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // A well-formed default keeps its language and region, while the keywords after "@" leave no
    // trace in the name.
    EXPECT_EXIT(
        {
            UErrorCode status = U_ZERO_ERROR;
            icu::Locale::setDefault(icu::Locale::createCanonical("de_DE@currency=EUR;collation=phonebook"),
                                    status);
            std::exit(Culture::Current()->Name() == "de-DE" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(CultureTest, UnknownNamesGiveTheInvariantCultureWithAWarning) {
    // The capture has to exist before the lookups, or the warning for "nrm" would not land in it.
    testing::LogCapture log;
    EXPECT_TRUE(Culture::Get("nrm")->IsInvariant());
    EXPECT_TRUE(Culture::Get("not a culture")->IsInvariant());
    EXPECT_TRUE(log.Contains("nrm"));
    EXPECT_TRUE(Culture::Get("")->IsInvariant());
    EXPECT_EQ(Culture::Get(""), Culture::Invariant());
}

TEST(CultureTest, InvariantConventions) {
    auto invariant = Culture::Invariant();
    EXPECT_EQ(invariant->DecimalSeparator(), ".");
    EXPECT_EQ(invariant->GroupSeparator(), ",");
    EXPECT_EQ(invariant->MonthNames()[0], "January");
    EXPECT_EQ(invariant->FormatNumber(1234.5, "N2"), "1,234.50");
}

struct SeparatorCase {
    const char* Culture;
    const char* Decimal;
    const char* Group;
};

TEST(CultureTest, SeparatorsComeFromThePlatformData) {
    // French groups with a narrow no-break space (U+202F) and Russian with a no-break space
    // (U+00A0); the escapes tell them apart from a plain space.
    const SeparatorCase cases[] = {
        {"en", ".", ","},      {"de", ",", "."}, {"fr", ",", "\u202F"},
        {"ru", ",", "\u00A0"}, {"ar", ".", ","},  // Latin digits, with their separators
        {"pt-BR", ",", "."},   {"hi", ".", ","},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Culture);
        auto culture = Culture::Get(c.Culture);
        EXPECT_EQ(culture->DecimalSeparator(), c.Decimal);
        EXPECT_EQ(culture->GroupSeparator(), c.Group);
    }
}

TEST(CultureTest, UpperCaseFollowsTheCulture) {
    EXPECT_EQ(Culture::Get("en")->ToUpper("istanbul"), "ISTANBUL");
    EXPECT_EQ(Culture::Get("tr")->ToUpper("istanbul"), "\u0130STANBUL");
    // One letter may become two, so the result can be longer than the input: six letters with
    // U+00DF give the seven of "STRASSE".
    EXPECT_EQ(Culture::Get("de")->ToUpper("stra\u00DFe"), "STRASSE");
    EXPECT_EQ(Culture::Get("ru")->ToUpper("\u043C\u0430\u0448\u0438\u043D\u0430"),
              "\u041C\u0410\u0428\u0418\u041D\u0410");
    // Greek capitals drop the accent: U+03AC becomes plain U+0391, where the general mapping would
    // give U+0386.
    EXPECT_EQ(Culture::Get("el")->ToUpper("\u03AC\u03BB\u03C6\u03B1"), "\u0391\u039B\u03A6\u0391");
    EXPECT_EQ(Culture::Invariant()->ToLower("ABC"), "abc");
}

struct PluralCase {
    const char* Culture;
    double Count;
    const char* Category;
};

TEST(CultureTest, PluralCategoriesFollowTheCulture) {
    // Russian goes by the last digits: 21 is "one" like 1, but 11 is "many". Japanese has only
    // "other", even for 1.
    const PluralCase cases[] = {
        {"en", 1, "one"},   {"en", 0, "other"}, {"en", 2, "other"}, {"ru", 1, "one"},  {"ru", 21, "one"},
        {"ru", 3, "few"},   {"ru", 5, "many"},  {"ru", 11, "many"}, {"ar", 0, "zero"}, {"ar", 2, "two"},
        {"ja", 1, "other"}, {"pl", 22, "few"},  {"pl", 25, "many"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Culture) + " " + std::to_string(c.Count));
        EXPECT_EQ(Culture::Get(c.Culture)->PluralCategory(c.Count), c.Category);
    }
}

}  // namespace
}  // namespace platform
