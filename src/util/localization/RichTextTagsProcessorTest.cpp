/*
 * Checks tag replacement with the default style processor, then the order of precedence between
 * two processors.
 */
#include "util/localization/IRichTextTagProcessor.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/StyleRichTextTagProcessor.h"

#include <gtest/gtest.h>

namespace LocalizationUtils {
namespace {

// The unnamed namespace keeps this type apart from the Case of other tests.
struct Case {
    const char* Text;
    const char* Expected;
};

TEST(RichTextTagsProcessorTest, StyleTagsBecomeStyleMarkup) {
    RichTextTagsProcessor processor({StyleRichTextTagProcessor::CreateDefault()});
    const Case cases[] = {
        {"Earn <H>{0}</H> now", "Earn <style=\"Highlighted\">{0}</style> now"},
        {"<H1>a</H1><H0>b</H0>", "<style=\"Highlighted1\">a</style><style=\"Highlighted0\">b</style>"},
        {"<h>a</h><h1>b</h1><h2>c</h2>",
         "<style=\"Reduced\">a</style><style=\"Reduced1\">b</style><style=\"Reduced2\">c</style>"},
        {"<b>bold</b> <H>x</H>", "<b>bold</b> <style=\"Highlighted\">x</style>"},
        {"1 < 2 <H>x</H>", "1 < 2 <style=\"Highlighted\">x</style>"},
        {"<<H>x</H>", "<<style=\"Highlighted\">x</style>"},
        {"<h3>x</h3>", "<h3>x</h3>"},
        {"<H >x", "<H >x"},
        {"no tags", "no tags"},
        {"<", "<"},
        {"a <H", "a <H"},
        {"<>", "<>"},
        {"</>", "</>"},
        {"<color=#fff><H>x</H></color>", "<color=#fff><style=\"Highlighted\">x</style></color>"},
        {"x>y<H>", "x>y<style=\"Highlighted\">"},
    };
    for (const auto& c : cases) {
        // All cases share the same two lines, so the input is added to a failure's message to tell
        // which one failed.
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(processor.Process(c.Text), c.Expected);
    }
}

// A stand-alone processor that knows only "H" and answers differently for opening and closing
// tags, so a result shows which processor made it.
class FirstAnswers final : public IRichTextTagProcessor {
public:
    std::optional<std::string> Process(std::string_view tag, bool isTerminal) const override {
        if (tag != "H") {
            // No value means "not mine" and lets the next processor try; an empty string would
            // count as an answer and remove the tag.
            return std::nullopt;
        }
        return isTerminal ? "[/first]" : "[first]";
    }
};

TEST(RichTextTagsProcessorTest, TheFirstProcessorThatAnswersWins) {
    RichTextTagsProcessor processor(
        {std::make_shared<FirstAnswers>(), StyleRichTextTagProcessor::CreateDefault()});
    // Both processors know "H", but the earlier one takes it. The "h" tags get no answer from it
    // and pass on to the style processor.
    EXPECT_EQ(processor.Process("<H>x</H><h>y</h>"), "[first]x[/first]<style=\"Reduced\">y</style>");
    // With no processors nothing can answer, so the text comes back unchanged.
    EXPECT_EQ(RichTextTagsProcessor({}).Process("<H>x</H>"), "<H>x</H>");
}

}  // namespace
}  // namespace LocalizationUtils
