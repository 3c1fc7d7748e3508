/*
 * Tests translation and formatting together, from a raw table entry to the finished text. The
 * fixture shares one format context and one table with the Localization under test, so a change
 * made to either through the fixture shows in its next result. The tests move from plain lookups
 * through numbered and named arguments to the handles that keep a key and resolve it later.
 */
#include "util/localization/Localization.h"

#include <gtest/gtest.h>

#include "util/localization/FormattersInstaller.h"
#include "util/localization/LocalizedFormat.h"
#include "util/localization/LocalizedString.h"
#include "util/localization/LocalizedText.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/CompositeFormat.h"
#include "util/text/FormatContext.h"
#include "util/text/FormatError.h"
#include "util/text/NamedArg.h"
#include "util/text/PluralNoun.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace LocalizationUtils {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;
using TextUtils::FormatArg;
using TextUtils::NamedArg;

// The game's wiring: a format context with the game's formatters over one translation table.
class LocalizationTest : public ::testing::Test {
protected:
    // The installer is a local and ends with SetUp; the tests rely on what it registered in
    // m_Context staying there.
    void SetUp() override {
        ProjectConfig::FormattersInstaller installer(m_Context, m_Localization);
        m_Table->Set("GUI/Pair", "{0} {1}");
        m_Table->Set("GUI/DurationDays", "{0: day, days}");
        m_Table->Set("GUI/DurationYears", "{0: year, years}");
        m_Table->Set("GUI/DurationYearsLeft", "{0: year left, years left}");
        m_Table->Set("GUI/Earn", "Earn {Coins:+} coins");
        m_Table->Set("GUI/Broken", "Earn {0 coins");
        m_Table->Set("GUI/Decimal", "{0:0.00}");
        m_Table->Set("GUI/Empty", "");
    }

    // Members are initialized in the order they are declared, so the context and the table must
    // stand before m_Localization, which is built from both.
    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<TranslationTable> m_Table = std::make_shared<TranslationTable>();
    std::shared_ptr<Localization> m_Localization = std::make_shared<Localization>(m_Context, m_Table);
};

TEST_F(LocalizationTest, TranslateGivesNothingForMissingKeys) {
    EXPECT_EQ(m_Localization->Translate("GUI/Pair"), "{0} {1}");
    // An empty text is a translation like another; only a key that is not in the table gives
    // nullopt.
    EXPECT_EQ(m_Localization->Translate("GUI/Empty"), "");
    EXPECT_EQ(m_Localization->Translate("GUI/Missing"), std::nullopt);
    EXPECT_EQ(m_Localization->Format("GUI/Missing", {FormatArg(1)}), std::nullopt);
    EXPECT_EQ(m_Localization->Format("GUI/Missing", {NamedArg{"Coins", 1}}), std::nullopt);
}

TEST_F(LocalizationTest, NumberedArgumentsGoThroughTheGamesFormatters) {
    EXPECT_EQ(m_Localization->Format("GUI/Pair", {BigNumber(12345), 7}), "12.34K 7");
    // The amount picks the word from "{0: day, days}": 1 takes the first form and 3 the second.
    EXPECT_EQ(m_Localization->Format("GUI/Pair", {Duration::Days(3), Duration::Days(1)}), "3 days 1 day");
    EXPECT_EQ(m_Localization->Format("GUI/Pair", {TextUtils::PluralNoun(2), "x"}), "2 x");
}

TEST_F(LocalizationTest, DurationFormatChoice) {
    auto format = [&](std::string_view text, Duration d) {
        // The context goes in as the format provider; this is how the installed duration formatter
        // is reached without Localization.
        return TextUtils::CompositeFormat::Format(m_Context.get(), text, {FormatArg(d)});
    };
    EXPECT_EQ(format("{0:D}", Duration::Days(3)), "3");
    EXPECT_EQ(format("{0}", Duration::Days(3)), "3 days");
    // The format's name selects the table entry, here GUI/DurationYearsLeft. An unknown name such
    // as Foo below ends at the plain entry, GUI/DurationYears.
    EXPECT_EQ(format("{0:YearsLeft}", Duration::Years(2)), "2 years left");
    EXPECT_EQ(format("{0:Foo}", Duration::Years(1)), "1 year");
    // No table entry: the key itself is the format, and prints as written.
    EXPECT_EQ(format("{0}", Duration::Hours(5)), "GUI/DurationHours");
    // The entry is looked up at each use, so adding it now changes the next result without
    // installing the formatters again.
    m_Table->Set("GUI/DurationHours", "{0:^_h}");
    EXPECT_EQ(format("{0}", Duration::Hours(5)), "5h");
}

TEST_F(LocalizationTest, NamedArguments) {
    // The "+" format puts a sign before a positive amount; the zero below gets none.
    EXPECT_EQ(m_Localization->Format("GUI/Earn", {NamedArg{"Coins", BigNumber(1500)}}), "Earn +1500 coins");
    // A resolver is asked for the value by name; this one ignores the name and answers zero to
    // whatever is asked.
    EXPECT_EQ(m_Localization->Format("GUI/Earn", [](std::string_view) { return FormatArg(BigNumber(0)); }),
              "Earn 0 coins");
}

