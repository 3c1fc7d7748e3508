/*
 * Tests the path of a language choice from the device's ranking through the selector and the
 * manager to the handlers, the scene and the save record. A fake device with a fixed ranking,
 * handlers that write to a shared log and a scene that counts its reopenings make each effect
 * visible. The last test runs the whole chain twice over the same save folder, while the others
 * work in memory.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/save/VersionInfo.h"
#include "platform/testing/TempFolder.h"
#include "util/localization/FormatContextLanguageHandler.h"
#include "util/localization/LanguageDispatcher.h"
#include "util/localization/LanguageInfo.h"
#include "util/localization/LanguageManager.h"
#include "util/localization/LanguageSaveHandler.h"
#include "util/localization/LanguageSelector.h"
#include "util/localization/LanguageSettings.h"
#include "util/localization/LocalizationConfig.h"
#include "util/text/FormatContext.h"

namespace LocalizationUtils {
namespace {

using Codes = std::vector<std::string>;

// A device that ranks languages by a fixed list and counts how often it is asked.
class RankingDevice final : public platform::ILanguagePreference {
public:
    explicit RankingDevice(Codes ranking) : m_Ranking(std::move(ranking)) {}

    // The ranking decides, not the order of the codes passed in. When no ranked code is among
    // them, the first one passed wins, so an empty ranking keeps the given order.
    std::string GetPreferredLanguage(std::span<const std::string> codes) const override {
        ++Asked;
        for (const std::string& code : m_Ranking) {
            if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
                return code;
            }
        }
        return codes.empty() ? std::string() : codes.front();
    }

    // Mutable because the counting happens in a const method.
    mutable int Asked = 0;

private:
    Codes m_Ranking;
};

// Several handlers write to one log, so it shows the order in which they were told as well as what
// they were told.
class RecordingHandler final : public ILanguageHandler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    void OnLoaded(const Codes& preferred) override {
        // Needs at least one language, since front() on an empty list is undefined.
        m_Log.push_back(m_Name + " loaded " + preferred.front());
    }
    void OnChanged(const Codes& preferred) override {
        m_Log.push_back(m_Name + " changed " + preferred.front());
    }

private:
    std::string m_Name;
    // A reference, so the log has to outlive the handler.
    std::vector<std::string>& m_Log;
};

class CountingScene final : public LanguageManager::ISceneReopener {
public:
    void ReopenCurrentScene() override { ++Reopened; }
    int Reopened = 0;
};

TEST(LanguageInfoTest, AsksTheDeviceOncePerPosition) {
    RankingDevice device({"ru", "de"});
    Codes available{"en", "de", "fr", "ru"};
    // The ranking supplies ru and de. The third ask falls back to en, the first code left, and fr
    // takes the last place without being asked for.
    EXPECT_EQ(LanguageInfo::GetPreferredLanguages(available, device), (Codes{"ru", "de", "en", "fr"}));
    EXPECT_EQ(device.Asked, 3);

    RankingDevice allCodes({});
    auto codes = ProjectConfig::LocalizationConfig::GetAvailableLanguages();
    EXPECT_EQ(LanguageInfo::GetPreferredLanguages(codes, allCodes), codes);
    // One ask fewer than the 43 configured languages.
    EXPECT_EQ(allCodes.Asked, 42);

    RankingDevice unused({});
    EXPECT_EQ(LanguageInfo::GetPreferredLanguages(Codes{"en"}, unused), Codes{"en"});
    // A single code has only one possible order, so the device is left alone.
    EXPECT_EQ(unused.Asked, 0);
}

class LanguageSelectorTest : public ::testing::Test {
protected:
    RankingDevice m_Device{{"ru", "en", "de"}};
    Codes m_Available{"en", "de", "ru", "fr"};
    // Built from the two members above, so it has to be declared after them.
    LanguageSelector m_Selector{m_Available, m_Device};
};

TEST_F(LanguageSelectorTest, SelectionMovesTheChoiceToTheFront) {
    // The available languages come back in the device's order, not in the order of m_Available.
    EXPECT_EQ(m_Selector.GetAvailableLanguages(), (Codes{"ru", "en", "de", "fr"}));
    EXPECT_EQ(m_Selector.GetPreferredLanguages(), (Codes{"ru", "en", "de", "fr"}));
    EXPECT_EQ(m_Selector.GetSelectedLanguage(), std::nullopt);

    m_Selector.SelectLanguage("de");
    EXPECT_EQ(m_Selector.GetPreferredLanguages(), (Codes{"de", "ru", "en", "fr"}));
    EXPECT_EQ(m_Selector.GetSelectedLanguage(), "de");
    // With ru in front again, de drops back to third place instead of staying second.
    m_Selector.SelectLanguage("ru");
    EXPECT_EQ(m_Selector.GetPreferredLanguages(), (Codes{"ru", "en", "de", "fr"}));
    EXPECT_EQ(m_Selector.GetSelectedLanguage(), "ru");
    EXPECT_EQ(m_Selector.GetAvailableLanguages(), (Codes{"ru", "en", "de", "fr"}));

    // An unknown code leaves the earlier choice in place instead of clearing it.
    m_Selector.SelectLanguage("xx");
    EXPECT_EQ(m_Selector.GetSelectedLanguage(), "ru");
    m_Selector.ResetLanguage();
    EXPECT_EQ(m_Selector.GetSelectedLanguage(), std::nullopt);
    EXPECT_EQ(m_Selector.GetPreferredLanguages(), (Codes{"ru", "en", "de", "fr"}));
}

TEST_F(LanguageSelectorTest, OnlyArabicIsRightToLeft) {
    RankingDevice arabic({"ar"});
    Codes codes{"en", "he", "ar"};
    LanguageSelector selector(codes, arabic);
    // No choice was made here: Arabic leads through the device's order alone, and that is enough.
    EXPECT_TRUE(selector.IsRtlLanguage());
    selector.SelectLanguage("he");
    EXPECT_FALSE(selector.IsRtlLanguage());
}

class LanguageManagerTest : public ::testing::Test {
protected:
    RankingDevice m_Device{{"ru", "en", "de"}};
    Codes m_Available{"en", "de", "ru"};
    // Declared before the dispatcher, whose handlers keep a reference to it.
    std::vector<std::string> m_Log;
    std::shared_ptr<LanguageSelector> m_Selector = std::make_shared<LanguageSelector>(m_Available, m_Device);
    std::shared_ptr<LanguageDispatcher> m_Dispatcher = std::make_shared<LanguageDispatcher>(
        std::vector<std::shared_ptr<ILanguageHandler>>{std::make_shared<RecordingHandler>("first", m_Log),
                                                       std::make_shared<RecordingHandler>("second", m_Log)});
    std::shared_ptr<CountingScene> m_Scene = std::make_shared<CountingScene>();
    LanguageManager m_Manager{m_Selector, m_Scene, m_Dispatcher};
    // Shares the selector and the dispatcher with m_Manager, so a choice made through the manager
    // shows up in the saved state and a load reaches the same handlers.
    LanguageSaveHandler m_Save{m_Selector, m_Dispatcher};
};

TEST_F(LanguageManagerTest, AChangeOfTheFirstLanguageIsReportedInBindingOrderAndReopensTheScene) {
    m_Manager.SelectLanguage("de");
    EXPECT_EQ(m_Log, (std::vector<std::string>{"first changed de", "second changed de"}));
    EXPECT_EQ(m_Scene->Reopened, 1);
    EXPECT_EQ(m_Manager.GetSelectedLanguage(), "de");

    // Choosing the same language again must neither add to the log nor reopen the scene.
    m_Manager.SelectLanguage("de");
    EXPECT_EQ(m_Log.size(), 2u);
    EXPECT_EQ(m_Scene->Reopened, 1);

    m_Manager.SelectLanguage("ru");
    EXPECT_EQ(m_Log.back(), "second changed ru");
    EXPECT_EQ(m_Manager.GetPreferredLanguages(), (Codes{"ru", "en", "de"}));
    EXPECT_EQ(m_Scene->Reopened, 2);
}

// The device already puts ru first, so the order stays the same and only the selector's explicit
// choice is new.
TEST_F(LanguageManagerTest, SelectingTheLeadingLanguageRecordsTheChoiceOnly) {
    m_Manager.SelectLanguage("ru");
    EXPECT_TRUE(m_Log.empty());
    EXPECT_EQ(m_Scene->Reopened, 0);
    EXPECT_EQ(m_Selector->GetSelectedLanguage(), "ru");
    ASSERT_TRUE(m_Save.GetState().has_value());
    // Compares the JSON form, which pins the field name used in the save.
    EXPECT_EQ(nlohmann::json(*m_Save.GetState()), nlohmann::json::parse(R"({"SelectedLanguage": "ru"})"));
}

TEST_F(LanguageManagerTest, NothingIsSavedWithoutAChoice) {
    EXPECT_EQ(m_Save.GetState(), std::nullopt);
}

// One load: a label for failure messages, the record to apply and the language expected in front
// afterwards.
struct LoadCase {
    const char* Name;
    std::optional<LanguageSettings> Record;
    const char* First;
};

TEST_F(LanguageManagerTest, LoadingAppliesTheRecordAndAlwaysReportsTheLanguages) {
    const LoadCase cases[] = {
        {"missing record", std::nullopt, "ru"},
        {"empty code", LanguageSettings{""}, "ru"},
        {"unknown code", LanguageSettings{"xx"}, "ru"},
        {"chosen code", LanguageSettings{"de"}, "de"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts with no choice and an empty log, so its result does not depend on the
        // case before it.
        m_Selector->ResetLanguage();
        m_Log.clear();
        m_Save.SetState(c.Record);
        EXPECT_EQ(m_Selector->GetPreferredLanguage(), c.First);
        // Both handlers hear of the load in every case, even when the device's order was kept.
        EXPECT_EQ(m_Log, (std::vector<std::string>{std::string("first loaded ") + c.First,
                                                   std::string("second loaded ") + c.First}));
    }
    // A saved choice is dropped by a later load without one.
    m_Save.SetState(std::nullopt);
    // The last case in the table chose de, so there was a choice to drop.
    EXPECT_EQ(m_Selector->GetSelectedLanguage(), std::nullopt);
}

TEST_F(LanguageManagerTest, ANewLifeKeepsTheLanguage) {
    m_Manager.SelectLanguage("de");
    // Restart does nothing in this handler, so the choice made before it is still returned.
    m_Save.Restart(SaveSystem::RestartSettings{});
    EXPECT_EQ(m_Save.GetState()->SelectedLanguage, "de");
}

TEST(LanguageSettingsTest, RecordReadsWithDefaults) {
    EXPECT_EQ(nlohmann::json::parse(R"({"SelectedLanguage": "fr"})").get<LanguageSettings>().SelectedLanguage,
              "fr");
    // A missing field reads as an empty string, which SetState treats as no choice.
    EXPECT_EQ(nlohmann::json::object().get<LanguageSettings>().SelectedLanguage, "");
}

TEST(LocalizationConfigTest, CulturesOfTheLanguages) {
    EXPECT_EQ(ProjectConfig::LocalizationConfig::AvailableLanguages.size(), 43u);
    // The culture name can differ from the language code, as here, or be the same, as in the next
    // line.
    EXPECT_EQ(ProjectConfig::LocalizationConfig::GetLanguageCultureInfo("nrm"), "fr");
    EXPECT_EQ(ProjectConfig::LocalizationConfig::GetLanguageCultureInfo("pt-BR"), "pt-BR");
    // Every language formats in a culture the platform knows.
    for (std::string_view code : ProjectConfig::LocalizationConfig::AvailableLanguages) {
        SCOPED_TRACE(code);
        // An invariant culture would mean that the mapped name was not recognised.
        EXPECT_FALSE(platform::Culture::Get(ProjectConfig::LocalizationConfig::GetLanguageCultureInfo(code))
                         ->IsInvariant());
    }
}

TEST(FormatContextLanguageHandlerTest, NormanFormatsInFrench) {
    // Starts from the invariant culture, so the names checked below must come from the handler.
    auto context = std::make_shared<TextUtils::FormatContext>(platform::Culture::Invariant());
    ProjectConfig::FormatContextLanguageHandler handler(context);
    handler.OnLoaded({"nrm", "en"});
    EXPECT_EQ(context->GetCulture().Name(), "fr");
    handler.OnChanged({"de", "nrm"});
    EXPECT_EQ(context->GetCulture().Name(), "de");
    // The decimal comma shows that the new culture reaches the formatting itself, not just the
    // stored name.
    EXPECT_EQ(context->Format(TextUtils::FormatArg(1.5)), "1,5");
}

// The choice goes through the real save files and comes back in a new run.
TEST(LanguageSaveTest, AChosenLanguageSurvivesAReloadAndIsReportedInBindingOrder) {
    // Shared by both runs, and the only thing that carries the choice from one to the next.
    platform::testing::TempFolder folder;
    RankingDevice device({"en", "de"});
    Codes available{"en", "de", "fr"};

    // Plays one session: fresh objects, load, the given actions, save. It returns the language in
    // front at the end, and the log receives what the handlers were told.
    auto run = [&](const std::function<void(LanguageManager&)>& play, std::vector<std::string>& log) {
        auto selector = std::make_shared<LanguageSelector>(available, device);
        auto dispatcher = std::make_shared<LanguageDispatcher>(std::vector<std::shared_ptr<ILanguageHandler>>{
            std::make_shared<RecordingHandler>("first", log),
            std::make_shared<RecordingHandler>("second", log)});
        auto processor = std::make_shared<SaveSystem::SaveProcessor>(
            std::make_shared<SaveSystem::VersionInfo>("1.9.3"),
            std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(folder.Path()));
        // Added before Load, so that the load can pass the record to the handler.
        processor->AddHandler(std::make_shared<LanguageSaveHandler>(selector, dispatcher));
        processor->Load();
        LanguageManager manager(selector, std::make_shared<CountingScene>(), dispatcher);
        play(manager);
        processor->Save();
        // The next run reads the same files, so the writes have to be finished before this one
        // ends.
        processor->WaitForWrites();
        return selector->GetPreferredLanguage();
    };

    std::vector<std::string> firstRun, secondRun;
    EXPECT_EQ(run([](LanguageManager& m) { m.SelectLanguage("fr"); }, firstRun), "fr");
    // With no save yet, the load reports the device's favourite en, and the choice of fr follows
    // as a change.
    EXPECT_EQ(firstRun, (std::vector<std::string>{"first loaded en", "second loaded en", "first changed fr",
                                                  "second changed fr"}));
    // Nothing is chosen in this run and the device prefers en, so fr can only come from the save.
    EXPECT_EQ(run([](LanguageManager&) {}, secondRun), "fr");
    // The restored language arrives as a load alone, with no change event after it.
    EXPECT_EQ(secondRun, (std::vector<std::string>{"first loaded fr", "second loaded fr"}));
}

}  // namespace
}  // namespace LocalizationUtils
