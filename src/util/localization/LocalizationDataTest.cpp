/*
 * Checks the built-in translation tables with the same loader, formatters and language handlers
 * the fixtures wire together. One group of tests loads a language and compares finished texts;
 * another walks the raw cells, passes each to a check function and expects an empty list of
 * faults. Those checks rest on small scanners for placeholders and tags, which have a test of
 * their own on made-up strings. The last group chooses languages through the manager and looks at
 * the texts, the culture and the count of reopened scenes afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.h"
#include "util/localization/CSVReader.h"
#include "util/localization/FormatContextLanguageHandler.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/IRichTextTagProcessor.h"
#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSaveHandler.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/LanguageSettings.h"
#include "util/localization/LocalizationConfig.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/LocalizationLoaderLanguageHandler.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/StyleRichTextTagProcessor.h"
#include "util/text/CompositeFormat.h"
#include "util/text/FormatContext.h"
#include "util/text/NamedArg.h"
#include "values/CSVTable.h"
#include "values/Duration.h"

namespace LocalizationUtils {
namespace {

using ProjectUtils::Duration;

// The built-in tables as the game reads them.
class LocalizationDataTest : public ::testing::Test {
protected:
    // The first preferred language alone decides the culture, so the list must not be empty. The
    // whole list goes to the loader: with {"ru", "en"} numbers are Russian, while a row without a
    // Russian text can still fall back.
    void Load(std::vector<std::string> preferred) {
        m_Context->SetFormatProvider(platform::Culture::Get(
            ProjectConfig::LocalizationConfig::GetLanguageCultureInfo(preferred.front())));
        m_Loader.Load(preferred);
    }

    // An absent key becomes a visible marker, so a failed comparison prints it; an empty text
    // stays empty and can be told apart from it.
    std::string Text(std::string_view key) { return m_Localization->Translate(key).value_or("<missing>"); }
    // Goes through the shared context, because the words around a duration come from the
    // formatters installed there, not from the format string.
    std::string Format(std::string_view format, Duration d) {
        return TextUtils::CompositeFormat::Format(m_Context.get(), format, {TextUtils::FormatArg(d)});
    }

    std::shared_ptr<engine::Resources> m_Resources = std::make_shared<engine::Resources>(LIFESIM_DATA_DIR);
    // The loader and the localization hold this same table, so what Load fills is what Text reads.
    // The members below are built in the order of their declaration and take the earlier ones as
    // arguments, which is why the order matters.
    std::shared_ptr<TranslationTable> m_Table = std::make_shared<TranslationTable>();
    std::shared_ptr<TextUtils::FormatContext> m_Context = std::make_shared<TextUtils::FormatContext>();
    std::shared_ptr<Localization> m_Localization = std::make_shared<Localization>(m_Context, m_Table);
    std::shared_ptr<RichTextTagsProcessor> m_Tags = std::make_shared<RichTextTagsProcessor>(
        std::vector<std::shared_ptr<IRichTextTagProcessor>>{StyleRichTextTagProcessor::CreateDefault()});
    LocalizationLoader m_Loader{m_Tags, m_Table, m_Resources,
                                std::string(LocalizationLoader::DefaultResourcesPath)};
    // Comes last because it needs the finished context and localization.
    ProjectConfig::FormattersInstaller m_Formatters{m_Context, m_Localization};
};

// Compares the parsed pairs with the non-empty lines of the file. The header is a line but gives
// no pair, hence the plus one: a header and three rows make four lines and three pairs. The count
// works on physical lines, so it relies on a row taking up one line.
TEST_F(LocalizationDataTest, EveryTableIsReadToItsLastRow) {
    auto paths = m_Resources->ListTexts("Localization");
    ASSERT_FALSE(paths.empty());
    CSVReader reader({"en"}, nullptr);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::string text = m_Resources->LoadText(path).value_or("");
        std::size_t rows = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            rows += line.empty() ? 0 : 1;
        }
        EXPECT_EQ(reader.Read(text).size() + 1, rows);
        // The leading comma in the search means that the column cannot be the first one, which
        // holds the keys. In a text without a line break find gives npos and the whole text serves
        // as the header.
        std::string header = text.substr(0, text.find('\n'));
        EXPECT_NE(header.find(",Default"), std::string::npos);
    }
}

TEST_F(LocalizationDataTest, KeysTheGameUsesHaveEnglishTexts) {
    Load({"en"});
    const char* keys[] = {"GUI/DurationSeconds",   "GUI/DurationMinutes", "GUI/DurationHours",
                          "GUI/DurationDays",      "GUI/DurationMonths",  "GUI/DurationYears",
                          "GUI/DurationYearsLeft", "GUI/NoConnection",    "GUI/NeedSpeedUpMachine"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        EXPECT_NE(Text(key), "<missing>");
        EXPECT_FALSE(Text(key).empty());
    }
    EXPECT_EQ(Format("{0}", Duration::Days(1)), "1 day");
    EXPECT_EQ(Format("{0}", Duration::Months(3)), "3 months");
    EXPECT_EQ(Format("{0:YearsLeft}", Duration::Years(2)), "2 years left");
    // The short style tag has to be replaced while the table is read; finding it here would mean
    // that the tag processors were not applied.
    EXPECT_EQ(Text("GUI/NeedSpeedUpMachine").find("<H>"), std::string::npos);
}

// The set drops duplicates, so two languages with the same name make it smaller than the list of
// codes. A missing name would still be inserted once as the marker, which is why it is checked
// separately inside the loop.
TEST_F(LocalizationDataTest, EveryLanguageHasItsOwnName) {
    Load({"de", "en"});
    std::set<std::string> names;
    for (std::string_view code : ProjectConfig::LocalizationConfig::AvailableLanguages) {
        SCOPED_TRACE(code);
        std::string name = Text("Languages/" + std::string(code));
        EXPECT_NE(name, "<missing>");
        names.insert(name);
    }
    EXPECT_EQ(names.size(), ProjectConfig::LocalizationConfig::AvailableLanguages.size());
    EXPECT_EQ(Text("Languages/de"), "Deutsch");
}

// Russian picks the form by the last digits, not by one against many: 1 takes the first form, 3
// the second, 11 the third although it ends in 1, and 21 the first again.
TEST_F(LocalizationDataTest, RussianUsesItsThreePluralForms) {
    Load({"ru", "en"});
    EXPECT_EQ(Format("{0}", Duration::Days(1)), "1 \u0434\u0435\u043D\u044C");
    EXPECT_EQ(Format("{0}", Duration::Days(3)), "3 \u0434\u043D\u044F");
    EXPECT_EQ(Format("{0}", Duration::Days(11)), "11 \u0434\u043D\u0435\u0439");
    EXPECT_EQ(Format("{0:YearsLeft}", Duration::Years(21)),
              "\u043E\u0441\u0442\u0430\u043B\u0441\u044F 21 \u0433\u043E\u0434");
    EXPECT_EQ(Text("Languages/en"), "English");  // no Russian column: Default
}

// Reads the table directly, since the order of the rows matters here: the format comes first, then
// the lists, where a row with an empty key continues the key above it.
TEST_F(LocalizationDataTest, CharacterNamesHoldAFormatAndNameLists) {
    CSVReader reader({"en"}, nullptr);
    auto pairs = reader.Read(m_Resources->LoadText("Localization/CharacterNames").value_or(""));
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs[0], (CSVReader::Pair{"FullNameFormat", "{FirstName} {LastName}"}));
    std::map<std::string, int> components;
    std::string current;
    // Starts after the format row. A keyless row right at the start would be counted under the
    // empty string and make a third component, which the size check below refuses.
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        if (!pairs[i].first.empty()) {
            current = pairs[i].first;
        }
        EXPECT_FALSE(pairs[i].second.empty());
        ++components[current];
    }
    EXPECT_EQ(components.size(), 2u);
    EXPECT_GE(components["FirstName"], 10);
    EXPECT_GE(components["LastName"], 10);
}

// Every table but the language names comes in these ten languages. A plural placeholder takes as
// many noun forms as its language tells apart in whole counts ("{0: day, days}" has two):
// Russian three, or four with a form for exactly 1; Turkish, Japanese, Korean and Chinese one.
struct TranslatedLanguage {
    std::string_view Column;
    // The accepted counts themselves, not a range from lowest to highest.
    std::vector<std::size_t> PluralForms;
};

// The names are column headers of the tables, so English appears as "Default". Having it in the
// list puts the English text through the same checks as its translations.
const TranslatedLanguage TranslatedLanguages[] = {
    {"Default", {2}}, {"es", {2}}, {"pt-BR", {2}}, {"de", {2}}, {"fr", {2}},
    {"ru", {3, 4}},   {"tr", {1}}, {"ja", {1}},    {"ko", {1}}, {"zh-Hans", {1}},
};

// Each language's own name, in its own language only.
constexpr std::string_view LanguageNamesTable = "Languages";

struct Placeholder {
    std::string Name;
    // Absent when there is no colon, but present and empty for "{0:}"; the plural check treats
    // both as lost forms.
    std::optional<std::string> Format;
};

// The placeholders of a text ("{0}", "{1,5:+}", "{Job}", "{0: day, days}"); none when its braces
// are broken, which makes formatting throw.
std::optional<std::vector<Placeholder>> PlaceholdersOf(std::string_view text) {
    std::vector<Placeholder> placeholders;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A closing brace met here stands outside a placeholder, because the end of a placeholder
        // is skipped at the bottom of the loop. It is legal only as the first half of "}}", and
        // both halves are then passed over.
        if (text[i] == '}') {
            if (i + 1 < text.size() && text[i + 1] == '}') {
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (text[i] != '{') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i;
            continue;
        }
        // The first closing brace ends the placeholder. For "{Jo{b}" the inside is "Jo{b", and the
        // second opening brace marks the text as broken.
        std::size_t close = text.find('}', i);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view inside = text.substr(i + 1, close - i - 1);
        if (inside.find('{') != std::string_view::npos) {
            return std::nullopt;
        }
        Placeholder placeholder;
        // The name ends at the first comma or colon, or runs to the end when there is neither.
        // "{1,5:D}" gives the name "1" and the format "D"; "{0: day, days}" gives "0" and " day,
        // days", with the leading space kept.
        placeholder.Name = std::string(inside.substr(0, inside.find_first_of(",:")));
        if (std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            placeholder.Format = std::string(inside.substr(colon + 1));
        }
        placeholders.push_back(std::move(placeholder));
        i = close;
    }
    return placeholders;
}

// As a set it forgets order and repetition, so a translation may move a placeholder or use it
// twice without being reported.
std::set<std::string> NamesOf(const std::vector<Placeholder>& placeholders) {
    std::set<std::string> names;
    for (const Placeholder& placeholder : placeholders) {
        names.insert(placeholder.Name);
    }
    return names;
}

// Splits at commas and keeps spaces and empty pieces: " day, days" gives " day" and " days", and
// an empty spec gives one empty variant, so the result has at least one element.
std::vector<std::string> SplitVariants(std::string_view spec) {
    std::vector<std::string> variants;
    for (std::size_t start = 0;;) {
        std::size_t comma = spec.find(',', start);
        // For the last piece comma is npos and the length comes out huge; substr cuts it at the
        // end of the text.
        variants.emplace_back(spec.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            return variants;
        }
        start = comma + 1;
    }
}

// Hears every tag the table reader would offer to the style processors, and answers none.
class TagRecorder final : public IRichTextTagProcessor {
public:
    std::optional<std::string> Process(std::string_view tag, bool isTerminal) const override {
        Tags.emplace_back(std::string(tag), isTerminal);
        return std::nullopt;
    }
    // Mutable because Process is const in the interface, yet has to record what it hears.
    mutable std::vector<std::pair<std::string, bool>> Tags;
};

// The tag names the game understands: the tables' short style tags and the text toolkit's own.
bool IsPairedTag(std::string_view name) {
    // The real style processor is asked, so the style tags are not listed a second time here. An
    // answer of any kind for the opening form counts as knowing the tag.
    static const auto styles = StyleRichTextTagProcessor::CreateDefault();
    static const std::set<std::string_view> markup = {"b",    "i",     "nobr",  "color",
                                                      "size", "style", "align", "line-indent"};
    return styles->Process(name, false).has_value() || markup.contains(name);
}

bool IsSingleTag(std::string_view name) {
    return name == "br" || name == "sprite";
}

// The opening tags of a text in order, or the reason its markup is broken.
struct TagsCheck {
    std::vector<std::string> Opened;
    // Empty when the markup is sound. When it is set, Opened may hold just the tags before the
    // fault.
    std::string Fault;
};

// Lets the game's own tag processor find the tags and throws its output away, so this check and
// the game agree on what a tag is. The recorded tags then run through a stack: in
// "<H><b>x</H></b>" the stack is H, b when </H> arrives, and the mismatch with b is the fault.
TagsCheck CheckTags(std::string_view text) {
    auto recorder = std::make_shared<TagRecorder>();
    RichTextTagsProcessor(std::vector<std::shared_ptr<IRichTextTagProcessor>>{recorder}).Process(text);
    TagsCheck check;
    std::vector<std::string> open;
    for (const auto& [tag, closing] : recorder->Tags) {
        // Cuts off attributes, so that "color=#fff" is looked up as "color" and "sprite name=coin"
        // as "sprite".
        const std::string name = tag.substr(0, tag.find_first_of("= "));
        // Just the opening form is let through. A closing form of such a tag goes on to the test
        // for paired tags.
        if (IsSingleTag(name) && !closing) {
            continue;
        }
        if (!IsPairedTag(name)) {
            check.Fault = "unknown tag <" + std::string(closing ? "/" : "") + tag + ">";
            return check;
        }
        if (!closing) {
            open.push_back(name);
            check.Opened.push_back(name);
        } else if (open.empty() || open.back() != name) {
            check.Fault = "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
            return check;
        } else {
            open.pop_back();
        }
    }
    if (!open.empty()) {
        check.Fault = "<" + open.back() + "> is never closed";
    }
    return check;
}

// Walks the cells of every translated table, naming each row as the game looks it up ("GUI/Yes";
// rows of a list without their own key are counted under the last key: "CharacterNames/FirstName #3").
class TranslatedTablesTest : public LocalizationDataTest {
protected:
    using Check = std::function<std::optional<std::string>(std::string_view english, std::string_view text,
                                                           const TranslatedLanguage& language)>;

    // Leaves out the table of language names, which does not come in the ten columns and would
    // otherwise fail the checks on its empty or absent cells.
    std::vector<std::string> TablePaths() {
        std::vector<std::string> paths;
        for (const std::string& path : m_Resources->ListTexts("Localization")) {
            if (LocalizationLoader::TableName(path) != LanguageNamesTable) {
                paths.push_back(path);
            }
        }
        return paths;
    }

    // Every fault as "row [language]: what is wrong".
    std::vector<std::string> Faults(const Check& check) {
        // Gathers the faults instead of stopping at the first, so one run shows a translator all
        // of them.
        std::vector<std::string> faults;
        for (const std::string& path : TablePaths()) {
            const std::string tableName = LocalizationLoader::TableName(path);
            ProjectUtils::CSVTable table(m_Resources->LoadText(path).value_or(""), CSVReader::Delimiter);
            // Kept from row to row within a table, since a keyless row is named after the last key
            // above it. The keyed row counts as number 1, so the rows under "FirstName" are
            // reported as #2, #3 and so on.
            std::string key;
            int listIndex = 0;
            for (const auto& row : table) {
                std::string name;
                if (!row.GetValue(0).empty()) {
                    key = std::string(row.GetValue(0));
                    listIndex = 1;
                    name = tableName + "/" + key;
                } else {
                    name = tableName + "/" + key + " #" + std::to_string(++listIndex);
                }
                const std::string_view english = row.GetValue(std::string(CSVReader::DefaultColumn));
                for (const TranslatedLanguage& language : TranslatedLanguages) {
                    if (table.GetHeader().GetColumn(language.Column) < 0) {
                        continue;  // reported by EveryTableHasTheTenLanguages
                    }
                    if (auto fault = check(english, row.GetValue(language.Column), language)) {
                        faults.push_back(name + " [" + std::string(language.Column) + "]: " + *fault);
                    }
                }
            }
        }
        return faults;
    }
};

// Column 0 holds the keys and a negative index means that the column is absent, so a language must
// stand at 1 or later.
TEST_F(TranslatedTablesTest, EveryTableHasTheTenLanguages) {
    ASSERT_FALSE(TablePaths().empty());
    for (const std::string& path : TablePaths()) {
        ProjectUtils::CSVTable table(m_Resources->LoadText(path).value_or(""), CSVReader::Delimiter);
        for (const TranslatedLanguage& language : TranslatedLanguages) {
            EXPECT_GE(table.GetHeader().GetColumn(language.Column), 1)
                << path << " has no column " << language.Column;
        }
    }
}

TEST_F(TranslatedTablesTest, EveryRowHasATextInEveryLanguage) {
    EXPECT_THAT(Faults([](std::string_view, std::string_view text, const TranslatedLanguage&) {
                    return text.empty() ? std::optional<std::string>("no text") : std::nullopt;
                }),
                ::testing::IsEmpty());
}

TEST_F(TranslatedTablesTest, TranslationsHaveTheEnglishPlaceholdersAndNoOther) {
    EXPECT_THAT(Faults([](std::string_view english, std::string_view text,
                          const TranslatedLanguage&) -> std::optional<std::string> {
                    // An empty optional means broken braces here, while a text without
                    // placeholders gives an empty list and is compared as usual.
                    auto expected = PlaceholdersOf(english);
                    auto found = PlaceholdersOf(text);
                    if (!found) {
                        return "broken braces in \"" + std::string(text) + "\"";
                    }
                    if (!expected) {
                        return std::nullopt;  // the English row reports its own braces
                    }
                    std::set<std::string> wanted = NamesOf(*expected), got = NamesOf(*found);
                    // The names are compared in both directions: the first loop finds a value the
                    // translation drops, the second a placeholder for which the English text names
                    // no argument.
                    for (const std::string& name : wanted) {
                        if (!got.contains(name)) {
                            return "{" + name + "} is missing";
                        }
                    }
                    for (const std::string& name : got) {
                        if (!wanted.contains(name)) {
                            return "{" + name + "} is not in the English";
                        }
                    }
                    return std::nullopt;
                }),
                ::testing::IsEmpty());
}

TEST_F(TranslatedTablesTest, PluralPlaceholdersHaveTheFormsOfTheirLanguage) {
    EXPECT_THAT(
        Faults([](std::string_view english, std::string_view text,
                  const TranslatedLanguage& language) -> std::optional<std::string> {
            auto expected = PlaceholdersOf(english);
            auto found = PlaceholdersOf(text);
            if (!expected || !found) {
                return std::nullopt;  // broken braces are the placeholder test's
            }
            // The English text decides which placeholders are plurals: those with a comma in their
            // format. The translation is then searched for the same name, and each use of it is
            // checked, because a text may show the same count more than once.
            for (const Placeholder& plural : *expected) {
                if (!plural.Format || plural.Format->find(',') == std::string::npos) {
                    continue;
                }
                for (const Placeholder& placeholder : *found) {
                    if (placeholder.Name != plural.Name) {
                        continue;
                    }
                    if (!placeholder.Format || placeholder.Format->empty()) {
                        return "{" + plural.Name + "} has lost its noun forms";
                    }
                    // A leading caret means that the forms place the count themselves with an
                    // underscore. It is removed before splitting, so "^_ day,_ days" gives "_ day"
                    // and "_ days"; left in, it would become part of the first form.
                    const bool placeholderMode = placeholder.Format->front() == '^';
                    const auto variants =
                        SplitVariants(std::string_view(*placeholder.Format).substr(placeholderMode ? 1 : 0));
                    // A format without a comma counts as one form, which is right for Turkish or
                    // Japanese but a fault for German, where two are expected.
                    if (std::find(language.PluralForms.begin(), language.PluralForms.end(),
                                  variants.size()) == language.PluralForms.end()) {
                        return "{" + plural.Name + "} has " + std::to_string(variants.size()) + " noun forms";
                    }
                    for (const std::string& variant : variants) {
                        if (placeholderMode && variant.find('_') == std::string::npos) {
                            return "the form \"" + variant + "\" does not show the count (_)";
                        }
                    }
                }
            }
            return std::nullopt;
        }),
        ::testing::IsEmpty());
}

TEST_F(TranslatedTablesTest, RichTextTagsAreClosedAndKept) {
    EXPECT_THAT(Faults([](std::string_view english, std::string_view text,
                          const TranslatedLanguage&) -> std::optional<std::string> {
                    TagsCheck check = CheckTags(text);
                    if (!check.Fault.empty()) {
                        return check.Fault;
                    }
                    // Sorted before comparing, because another word order may move the tags.
                    // Repetition still counts: two bold passages in English need two in the
                    // translation. Faults in the English markup are reported when the Default
                    // column itself is checked.
                    std::vector<std::string> wanted = CheckTags(english).Opened, got = check.Opened;
                    std::sort(wanted.begin(), wanted.end());
                    std::sort(got.begin(), got.end());
                    if (wanted != got) {
                        return "the tags differ from the English";
                    }
                    return std::nullopt;
                }),
                ::testing::IsEmpty());
}

// The checks above catch what they are written for.
TEST(TranslatedTextChecksTest, FindBrokenPlaceholdersAndTags) {
    // Keeps "broken" (no value) apart from "no placeholders" (an empty set), so the expectations
    // below can name either.
    auto names = [](std::string_view text) {
        auto found = PlaceholdersOf(text);
        return found ? std::optional<std::set<std::string>>(NamesOf(*found)) : std::nullopt;
    };
    EXPECT_EQ(names("{0} a month for {1,5:D}"), (std::set<std::string>{"0", "1"}));
    // The doubled braces are literal text and add no name; "Coins" comes from the placeholder
    // after them.
    EXPECT_EQ(names("{{Coins}} {Coins:+} {0: day, days}"), (std::set<std::string>{"Coins", "0"}));
    EXPECT_EQ(names("{Job"), std::nullopt);
    EXPECT_EQ(names("Job}"), std::nullopt);
    EXPECT_EQ(names("{Jo{b}"), std::nullopt);
    EXPECT_EQ(PlaceholdersOf("{0:^_ day,_ days}")->front().Format, "^_ day,_ days");

    EXPECT_EQ(CheckTags("Get the <H>machine</H> <b>now</b>").Opened, (std::vector<std::string>{"H", "b"}));
    // A lone "<" in running text is not a tag, single tags need no closing, and the attribute of
    // an opening tag does not keep "</color>" from matching it.
    EXPECT_EQ(CheckTags("1 < 2 <sprite name=coin><br><color=#fff>x</color>").Fault, "");
    EXPECT_EQ(CheckTags("<H>open").Fault, "<H> is never closed");
    EXPECT_EQ(CheckTags("<H><b>x</H></b>").Fault, "</H> closes <b>");
    EXPECT_EQ(CheckTags("<Hl>x</Hl>").Fault, "unknown tag <Hl>");
}

// A device whose first language is English.
class EnglishDevice final : public platform::ILanguagePreference {
public:
    // Falls back to the first code when English is not offered, so the list must hold at least
    // one.
    std::string GetPreferredLanguage(std::span<const std::string> codes) const override {
        auto english = std::find(codes.begin(), codes.end(), "en");
        return english != codes.end() ? *english : codes.front();
    }
};

class NoScene final : public LanguageManager::ISceneReopener {
public:
    // Counts the requests, so that a test can tell one reopening per choice from none or several.
    void ReopenCurrentScene() override { ++Reopened; }
    int Reopened = 0;
};

// The language road of the game over the built-in tables: the save reports the languages, the
// list's choice goes through the language manager, and its handlers refill the tables.
class ChoosingALanguageTest : public LocalizationDataTest {
protected:
    // Starts without a saved language, so the device's preference decides. This also does the
    // first load of the tables: the tests below read English texts before they choose anything.
    void SetUp() override { m_Save.SetState(std::nullopt); }

    EnglishDevice m_Device;
    std::shared_ptr<LanguageSelector> m_Selector = std::make_shared<LanguageSelector>(
        ProjectConfig::LocalizationConfig::GetAvailableLanguages(), m_Device);
    // The culture handler is listed before the loader's, the same order as in Load above. The
    // loader is passed as a shared pointer with no owner, so releasing it deletes nothing; the
    // loader belongs to the base fixture and is destroyed after these members.
    std::shared_ptr<LanguageDispatcher> m_Dispatcher =
        std::make_shared<LanguageDispatcher>(std::vector<std::shared_ptr<ILanguageHandler>>{
            std::make_shared<ProjectConfig::FormatContextLanguageHandler>(m_Context),
            // The fixture owns the loader.
            std::make_shared<ProjectConfig::LocalizationLoaderLanguageHandler>(
                std::shared_ptr<LocalizationLoader>(std::shared_ptr<void>(), &m_Loader))});
    std::shared_ptr<NoScene> m_Scene = std::make_shared<NoScene>();
    // The manager and the save handler share one selector and one dispatcher, so the language set
    // up at the start and a later choice reach the same handlers.
    LanguageManager m_Manager{m_Selector, m_Scene, m_Dispatcher};
    LanguageSaveHandler m_Save{m_Selector, m_Dispatcher};
};

struct ChosenTexts {
    const char* Code;
    const char* Title;        // GUI/NewGameTitle
    const char* Job;          // ItemsTitles/Job1.1
    const char* OneDay;       // a one-day duration
    const char* FiveDays;     // a five-day duration
    const char* Character;    // GUI/CharacterInfo of Alex, 25
    const char* OneAndAHalf;  // 1.5 in the language's culture
};

TEST_F(ChoosingALanguageTest, EachOfTheTenLanguagesRedrawsTheTextsInIt) {
    // Confirms the English start, without which the first choice in the list would prove little.
    ASSERT_EQ(Text("GUI/NewGameTitle"), "Create your character");
    // English stands last on purpose of the count below: the game begins in English, so at each
    // step the chosen language differs from the current one and a reopened scene is due.
    const ChosenTexts languages[] = {
        {"es", "Crea tu personaje", "Friegaplatos", "1 día", "5 días", "Alex, 25 años", "1,5"},
        {"pt-BR", "Crie seu personagem", "Lavador de pratos", "1 dia", "5 dias", "Alex, 25 anos", "1,5"},
        {"de", "Erstelle deinen Charakter", "Tellerwäscher", "1 Tag", "5 Tage", "Alex, 25 Jahre", "1,5"},
        {"fr", "Créez votre personnage", "Plongeur", "1 jour", "5 jours", "Alex, 25 ans", "1,5"},
        {"ru", "Создайте персонажа", "Посудомойщик", "1 день", "5 дней", "Alex, 25 лет", "1,5"},
        {"tr", "Karakterini oluştur", "Bulaşıkçı", "1 gün", "5 gün", "Alex, 25 yaşında", "1,5"},
        {"ja", "キャラクターを作成", "皿洗い", "1日", "5日", "Alex、25歳", "1.5"},
        {"ko", "캐릭터 만들기", "설거지 담당", "1일", "5일", "Alex, 25세", "1.5"},
        {"zh-Hans", "创建你的角色", "洗碗工", "1天", "5天", "Alex，25岁", "1.5"},
        {"en", "Create your character", "Dishwasher", "1 day", "5 days", "Alex, 25 years", "1.5"},
    };
    int changes = 0;
    for (const ChosenTexts& expected : languages) {
        SCOPED_TRACE(expected.Code);
        m_Manager.SelectLanguage(expected.Code);
        EXPECT_EQ(m_Scene->Reopened, ++changes);
        // Holds for these codes because they serve as their own culture names; "nrm", which maps
        // to "fr", would not pass.
        EXPECT_EQ(m_Context->GetCulture().Name(), expected.Code);
        EXPECT_EQ(Text("GUI/NewGameTitle"), expected.Title);
        EXPECT_EQ(Text("ItemsTitles/Job1.1"), expected.Job);
        EXPECT_EQ(Format("{0}", Duration::Days(1)), expected.OneDay);
        EXPECT_EQ(Format("{0}", Duration::Days(5)), expected.FiveDays);
        // The age is a duration, not a number, so its noun is chosen by the formatter in the
        // current language: 25 takes the third Russian form.
        const TextUtils::NamedArg character[] = {{"Name", TextUtils::FormatArg("Alex")},
                                                 {"Age", TextUtils::FormatArg(Duration::Years(25))}};
        EXPECT_EQ(m_Localization->Format("GUI/CharacterInfo", character), expected.Character);
        // Shows that the decimal separator follows the new culture as well: a comma in German, a
        // point in Japanese.
        EXPECT_EQ(m_Context->Format(TextUtils::FormatArg(1.5)), expected.OneAndAHalf);
    }
}

// The languages beyond the ten keep the English text of the tables, key by key.
TEST_F(ChoosingALanguageTest, ALanguageWithoutItsColumnFallsBackToEnglish) {
    // Italian can be chosen although the game's tables have no column for it: the culture changes
    // while the title and the duration words stay English.
    m_Manager.SelectLanguage("it");
    EXPECT_EQ(m_Context->GetCulture().Name(), "it");
    EXPECT_EQ(Text("GUI/NewGameTitle"), "Create your character");
    EXPECT_EQ(Format("{0}", Duration::Days(5)), "5 days");
    EXPECT_EQ(Text("Languages/it"), "Italiano");
}

}  // namespace
}  // namespace LocalizationUtils
