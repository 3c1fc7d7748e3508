/*
 * Checks the life-time alert, the component that queues its dialog, the booster and the ticket
 * price, all around one shared LifeTime. A test sets the years left, lets the alert update or the
 * component take a day, and compares levels or queued dialogs. The alert stores its level, so a
 * change of the life time is seen only after an update. The derived fixture adds an engine, a
 * scene and a localization for the views.
 */
#include "ui/alerts/lifetime/LifeTimeAlert.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "platform/culture/Culture.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"
#include "ui/alerts/lifetime/LifeTimeAlertFormatterBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeAlertInstaller.h"
#include "ui/alerts/lifetime/LifeTimeBooster.h"
#include "ui/alerts/lifetime/LifeTimeBoosterBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeBoosterFormatterBehaviour.h"
#include "ui/alerts/lifetime/LifeTimeBoosterRewardedVideoRewardActivator.h"
#include "ui/alerts/lifetime/LifeTimeTicketsCostComponent.h"
#include "ui/alerts/lifetime/LifeTimeTicketsCostSettings.h"
#include "ui/alerts/testing/AlertParts.h"
#include "util/localization/FormattersInstaller.h"
#include "util/text/FormatContext.h"

namespace GameView {
namespace {

using Strings = std::vector<std::string>;

class FakeBoosters final : public IBoosterManager {
public:
    // Answers to the single name Immortal, so the flag has an effect only if that very booster is
    // asked for.
    bool IsActive(std::string_view name) const override { return Immortal && name == "Immortal"; }
    bool Immortal = false;
};

// Counts the updates sent out, which shows whether the booster refreshed the screens.
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Count; }
    int Count = 0;
};

class LifeTimeAlertTest : public ::testing::Test {
protected:
    // Life energy is counted in months, so 10 years are stored as 120. The age stays as it was.
    void SetYearsLeft(double years) { m_LifeTime->Set(m_LifeTime->Age(), years * 12.0); }

    // Age 40 with 996 months, or 83 years, lies far above the highest bound. The value is set
    // inside the initializer because the alert declared below evaluates its level on construction
    // and must find 0 there.
    std::shared_ptr<GameCore::LifeTime> m_LifeTime = [] {
        auto lifeTime = std::make_shared<GameCore::LifeTime>();
        lifeTime->Set(40, 996);
        return lifeTime;
    }();
    std::shared_ptr<FakeBoosters> m_Boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<CharacterInfoProvider> m_Info = std::make_shared<CharacterInfoProvider>(
        std::make_shared<CharacterState>(), m_LifeTime, di::Optional<IBoosterManager>(m_Boosters));
    std::shared_ptr<LifeTimeAlert> m_Alert =
        std::make_shared<LifeTimeAlert>(m_Info, LifeTimeAlertInstaller::Levels);
    Testing::AlertParts m_Parts;
    LifeTimeAlertComponent m_Component{m_Alert, m_Parts.Level, m_Parts.Queue, m_Parts.Dialogs};
};

TEST_F(LifeTimeAlertTest, TheLevelFollowsTheYearsLeft) {
    struct Case {
        double Years;
        std::uint32_t Level;
    };
    // A bound belongs to the more urgent level: exactly 10 gives 1 and exactly 1 gives 2. The
    // alert works with whole years, so fractions must not be cut off: 10.5 would become 10 and
    // wrongly give level 1, and 1.5 would become 1 and give level 2.
    for (const Case& c : {Case{83, 0}, Case{11, 0}, Case{10.5, 0}, Case{10, 1}, Case{9.1, 1}, Case{2, 1},
                          Case{1.5, 1}, Case{1, 2}, Case{0.1, 2}, Case{0, 2}}) {
        SetYearsLeft(c.Years);
        m_Alert->Update();
        EXPECT_EQ(m_Alert->CurrentLevel(), c.Level) << c.Years << " years";
    }
    // However little is left, an immortal character is in no danger.
    m_Boosters->Immortal = true;
    // The last case left 0 years, so only the booster can bring the level from 2 back to 0.
    m_Alert->Update();
    EXPECT_EQ(m_Alert->CurrentLevel(), 0u);
}

TEST_F(LifeTimeAlertTest, TheLevelIsEvaluatedAtOnceAndUpdateTellsARise) {
    SetYearsLeft(5);
    // This alert is built with 5 years left and is at level 1 without an update, while the
    // fixture's alert, built at 83 years, still holds 0.
    const LifeTimeAlert alert(m_Info, LifeTimeAlertInstaller::Levels);
    EXPECT_EQ(alert.CurrentLevel(), 1u);
    // The first update moves from 0 to 1 and reports a rise. The second finds the same level and
    // does not.
    EXPECT_TRUE(m_Alert->Update());
    EXPECT_FALSE(m_Alert->Update());
    SetYearsLeft(20);
    EXPECT_FALSE(m_Alert->Update()) << "a fall is no rise";
    EXPECT_EQ(m_Alert->CurrentLevel(), 0u);
}

