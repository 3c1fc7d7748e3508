/*
 * Checks the placeholder syntax, alignment and errors of CompositeFormat, mostly with the
 * invariant culture, so that the expected number texts do not depend on the current one. The
 * fixture's Format() prints with four shared arguments; tests that need other arguments or no
 * provider call CompositeFormat directly.
 */
#include "util/text/CompositeFormat.h"

#include <gtest/gtest.h>

#include <vector>

#include "util/text/CultureFormatProvider.h"
#include "util/text/FormatError.h"

namespace TextUtils {
namespace {

struct Case {
    const char* Format;
    const char* Expected;
};

class CompositeFormatTest : public ::testing::Test {
protected:
    CultureFormatProvider m_Invariant{platform::Culture::Invariant()};
    std::vector<FormatArg> m_Args{FormatArg(7), FormatArg("ab"), FormatArg(1.5), FormatArg(-3)};

    std::string Format(std::string_view format) {
        return CompositeFormat::Format(&m_Invariant, format, m_Args);
    }
};

TEST_F(CompositeFormatTest, Placeholders) {
    // In "{{{0}}}" the first two braces print one, the third opens the placeholder, the first "}"
    // closes it and the last two print one, giving "{7}". In "{1,3:X}|" the argument is a text, so
    // the specifier X has no effect.
    const Case cases[] = {
        {"", ""},
        {"plain", "plain"},
        {"{0}", "7"},
        {"{0} {1}", "7 ab"},
        {"{1}{0}{1}", "ab7ab"},
        {"{0:D3}", "007"},
        {"{2:0.00}", "1.50"},
        {"{2:F1}", "1.5"},
        {"{0,4}|", "   7|"},
        {"{0,-4}|", "7   |"},
        {"{1,3:X}|", " ab|"},
        {"{0, 4}|", "   7|"},
        {"{0 ,4 }|", "   7|"},
        {"{0 :D2}", "07"},
        {"{0,1}", "7"},
        {"{3:+#;-#}", "-3"},
        {"{0:}", "7"},
        {"{{0}}", "{0}"},
        {"{{{0}}}", "{7}"},
        {"}}{{", "}{"},
        {"a{0:0;(0)} b", "a7 b"},
        {"{0:D2}:{0:D2}", "07:07"},
        {"{00}", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        EXPECT_EQ(Format(c.Format), c.Expected);
    }
}

TEST_F(CompositeFormatTest, AlignmentCountsCharactersNotBytes) {
    // The text has 3 characters in 5 bytes, so a width of 5 adds 2 spaces; counting bytes would
    // add none.
    std::vector<FormatArg> args{FormatArg("\u00E9t\u00E9")};
    EXPECT_EQ(CompositeFormat::Format(&m_Invariant, "[{0,5}]", args), "[  \u00E9t\u00E9]");
}

TEST_F(CompositeFormatTest, BrokenFormatsThrow) {
    // "{0}}" fails because the first "}" closes the placeholder and the second stands alone;
    // "{{0}" fails on its single "}" after an escaped brace.
    const char* broken[] = {
        "{",    "}",    "a}b",    "{0",   "{0:D2", "{0,",  "{0,-", "{0,x}", "{x}",
        "{ 0}", "{-1}", "{0:{}}", "{0,4", "{0 1}", "{0;}", "{0}}", "{{0}",  "{0:a{b}",
    };
    for (const char* format : broken) {
        SCOPED_TRACE(format);
        EXPECT_THROW(Format(format), FormatError);
    }
}

TEST_F(CompositeFormatTest, PlaceholderWithoutArgumentThrows) {
    try {
        // m_Args has four entries, so 4 is the first index without an argument.
        Format("{4}");
        FAIL() << "no error";
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), FormatError::IndexOutOfRange);
    }
    EXPECT_THROW(CompositeFormat::Format(&m_Invariant, "{0}", {}), FormatError);
    EXPECT_THROW(Format("{9999999999}"), FormatError);
}

TEST_F(CompositeFormatTest, NullArgumentsPrintNothing) {
    // A null argument prints as empty text but still gets its padding.
    EXPECT_EQ(CompositeFormat::Format(&m_Invariant, "[{0}][{0,3}]", {FormatArg()}), "[][   ]");
    EXPECT_EQ(CompositeFormat::Format(&m_Invariant, "[{0}]", {FormatArg(static_cast<const char*>(nullptr))}),
              "[]");
}

TEST_F(CompositeFormatTest, WithoutProviderNumbersStillPrint) {
    EXPECT_EQ(CompositeFormat::Format(nullptr, "{0}-{1}", {FormatArg(13), FormatArg(17u)}), "13-17");
}

}  // namespace
}  // namespace TextUtils
