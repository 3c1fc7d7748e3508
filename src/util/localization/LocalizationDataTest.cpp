#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "engine/resources/Resources.h"
#include "util/localization/CSVReader.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/LocalizationConfig.h"
#include "util/localization/LocalizationLoader.h"
#include "util/localization/StyleRichTextTagProcessor.h"
#include "util/text/CompositeFormat.h"
#include "values/Duration.h"

namespace LocalizationUtils {
namespace {

using ProjectUtils::Duration;

// The built-in tables as the game reads them.
class LocalizationDataTest : public ::testing::Test {
protected:
    void Load(std::vector<std::string> preferred) {
        m_Context->SetFormatProvider(platform::Culture::Get(
            ProjectConfig::LocalizationConfig::GetLanguageCultureInfo(preferred.front())));
        m_Loader.Load(preferred);
    }

    std::string Text(std::string_view key) { return m_Localization->Translate(key).value_or("<missing>"); }
    std::string Format(std::string_view format, Duration d) {
        return TextUtils::CompositeFormat::Format(m_Context.get(), format, {TextUtils::FormatArg(d)});
    }

    std::shared_ptr<engine::Resources> m_Resources = std::make_shared<engine::Resources>(LIFESIM_DATA_DIR);
    std::shared_ptr<TranslationTable> m_Table = std::make_shared<TranslationTable>();
    std::shared_ptr<TextUtils::FormatContext> m_Context = std::make_shared<TextUtils::FormatContext>();
    std::shared_ptr<Localization> m_Localization = std::make_shared<Localization>(m_Context, m_Table);
    std::shared_ptr<RichTextTagsProcessor> m_Tags = std::make_shared<RichTextTagsProcessor>(
        std::vector<std::shared_ptr<IRichTextTagProcessor>>{StyleRichTextTagProcessor::CreateDefault()});
    LocalizationLoader m_Loader{m_Tags, m_Table, m_Resources,
                                std::string(LocalizationLoader::DefaultResourcesPath)};
    ProjectConfig::FormattersInstaller m_Formatters{m_Context, m_Localization};
};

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
    EXPECT_EQ(Text("GUI/NeedSpeedUpMachine").find("<H>"), std::string::npos);
}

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

TEST_F(LocalizationDataTest, RussianUsesItsThreePluralForms) {
    Load({"ru", "en"});
    EXPECT_EQ(Format("{0}", Duration::Days(1)), "1 \u0434\u0435\u043D\u044C");
    EXPECT_EQ(Format("{0}", Duration::Days(3)), "3 \u0434\u043D\u044F");
    EXPECT_EQ(Format("{0}", Duration::Days(11)), "11 \u0434\u043D\u0435\u0439");
    EXPECT_EQ(Format("{0:YearsLeft}", Duration::Years(21)),
              "\u043E\u0441\u0442\u0430\u043B\u0441\u044F 21 \u0433\u043E\u0434");
    EXPECT_EQ(Text("Languages/en"), "English");  // no Russian column: Default
}

TEST_F(LocalizationDataTest, CharacterNamesHoldAFormatAndNameLists) {
    CSVReader reader({"en"}, nullptr);
    auto pairs = reader.Read(m_Resources->LoadText("Localization/CharacterNames").value_or(""));
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs[0], (CSVReader::Pair{"FullNameFormat", "{FirstName} {LastName}"}));
    std::map<std::string, int> components;
    std::string current;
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

}  // namespace
}  // namespace LocalizationUtils
