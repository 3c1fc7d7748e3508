// Translations fill every label, and tables can come from downloaded bundles: the format parsers,
// the number, date and time-span format specifiers they hand on, references and style tags must survive any
// text. Only TextUtils::FormatError may escape a format call.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/culture/Culture.h"
#include "util/localization/CSVReader.h"
#include "util/localization/LocalizationPatternBuilder.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/StyleRichTextTagProcessor.h"
#include "util/text/BigNumberArgFormatter.h"
#include "util/text/CompositeFormat.h"
#include "util/text/FormatContext.h"
#include "util/text/FormatError.h"
#include "util/text/NamedArg.h"
#include "util/text/NamedArgsFormatter.h"
#include "util/text/PluralNoun.h"
#include "util/text/PluralNounFormatter.h"
#include "values/BigNumber.h"
#include "values/Duration.h"
#include "values/text/BigNumberFormatter.h"

namespace {

// Feeds one text to each parser that a translation can reach: the first input byte picks a
// culture, and the rest serves in turn as a composite pattern, a named-argument pattern, a bare
// format specifier, a reference text, tagged text and a CSV table. A single Setup supplies the
// contexts, arguments and tables to every run. No output is compared with an expected one, so a
// failure shows only as a crash, a sanitizer report or an exception that leaves the entry
// function.
const char* const Cultures[] = {"", "en", "de", "fr", "ru", "ar", "hi", "ja", "th", "sv", "tr", "he"};

struct Setup {
    std::vector<std::shared_ptr<TextUtils::FormatContext>> Contexts;
    std::vector<TextUtils::FormatArg> Args;
    std::vector<TextUtils::NamedArg> Named;
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    LocalizationUtils::RichTextTagsProcessor Tags{
        {LocalizationUtils::StyleRichTextTagProcessor::CreateDefault()}};

    Setup() {
        for (const char* name : Cultures) {
            auto context = std::make_shared<TextUtils::FormatContext>(platform::Culture::Get(name));
            // Formatters are set on each context separately, so a BigNumber or PluralNoun argument
            // meets its own formatter whichever culture the input picks.
            context->SetFormatter<ProjectUtils::BigNumber>(std::make_shared<TextUtils::BigNumberArgFormatter>(
                TextUtils::BigNumberFormatter::CreateDefault()));
            context->SetFormatter<TextUtils::PluralNoun>(std::make_shared<TextUtils::PluralNounFormatter>());
            Contexts.push_back(context);
        }
        using namespace std::chrono;
        // Mostly values at the edge of their type: the 64-bit limits, negative zero, the smallest
        // denormal, NaN, infinities, a leap day and an argument with no value. "text {0}" holds a
        // placeholder itself, so inserted text that was parsed again would act as a pattern.
        Args = {
            TextUtils::FormatArg(-1234567),
            TextUtils::FormatArg(std::numeric_limits<std::int64_t>::min()),
            TextUtils::FormatArg(std::numeric_limits<std::uint64_t>::max()),
            TextUtils::FormatArg(1234.5678),
            TextUtils::FormatArg(-0.0),
            TextUtils::FormatArg(std::numeric_limits<double>::max()),
            TextUtils::FormatArg(std::numeric_limits<double>::denorm_min()),
            TextUtils::FormatArg(std::nan("")),
            TextUtils::FormatArg(-std::numeric_limits<double>::infinity()),
            TextUtils::FormatArg(0.1f),
            TextUtils::FormatArg("text {0}"),
            TextUtils::FormatArg(ProjectUtils::BigNumber(12345.678)),
            TextUtils::FormatArg(ProjectUtils::BigNumber(-1e300)),
            TextUtils::FormatArg(ProjectUtils::BigNumber(std::numeric_limits<double>::infinity())),
            TextUtils::FormatArg(TextUtils::PluralNoun(21)),
            TextUtils::FormatArg(ProjectUtils::Duration::Days(3)),
            TextUtils::FormatArg(milliseconds::max()),
            TextUtils::FormatArg(platform::TimeSpan::min()),
            TextUtils::FormatArg(
                platform::DateTime(local_days(year(2024) / 2 / 29).time_since_epoch() + hours(13))),
            TextUtils::FormatArg(true),
            TextUtils::FormatArg(),
        };
        // Must have at least as many entries as Args, because the loop below indexes it without a
        // check. Both have 21 now, A to U, so a new argument needs a new name here.
        const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",
                               "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U"};
        for (std::size_t i = 0; i < Args.size(); ++i) {
            Named.push_back({names[i], Args[i]});
        }
        Table->Set("A", "(B)");
        // Two characters, a backslash and an n, not a line break.
        Table->Set("B", "\\n");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first call and reused, so the cultures are not loaded again for each input; a
    // change that a call made to it would carry over to later inputs.
    static Setup setup;
    if (size == 0) {
        return 0;
    }
    // The remainder keeps any byte in range: with 12 cultures, 14 gives index 2, "de". Adding or
    // reordering cultures changes what saved inputs select.
    const auto& context = setup.Contexts[data[0] % setup.Contexts.size()];
    // A view into the fuzzer's buffer with no terminating zero, so a parser that reads past the
    // end is caught by the address sanitizer. A one-byte input gives an empty text, which still
    // goes through every parser.
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    try {
        std::string out = TextUtils::CompositeFormat::Format(context.get(), text, setup.Args);
        (void)out;
    } catch (const TextUtils::FormatError&) {
    }
    // A try block of its own, so that a text refused as a composite pattern still reaches the
    // named-argument formatter.
    try {
        std::string out = TextUtils::NamedArgsFormatter::Format(context.get(), text, setup.Named);
        (void)out;
    } catch (const TextUtils::FormatError&) {
    }
    // The whole text as one format specifier of each kind of value.
    const platform::Culture& culture = context->GetCulture();
    // No try block surrounds these calls: a FormatError from a bare specifier ends the run as a
    // failure, unlike one from a whole pattern.
    for (const auto& arg : setup.Args) {
        std::string out = context->Format(text, arg, context.get());
        (void)out;
    }
    (void)culture.FormatNumber(std::int64_t{-42}, text);
    (void)culture.FormatNumber(0.5, text);

    std::string resolved;
    LocalizationUtils::LocalizationPatternBuilder(setup.Table).TryBuild(text, resolved);
    (void)setup.Tags.Process(text);
    LocalizationUtils::CSVReader reader({"ru", "en"}, nullptr);
    (void)reader.Read(text);
    return 0;
}