TEST_F(LifeTimeAlertTest, FallingYearsQueueTheDialogOncePerLevelAndAgainAfterANewSession) {
    Strings queued;
    for (const double years : {12.0, 11.0, 10.0, 9.0, 5.0, 1.0, 0.5}) {
        SetYearsLeft(years);
        // Each pass takes a day in the middle of the month and then a month start, and only the
        // latter is meant to queue.
        m_Parts.SetDay(14);
        m_Component.NextDay(m_Parts.Calendar);
        m_Parts.SetDay(1);
        m_Component.NextDay(m_Parts.Calendar);
        queued.push_back(std::to_string(m_Parts.Queued().size()));
    }
    // 12 and 11 years are level 0. 10 reaches level 1 and queues the first dialog, 9 and 5 add
    // nothing, 1 reaches level 2 and queues the second, and 0.5 stays there.
    EXPECT_EQ(queued, (Strings{"0", "0", "1", "1", "1", "2", "2"}));
    EXPECT_EQ(m_Parts.Queued(), (Strings{"LifeTimeAlert:0", "LifeTimeAlert:0"}));

    // Level 2 has been announced already, so a resumed session stays quiet. The restarted one
    // below forgets that, and the unchanged level queues a third dialog.
    m_Component.OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 2u);
    m_Component.OnResumeSession(ProjectUtils::SessionStatus::SessionRestarted);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_EQ(m_Parts.Queued().size(), 3u);

    // A new life starts from the quiet level, and so does a load.
    m_Component.Restart(SaveSystem::RestartSettings{});
    m_Component.NextDay(m_Parts.Calendar);
    // Load takes nothing from the container, so an empty object will do.
    const SaveSystem::Json save = SaveSystem::Json::object();
    m_Component.Load(SaveSystem::JsonReadValueContainer(save));
    m_Component.NextDay(m_Parts.Calendar);
    // The restart and the load each allow one more dialog at the unchanged level: 3 + 1 + 1 = 5.
    EXPECT_EQ(m_Parts.Queued().size(), 5u);
}

TEST_F(LifeTimeAlertTest, InHardModeNothingIsQueued) {
    m_Parts.Level->Level = IAlertLevel::Silent;
    // The restart clears the remembered level, so only the silent level can keep half a year left
    // from queuing.
    m_Component.Restart(SaveSystem::RestartSettings{});
    SetYearsLeft(0.5);
    m_Component.NextDay(m_Parts.Calendar);
    EXPECT_TRUE(m_Parts.Queued().empty());
}

TEST_F(LifeTimeAlertTest, TheTicketsPriceGrowsWithAge) {
    const LifeTimeTicketsCostSettings settings = LifeTimeAlertInstaller::CostSettings;
    LifeTimeTicketsCostComponent cost(m_LifeTime, settings);
    EXPECT_EQ(cost.Locations(),
              (std::vector<Ads::RewardedVideoLocation>{Ads::RewardedVideoLocation::LifeTimeAlert,
                                                       Ads::RewardedVideoLocation::LifeTimeStore}));
    struct Case {
        std::uint32_t Age;
        std::uint32_t Tickets;
    };
    // The pairs sit on both sides of each step: 49 pays the base of 2, 50 pays 2 + 1 = 3, 69 still
    // pays 4, and 100 pays 2 + 1 + 50 / 10 = 8.
    for (const Case& c : {Case{17, 2}, Case{49, 2}, Case{50, 3}, Case{59, 3}, Case{60, 4}, Case{69, 4},
                          Case{70, 5}, Case{100, 8}}) {
        EXPECT_EQ(settings.GetCost(c.Age), c.Tickets) << c.Age;
        m_LifeTime->Set(c.Age, 100);
        // The price follows the current age whatever item is named, so an arbitrary name is
        // passed.
        EXPECT_EQ(cost.GetRequiredTicketsCount({Ads::RewardedVideoLocation::LifeTimeStore, "Anything"}),
                  c.Tickets);
    }
}

TEST_F(LifeTimeAlertTest, TheBoosterAddsThreeMonthsAndRefreshesTheScreens) {
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver observer;
    dispatcher->AddObserver(&observer, 0);
    auto booster =
        std::make_shared<LifeTimeBooster>(dispatcher, m_LifeTime, LifeTimeAlertInstaller::BoosterValue);
    // The value passes through 10.5 + 3 = 13.5 after the direct call and 16.5 after the video,
    // with one update sent out each time.
    m_LifeTime->Set(60, 10.5);
    booster->Activate();
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 13.5);
    EXPECT_EQ(observer.Count, 1);

    // The video of the alert, watched or paid in tickets, activates it too.
    LifeTimeBoosterRewardedVideoRewardActivator activator(booster);
    EXPECT_EQ(activator.Locations(),
              (std::vector<Ads::RewardedVideoLocation>{Ads::RewardedVideoLocation::LifeTimeAlert}));
    activator.Activate(Ads::RewardedVideoLocation::LifeTimeAlert, "", true);
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 16.5);
    EXPECT_EQ(observer.Count, 2);
    // The dispatcher was given a bare pointer to a local object, so it is taken out before that
    // object is destroyed.
    dispatcher->RemoveObserver(&observer);
}

