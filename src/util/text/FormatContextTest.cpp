/*
 * Exercises FormatContext both directly and through CompositeFormat: choice of formatter by type,
 * culture changes, null values and the default culture. A tagging formatter makes visible which
 * formatter ran, with which specifier, and whether a provider reached it.
 */
#include "util/text/FormatContext.h"

#include <gtest/gtest.h>

#include "util/text/CompositeFormat.h"
#include "util/text/ICustomFormatter.h"
#include "util/text/IFormatProvider.h"

namespace TextUtils {
namespace {

struct Coins {
    int Value;
};
// Adds nothing to Coins, so only its different type can change which formatter is picked.
struct Gems : Coins {};

// Writes tag, specifier in parentheses, then the value. A "?" would show that the argument held
// something other than Coins, and a suffix that the provider got lost.
class TaggingFormatter final : public ICustomFormatter {
public:
    explicit TaggingFormatter(std::string tag) : m_Tag(std::move(tag)) {}
    std::string Format(std::string_view specifier, const FormatArg& arg,
                       const IFormatProvider* provider) const override {
        const Coins* coins = arg.As<Coins>();
        return m_Tag + "(" + std::string(specifier) + ")" + (coins ? std::to_string(coins->Value) : "?") +
               (provider != nullptr ? "" : " without provider");
    }

private:
    std::string m_Tag;
};

TEST(FormatContextTest, ArgumentsGoToTheFormatterOfTheirExactType) {
    FormatContext context(platform::Culture::Invariant());
    context.SetFormatter<Coins>(std::make_shared<TaggingFormatter>("coins"));
    // The "+" reaches the Coins formatter as its specifier, while the int has no registered
    // formatter and prints by default.
    EXPECT_EQ(CompositeFormat::Format(&context, "{0:+} {1}", {FormatArg(Coins{5}), FormatArg(2)}),
              "coins(+)5 2");
    EXPECT_EQ(context.Format(Coins{3}), "coins()3");
    // A derived type has no formatter of its own and prints by default (here: nothing).
    EXPECT_EQ(context.Format(Gems{}), "");
    context.SetFormatter<Coins>(std::make_shared<TaggingFormatter>("other"));
    EXPECT_EQ(context.Format(Coins{3}), "other()3");
    // A null formatter removes the registration, so Coins falls back to the default text, which is
    // empty for a type without ToString.
    context.SetFormatter<Coins>(nullptr);
    EXPECT_EQ(context.Format(Coins{3}), "");
}

TEST(FormatContextTest, NumbersFollowTheCurrentCulture) {
    FormatContext context(platform::Culture::Get("en"));
    std::vector<FormatArg> args{1.5, 1234.5, 0.25};
    EXPECT_EQ(CompositeFormat::Format(&context, "{0:0.00} {1:N1} {2:P0}", args), "1.50 1,234.5 25%");
    context.SetFormatProvider(platform::Culture::Get("de"));
    // The same arguments follow the new culture at once. German text swaps the two separators and
    // puts a no-break space before the percent sign.
    EXPECT_EQ(CompositeFormat::Format(&context, "{0:0.00} {1:N1} {2:P0}", args), "1,50 1.234,5 25\u00A0%");
    EXPECT_EQ(context.GetCulture().Name(), "de");
    context.SetFormatProvider(nullptr);
    EXPECT_TRUE(context.GetCulture().IsInvariant());
}

TEST(FormatContextTest, NullAndUnregisteredValues) {
    FormatContext context(platform::Culture::Invariant());
    EXPECT_EQ(context.Format(FormatArg()), "");
    EXPECT_EQ(context.Format("text"), "text");
    EXPECT_EQ(context.Format(12), "12");
}

TEST(FormatContextTest, DefaultContextUsesTheEnvironmentsCulture) {
    FormatContext context;
    EXPECT_EQ(context.GetFormatProvider(), platform::Culture::Current());
}

}  // namespace
}  // namespace TextUtils