TEST_F(LocalizationTest, BrokenBracesRaiseTheFormatError) {
    // The key is found, so the error comes from parsing its unclosed brace. The numbered and the
    // named path must both raise the same type.
    EXPECT_THROW(m_Localization->Format("GUI/Broken", {FormatArg(1)}), TextUtils::FormatError);
    try {
        m_Localization->Format("GUI/Broken", {NamedArg{"Coins", 1}});
        // Without this line the test would pass when nothing is thrown, as the check of the
        // message sits in the handler.
        FAIL() << "no error";
    } catch (const TextUtils::FormatError& e) {
        EXPECT_STREQ(e.what(), "Invalid format: inconsistent braces");
    }
}

TEST_F(LocalizationTest, CultureChangesNumbersButNotAmounts) {
    // The new culture turns the decimal point of a plain double into a comma, while BigNumber
    // keeps its point.
    m_Context->SetFormatProvider(platform::Culture::Get("de"));
    EXPECT_EQ(m_Localization->Format("GUI/Decimal", {1.5}), "1,50");
    EXPECT_EQ(m_Localization->Format("GUI/Pair", {BigNumber(1.5), BigNumber(12345)}), "1.5 12.34K");
}

TEST_F(LocalizationTest, TranslatePattern) {
    m_Table->Set("GUI/Yes", "Yes");
    // GUI/No is not set in this test, so its reference stays as written while the known one and
    // the escape are resolved.
    EXPECT_EQ(m_Localization->TranslatePattern("(GUI/Yes)!\\n(GUI/No)"), "Yes!\n(GUI/No)");
}

// Texts made from the table are kept until its revision moves: every change must move it.
TEST_F(LocalizationTest, EveryChangeOfTheTableMovesItsRevision) {
    auto revision = m_Table->GetRevision();
    // Each call also remembers the revision it saw, so it reports only the changes made since the
    // call before.
    const auto moved = [&] {
        const bool result = m_Table->GetRevision() != revision;
        revision = m_Table->GetRevision();
        return result;
    };
    m_Table->Set("GUI/Pair", "{1} {0}");
    EXPECT_TRUE(moved());
    m_Table->Add("GUI", "New", "new");
    EXPECT_TRUE(moved());
    m_Table->Clear();
    EXPECT_TRUE(moved());
    EXPECT_FALSE(m_Table->Contains("GUI/Pair"));
    // Only a lookup has happened since the last call, and a lookup must not make kept texts stale.
    EXPECT_FALSE(moved());
}

TEST_F(LocalizationTest, LocalizedHandles) {
    auto localization = std::const_pointer_cast<const Localization>(m_Localization);
    LocalizedString days(localization, "GUI/DurationDays");
    // This handle looks the text up but does not format it, so the braces come out as they are.
    EXPECT_EQ(days.ToString(), "{0: day, days}");
    m_Table->Set("GUI/DurationDays", "{0: Tag, Tage}");  // the language changed
    EXPECT_EQ(static_cast<std::string>(days), "{0: Tag, Tage}");
    EXPECT_EQ(LocalizedString(localization, "GUI/Missing").ToString(), "GUI/Missing");
    // LocalizedString takes the whole string as one key and does not resolve references, unlike
    // LocalizedFormat below.
    EXPECT_EQ(LocalizedString(localization, "(GUI/Pair)").ToString(), "(GUI/Pair)");

    m_Table->Set("GUI/EarnN", "Earn {0}");
    EXPECT_EQ(LocalizedFormat(localization, "GUI/EarnN").ToString({BigNumber(12345)}), "Earn 12.34K");
    // The key itself becomes the format; it has no placeholder, so the argument leaves no trace.
    EXPECT_EQ(LocalizedFormat(localization, "GUI/Missing").ToString({BigNumber(1)}), "GUI/Missing");
    // The reference is resolved first, giving "Total: Earn {0}", and only then is 3 filled in.
    EXPECT_EQ(LocalizedFormat(localization, "Total: (GUI/EarnN)").ToString({3}), "Total: Earn 3");
    EXPECT_EQ(LocalizedFormat(localization, "GUI/Earn").ToString({NamedArg{"Coins", BigNumber(5)}}),
              "Earn +5 coins");
    // The string is no key and has no "(", so it serves as the format directly.
    EXPECT_EQ(LocalizedFormat(localization, "{Who} wins").ToString([](std::string_view) {
        return FormatArg("Ann");
    }),
              "Ann wins");
}

TEST_F(LocalizationTest, LocalizedTexts) {
    m_Table->Set("GUI/Yes", "Yes");
    m_Table->Set("GUI/No", "No");
    m_Table->Set("GUI/Count", "{0} left");
    EXPECT_EQ((LocalizedText{"(GUI/Yes) / (GUI/No)"}).ToString(*m_Localization), "Yes / No");
    EXPECT_EQ((LocalizedText{"Plain text"}).ToString(*m_Localization), "Plain text");
    // A bare key needs no parentheses, because the whole string is tried as a key before it is
    // treated as a pattern.
    EXPECT_EQ((LocalizedText{"GUI/Yes"}).ToString(*m_Localization), "Yes");
    EXPECT_TRUE(LocalizedText{}.IsEmpty());
    EXPECT_EQ(LocalizedTextExtension::Translate(*m_Localization, {"GUI/No"}), "No");
    const FormatArg args[] = {2};
    EXPECT_EQ(LocalizedTextExtension::Format(*m_Localization, {"GUI/Count"}, args), "2 left");
    const NamedArg named[] = {{"Coins", BigNumber(4)}};
    EXPECT_EQ(LocalizedTextExtension::Format(*m_Localization, {"GUI/Earn"}, named), "Earn +4 coins");
}

}  // namespace
}  // namespace LocalizationUtils