// Adds an active scene for the views and the translations they format. The life time, the alert
// and the boosters come from the base fixture.
class LifeTimeAlertScreensTest : public LifeTimeAlertTest {
protected:
    LifeTimeAlertScreensTest() {
        m_Engine.GetScenes().Register("Main", [](engine::Scene&) {});
        m_Engine.GetScenes().Load("Main");
        m_Table->Set("GUI/Few", "Few years. Stay above {0}%.");
        m_Table->Set("GUI/Last", "Last year. Stay above {0}%.");
        m_Table->Set("GUI/DurationMonths", "{0: month, months}");
        ProjectConfig::FormattersInstaller::CreateFormatters(*m_Context, m_Localization);
    }

    // Puts each component on an object of its own, so two of the same type can be compared in one
    // test.
    template <class T>
    T* Add() {
        return m_Engine.GetScenes().GetActiveScene().CreateObject("View")->AddComponent<T>();
    }

    engine::Engine m_Engine;
    std::shared_ptr<TextUtils::FormatContext> m_Context =
        std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en"));
    std::shared_ptr<LocalizationUtils::TranslationTable> m_Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    std::shared_ptr<LocalizationUtils::Localization> m_Localization =
        std::make_shared<LocalizationUtils::Localization>(m_Context, m_Table);
    // The critical value of 0.8 appears as 80 in the texts. No dynamics or boosters are needed for
    // that.
    std::shared_ptr<GameCore::WelfareDynamic> m_Dynamic = std::make_shared<GameCore::WelfareDynamic>(
        std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{},
        std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
};

TEST_F(LifeTimeAlertScreensTest, TheTextIsTheMessageOfTheCurrentLevel) {
    auto* formatter = Add<LifeTimeAlertFormatterBehaviour>();
    formatter->Init(m_Dynamic, m_Alert, m_Localization);
    // Level 2 has two entries with different texts, and only the first of them may be shown.
    formatter->m_Messages = {{{"GUI/Few"}, 1}, {{"GUI/Last"}, 2}, {{"GUI/Few"}, 2}};
    Strings shown;
    formatter->m_OnTextChanged.AddListener([&](const std::string& text) { shown.push_back(text); });
    EXPECT_EQ(formatter->GetText(), "") << "level 0 has no message";
    SetYearsLeft(4);
    // Needed because the formatter reads the stored level and would otherwise still find 0.
    m_Alert->Update();
    EXPECT_EQ(formatter->GetText(), "Few years. Stay above 80%.");
    SetYearsLeft(1);
    m_Alert->Update();
    EXPECT_EQ(formatter->GetLevel(), 2u);
    // Start runs in this tick, after the level has reached 2, so a single text is announced. The
    // direct GetText calls before it sent nothing.
    m_Engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(shown, (Strings{"Last year. Stay above 80%."}));

    auto* alone = Add<LifeTimeAlertFormatterBehaviour>();
    // Without an alert the level is 0, which none of the copied messages has, so the absent
    // welfare source is not even asked.
    alone->Init(nullptr, nullptr, m_Localization);
    alone->m_Messages = formatter->m_Messages;
    EXPECT_EQ(alone->GetLevel(), 0u);
    EXPECT_EQ(alone->GetText(), "");
}

TEST_F(LifeTimeAlertScreensTest, TheBoosterViewsWorkOnlyWithABooster) {
    auto booster = std::make_shared<LifeTimeBooster>(std::make_shared<ProjectUtils::UpdateDispatcher>(),
                                                     m_LifeTime, LifeTimeAlertInstaller::BoosterValue);
    auto* value = Add<LifeTimeBoosterFormatterBehaviour>();
    value->Init(booster, m_Localization);
    EXPECT_EQ(value->GetText(), "3 months");
    auto* none = Add<LifeTimeBoosterFormatterBehaviour>();
    // A missing booster counts as 0 months and still gives a text, not an empty string.
    none->Init(nullptr, m_Localization);
    EXPECT_EQ(none->GetText(), "0 months");

    m_LifeTime->Set(60, 12.0);
    auto* button = Add<LifeTimeBoosterBehaviour>();
    button->Init(booster);
    // Takes the life energy from 12 to 12 + 3 = 15. The second button has no booster, so pressing
    // it leaves the 15 alone.
    button->Activate();
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 15.0);
    auto* idle = Add<LifeTimeBoosterBehaviour>();
    idle->Init(nullptr);
    idle->Activate();
    EXPECT_DOUBLE_EQ(m_LifeTime->GetLifeEnergy(), 15.0);
}

}  // namespace
}  // namespace GameView
