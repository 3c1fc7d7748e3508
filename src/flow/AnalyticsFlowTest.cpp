#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "analytics/game/StatisticsGameOverHandler.h"
#include "analytics/testing/StandInRecord.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "core/items/Inventory.h"
#include "core/loop/GameOverHandler.h"
#include "core/welfare/WelfareGroup.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/Log.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/PlayerDriver.h"
#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "online/region/RegionLoader.h"
#include "online/server/PlayerInfo.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"
#include "platform/analytics/AnalyticsRecord.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/testing/TickUntil.h"
#include "rewards/invite/InviteDispatcher.h"
#include "rewards/invite/InvitesManager.h"
#include "standin-server/StandinServer.h"
#include "ui/gameover/lastchance/GameOverTrigger.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;
using Json = nlohmann::ordered_json;

// The events of the features built so far, with their parameter keys in the order they are added
// (the wire format the services' dashboards share).
const std::map<std::string, std::vector<std::string>> Catalogue{
    {"character_created", {"character_number"}},
    {"character_game_over", {"reason", "age", "job"}},
    {"character_new_age", {"age"}},
    {"character_new_job", {"job"}},
    {"last_chance", {"status"}},
    {"rewarded_watched", {"location"}},
    {"tickets_use", {"location"}},
    {"tasks", {"id"}},
    {"tutor_step", {"step"}},
    {"slots", {}},
    {"x2_money", {"Result"}},
    {"x2_stars", {"Result"}},
    {"x2_tickets", {"Result"}},
    {"cards_stars", {"Result"}},
    {"cards_tickets", {"Result"}},
    {"rocket", {"part"}},
    {"WinGame", {}},
    {"spaceport", {}},
    {"purchase", {"value", "currency", "product_id"}},
    {"Friendshiptree", {"time"}},
    {"collectible_cars",
     {"\xD0\xA1"
      "ar",
      "Type"}},
    {"collectible_cars_sell",
     {"\xD0\xA1"
      "ar",
      "Type"}},
};

// The whole game against the stand-in geo server, with the analytics stand-ins writing into the
// game's data folder.
class AnalyticsFlowTest : public ::testing::Test {
protected:
    // Only the server is started here. Each test starts its own game through StartNewLife, as the
    // country has to be chosen first.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
    }
    // The order follows who uses whom: the player driver refers to the game, and the game talks to
    // the server.
    void TearDown() override {
        Player.reset();
        Game.reset();
        Server.Stop();
        engine::Log::SetConsoleEnabled(true);
    }

    // Starts the game and carries it to a new life with the lessons passed. An ASSERT that fails
    // in here returns from this helper only, and the test goes on.
    void StartNewLife(const std::string& country) {
        StartGame(country);
        // Start-up asks the geo server first, which may answer late on a busy machine.
        ASSERT_TRUE(platform::testing::TickUntil(
            Game->Engine(), [&] { return Game->SceneName() == "NewGameScene"; }, std::chrono::seconds(30)));
        ASSERT_TRUE(Player->StartNewLife("Kim"));
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
    }
    // The game over the folder, started.
    void StartGame(const std::string& country) {
        // The old game must be gone before the new one is built over the same folder. Without
        // these resets, make_unique would construct the second game while the first still existed.
        Player.reset();
        Game.reset();
        // Set before the game is built, because start-up asks for the country. The fault mechanism
        // is used here just to choose the answer.
        Server.SetFault(standin::StandinServer::GeoPath, {{"country", country}});
        // The device's region is US in each run, so in the test with DE the server's answer is
        // what turns the product analytics off. The key and token given here are the ones the
        // first test expects to find masked.
        Game = std::make_unique<HeadlessGame>(
            Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(RegionLoader::GeoServerHostSetting),
                 Server.Url("")},
                {platform::Settings::EnvironmentVariableFor(platform::DeviceInfo::RegionSetting), "US"},
                {platform::Settings::EnvironmentVariableFor("AmplitudeApiKey"),
                 "0123456789abcdef0123456789abcdef"},
                {platform::Settings::EnvironmentVariableFor("AdjustAppToken"), "abcdef123456"}});
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Game->Start();
    }
    void TakeFirstJob() {
        ASSERT_TRUE(Player->OpenLayer("Job"));
        ASSERT_TRUE(Player->TapTake("Job1.1"));
        Player->CloseLayer();
    }
    // Health runs out, its warning read and closed: the last chance's dialog, settled.
    void RunOutOfHealth() {
        // Health is left just above zero, so the game's own running uses it up and the usual
        // warnings and game over follow. Happiness at 40 is far from running out first. The wait
        // gives up after 4000 frames.
        auto welfare = Resolve<GameCore::WelfareGroup>();
        welfare->Health()->Set(0.01);
        welfare->Happiness()->Set(40.0);
        Game->TickUntilFoundPastWarnings(LastChanceDialog, 4000);
        Game->Tick(30);
    }
    // The offer given up and the give-up confirmed: its countdown runs.
    void GiveUp() {
        // Two dialogs on different layers are involved: the offer stands on the game-over layer,
        // its confirmation on the ordinary dialog layer.
        Game->Tap(std::string(LastChanceDialog) + "/ChoicePanel/GiveUpButton");
        Game->Tick(30);
        Game->Tap("Canvas/DialogLayer/PopUpLayer/GameOverConfirmationDialogPanel/YesButton");
        Game->Tick(30);
    }
    static constexpr std::string_view LastChanceDialog =
        "Canvas/GameOverLayer/PopUpLayer/GameOverDialogPanel";

    // Reads the record anew on each call, so a list taken earlier does not show later events. It
    // needs no running game, only the folder, and so also works after Quit.
    std::vector<Json> Lines() const {
        return Statistics::Testing::StandInRecord::Read(
            Folder.Path() / platform::AnalyticsRecord::FolderName / platform::AnalyticsRecord::FileName);
    }
    // The keys come in the order they were written, because Json is the ordered kind. The default
    // kind would sort them by name, and the order checks would mean nothing.
    static std::vector<std::string> Keys(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.items()) {
            keys.push_back(key);
        }
        return keys;
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }

    // Members are destroyed in reverse order, so the folder outlives the server, the game and the
    // player.
    platform::testing::TempFolder Folder;
    standin::StandinServer Server;
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
};

// Finds the first matching line at or after from. With no match it gives lines.size(), which
// callers use both ways: less than the size means found, equal means absent. An empty event
// matches whatever the event is, including calls that have none.
std::size_t IndexOf(const std::vector<Json>& lines, const std::string& service, const std::string& call,
                    const std::string& event, std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        // Each line must carry "service" and "call", as they are read directly; "event" may be
        // missing and then counts as empty.
        if (lines[i]["service"] == service && lines[i]["call"] == call &&
            (event.empty() || lines[i].value("event", "") == event)) {
            return i;
        }
    }
    return lines.size();
}

TEST_F(AnalyticsFlowTest, FromStartUpToAFirstJobEveryActiveServiceGetsTheEventsAfterTheProperties) {
    StartNewLife("US");
    TakeFirstJob();
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());

    // The services start once the region is known; keys and tokens are never written in clear.
    const std::size_t start = IndexOf(lines, "ProductAnalytics", "Start", "");
    ASSERT_LT(start, lines.size());
    // Masking leaves five stars and the last four characters.
    EXPECT_EQ(lines[start]["apiKey"], "*****cdef");
    EXPECT_EQ(lines[IndexOf(lines, "Attribution", "Start", "")]["appToken"], "*****3456");
    // The whole line is searched as text, so a key nested deep in some property would be found
    // too.
    for (const Json& line : lines) {
        EXPECT_EQ(line.dump().find("0123456789abcdef0123456789abcdef"), std::string::npos);
        EXPECT_EQ(line.dump().find("abcdef123456"), std::string::npos);
    }

    // The first event comes right after one user-properties report that opens with the
    // properties without a baseline.
    const std::size_t event = IndexOf(lines, "ProductAnalytics", "LogEvent", "");
    ASSERT_LT(event, lines.size());
    // Something has to stand before the first event, since the properties are reported ahead of
    // it.
    ASSERT_GT(event, 0u);
    EXPECT_EQ(lines[event]["event"], "character_created");
    const std::size_t propsAt = IndexOf(lines, "ProductAnalytics", "SetUserProperties", "");
    ASSERT_LT(propsAt, event);
    const Json& props = lines[propsAt];
    EXPECT_EQ(props["call"], "SetUserProperties");
    const std::vector<std::string> keys = Keys(props["properties"]);
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), "total_sessions");
    const auto userId = std::find(keys.begin(), keys.end(), "user_id");
    ASSERT_NE(userId, keys.end());
    // The neighbour is checked to exist before it is read on the next line.
    ASSERT_NE(userId + 1, keys.end());
    EXPECT_EQ(*(userId + 1), "language");
    // Between the properties and the event only the mobile analytics' own properties.
    for (std::size_t i = propsAt + 1; i < event; ++i) {
        EXPECT_EQ(lines[i]["call"], "SetUserProperty") << lines[i].dump();
    }
    EXPECT_LT(IndexOf(lines, "MobileAnalytics", "SetUserProperty", ""), event);
    EXPECT_LT(IndexOf(lines, "MobileAnalytics", "SetUserProperty", ""), lines.size());
    // "name" is read only when the call is SetUserProperty, so other lines need not have it.
    bool hasConvertedId = false;
    for (const Json& line : lines) {
        hasConvertedId = hasConvertedId || (line["call"] == "SetUserProperty" && line["name"] == "UserId");
    }
    EXPECT_TRUE(hasConvertedId);

    // Each active service in the routing's order: product analytics, mobile analytics, social.
    for (const std::string name : {"character_created", "character_new_job"}) {
        SCOPED_TRACE(name);
        const std::size_t product = IndexOf(lines, "ProductAnalytics", "LogEvent", name);
        const std::size_t mobile = IndexOf(lines, "MobileAnalytics", "LogEvent", name);
        const std::size_t social = IndexOf(lines, "SocialAppEvents", "LogAppEvent", name);
        // The bound on the last service is enough for the other two: a missing product or mobile
        // event would give lines.size() and fail the comparisons below.
        ASSERT_LT(social, lines.size());
        EXPECT_LT(product, mobile);
        EXPECT_LT(mobile, social);
    }
    // Compared as a whole object, so an extra property would fail as well.
    EXPECT_EQ(lines[IndexOf(lines, "ProductAnalytics", "LogEvent", "character_new_job")]["properties"],
              (Json{{"job", "Job1.1"}}));
    // No feature's event reaches the attribution service through the routing.
    EXPECT_EQ(IndexOf(lines, "Attribution", "TrackEvent", ""), lines.size());
}

TEST_F(AnalyticsFlowTest, OutsideTheUnitedStatesTheProductAnalyticsNeverActs) {
    StartNewLife("DE");
    TakeFirstJob();
    const auto lines = Lines();
    // Shows first that events were reported at all; otherwise an empty record would pass the loop
    // below.
    EXPECT_LT(IndexOf(lines, "MobileAnalytics", "LogEvent", "character_new_job"), lines.size());
    for (const Json& line : lines) {
        EXPECT_NE(line["service"], "ProductAnalytics") << line.dump();
    }
}

// Creation, a job, a year and the game over, each event with the names and keys of the catalogue;
// attribution events (as quitting a job) reach no service.
TEST_F(AnalyticsFlowTest, ALifesEventsCarryTheCataloguesNamesAndKeys) {
    StartNewLife("US");
    TakeFirstJob();
    // 366 covers a whole year, so an event for the new age has to come.
    Player->Play(366.0, 1.0f, nullptr);
    // Health runs out and the last chance is given up.
    RunOutOfHealth();
    GiveUp();
    // The offer is lost when its ten seconds on the device's clock have run out, which in the
    // headless game stands still until moved.
    Game->RealClock->Advance(11.0);
    // The clock has been moved past the countdown, but frames must still run for the game to
    // notice it and change scenes.
    ASSERT_TRUE(Game->TickUntilScene("GameOverScene", 200)) << Game->SceneName();
    Game->Tick(30);

    const auto lines = Lines();
    std::vector<std::string> names;

    for (const Json& line : lines) {
        if (line["service"] != "ProductAnalytics" || line["call"] != "LogEvent") {
            continue;
        }
        const std::string name = line["event"];
        names.push_back(name);
        SCOPED_TRACE(name);
        // An event the catalogue does not list fails at once.
        const auto listed = Catalogue.find(name);
        ASSERT_NE(listed, Catalogue.end()) << "not in the catalogue";
        // Null properties count as no keys, which matches the catalogue's entries with an empty
        // list. Otherwise both the keys and their order must agree.
        EXPECT_EQ(line["properties"].is_null() ? std::vector<std::string>{} : Keys(line["properties"]),
                  listed->second);
    }
    // The loop above accepts whichever events came, even none. This list makes sure that the ones
    // this life must cause are among them.
    for (const std::string expected : {"character_created", "character_new_job", "character_new_age",
                                       "character_game_over", "last_chance"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    }
    const std::size_t over = IndexOf(lines, "ProductAnalytics", "LogEvent", "character_game_over");
    ASSERT_LT(over, lines.size());
    EXPECT_EQ(lines[over]["properties"]["reason"], "Health");
    const std::size_t passed = IndexOf(lines, "ProductAnalytics", "LogEvent", "last_chance");
    ASSERT_LT(passed, lines.size());
    EXPECT_EQ(lines[passed]["properties"], (Json{{"status", "pass"}}));
    // The search starts one line past the first report, so a second one would be found and fail
    // the check.
    EXPECT_EQ(IndexOf(lines, "ProductAnalytics", "LogEvent", "last_chance", passed + 1), lines.size())
        << "once";
    EXPECT_EQ(IndexOf(lines, "Attribution", "TrackEvent", ""), lines.size());
}

// The app left during the countdown: the next start reports the offer lost, once the services
// are up.
TEST_F(AnalyticsFlowTest, TheLastChanceLeftDuringItsCountdownIsReportedPassedAtTheNextStart) {
    StartNewLife("US");
    RunOutOfHealth();
    GiveUp();
    Game->Quit();
    // Leaving during the countdown must not report anything by itself; the next start does that.
    EXPECT_EQ(IndexOf(Lines(), "ProductAnalytics", "LogEvent", "last_chance"), Lines().size());

    // The second run adds to the same record. Searching from this count on looks only at its
    // lines.
    const std::size_t before = Lines().size();
    StartGame("US");
    // The record is read again after each step until the report appears. The wait is bounded by
    // real time, as the geo server has to answer before the services start.
    ASSERT_TRUE(platform::testing::TickUntil(
        Game->Engine(),
        [&] {
            return IndexOf(Lines(), "ProductAnalytics", "LogEvent", "last_chance", before) < Lines().size();
        },
        std::chrono::seconds(30)));
    const auto lines = Lines();
    const std::size_t passed = IndexOf(lines, "ProductAnalytics", "LogEvent", "last_chance", before);
    EXPECT_EQ(lines[passed]["properties"], (Json{{"status", "pass"}}));
}

// The last chance's video, paid with a ticket in its choice, brings the character back.
TEST_F(AnalyticsFlowTest, TheLastChancesVideoPaidWithATicketBringsTheCharacterBack) {
    StartNewLife("US");
    TakeFirstJob();
    // Exactly one ticket, so a balance of zero afterwards shows that it was spent.
    Resolve<Tickets::TicketsBalance>()->Set(1);
    RunOutOfHealth();
    const std::string dialog(LastChanceDialog);
    ASSERT_NE(Game->Find(dialog + "/ChoicePanel/RewardedVideoButton"), nullptr);
    ASSERT_TRUE(Game->Find(dialog + "/ChoicePanel/RewardedVideoButton")->IsActiveInHierarchy());
    Game->Tap(dialog + "/ChoicePanel/RewardedVideoButton");
    Game->Tick(30);
    const std::string choice = "Canvas/DialogLayer/PopUpLayer/RewardedVideoDialogPanel";
    ASSERT_NE(Game->Find(choice), nullptr);
    // Pays with the ticket in place of watching, so no ad has to run before the reward.
    Game->Tap(choice + "/TicketsButton");
    Game->Tick(60);
    EXPECT_EQ(Resolve<Tickets::TicketsBalance>()->Value(), 0u);
    EXPECT_EQ(Game->Find(choice), nullptr);
    EXPECT_EQ(Game->Find(dialog), nullptr) << "the character lives on";
    // 0.01 is the value RunOutOfHealth set, so anything above it was given back by the last
    // chance.
    EXPECT_GT(Resolve<GameCore::WelfareGroup>()->Health()->Value(), 0.01);
    EXPECT_LT(IndexOf(Lines(), "ProductAnalytics", "LogEvent", "tickets_use"), Lines().size());
}

TEST_F(AnalyticsFlowTest, ACarCollectedInTheGameReachesTheServicesWithItsName) {
    StartNewLife("US");
    // Collected through the activator directly, without a purchase on screen. The source given is
    // Tickets, while the reported "Type" reads "default".
    Resolve<GameCollection::CarsCollectionActivator>()->Collect("CarsCollection1",
                                                                GameCollection::Source::Tickets);
    const auto lines = Lines();
    const std::size_t car = IndexOf(lines, "ProductAnalytics", "LogEvent", "collectible_cars");
    ASSERT_LT(car, lines.size());
    // Compared as text, so the order of the two keys counts as well. The first key starts with two
    // bytes outside ASCII, and the literal is split after them because the "a" that follows would
    // be read as part of the hex escape.
    EXPECT_EQ(lines[car]["properties"].dump(),
              "{\"\xD0\xA1"
              "ar\":\"CarsCollection1\",\"Type\":\"default\"}");
    EXPECT_LT(IndexOf(lines, "MobileAnalytics", "LogEvent", "collectible_cars"), lines.size());
}

// The card games report how each two-cards game for stars or tickets ended and every guess-card round.
TEST_F(AnalyticsFlowTest, TheCardGamesReportTheirGamesAndRoundsWithTheirResult) {
    StartNewLife("US");
    const auto cards = Resolve<MiniGames::Cards::CardsEventsDispatcher>();
    // The results are handed straight to the dispatchers, so no card game has to be played and
    // each outcome is known.
    cards->OnGameFinished("TwoCardsStars", true);
    cards->OnGameFinished("TwoCardsTickets", false);
    cards->OnGameFinished("TwoCardsCoins", true);
    using namespace GuessCardMiniGame;
    const auto rounds = Resolve<GameDispatcher>();
    // The stake's currency picks the event: stars lead to "x2_stars" and coins to "x2_money". The
    // last value is whether the round was won, and it must arrive as "Result".
    rounds->OnPlay({{{CurrencyType::Stars, 2u, Amount(4u)}}, {}, Color::Red, true});
    rounds->OnPlay(
        {{{CurrencyType::Coins, ProjectUtils::BigNumber(10), std::nullopt}}, {}, Color::Red, false});
    const auto lines = Lines();
    const struct {
        const char* Event;
        const char* Properties;
    } expected[] = {{"cards_stars", R"({"Result":true})"},
                    {"cards_tickets", R"({"Result":false})"},
                    {"x2_stars", R"({"Result":true})"},
                    {"x2_money", R"({"Result":false})"}};
    // The order among the four events is not checked, only that each is there with exactly these
    // properties.
    for (const auto& event : expected) {
        const std::size_t at = IndexOf(lines, "ProductAnalytics", "LogEvent", event.Event);
        ASSERT_LT(at, lines.size()) << event.Event;
        EXPECT_EQ(lines[at]["properties"].dump(), event.Properties) << event.Event;
    }
}

// A friend counted sets the property "friends" before its event; "user_id" is the player's id.
TEST_F(AnalyticsFlowTest, AnAcceptedInvitationReportsTheFriendsCountAndThePlayersId) {
    StartNewLife("US");
    auto invites = Resolve<InviteSystem::InvitesManager>();
    // The invitation has to be known before it can be accepted below under the same id.
    ASSERT_TRUE(invites->ReportInvite("friend-1"));
    Resolve<InviteSystem::InviteDispatcher>()->OnInvitationAccepted("friend-1");
    const auto lines = Lines();
    const std::size_t event = IndexOf(lines, "ProductAnalytics", "LogEvent", "Friendshiptree");
    ASSERT_LT(event, lines.size());
    EXPECT_EQ(lines[event]["properties"], (Json{{"time", 1}}));
    // The size stands for "not found yet", the same convention as in IndexOf.
    std::size_t friends = lines.size();
    std::string userId;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i]["service"] != "ProductAnalytics" || lines[i]["call"] != "SetUserProperties") {
            continue;
        }
        const Json& props = lines[i]["properties"];
        // Only the first report with "friends" is kept, as the comparison with the event needs the
        // earliest one.
        if (props.contains("friends") && friends == lines.size()) {
            friends = i;
            EXPECT_EQ(props["friends"], 1);
        }
        if (props.contains("user_id")) {
            // Overwritten by each later report, so the last id sent is the one compared.
            userId = props["user_id"].get<std::string>();
        }
    }
    // This also fails when no report had "friends": the index would then still be the size, which
    // is above the event's.
    EXPECT_LT(friends, event);
    const std::string expected = Resolve<SupportSystem::PlayerInfo>()->UserID;
    // Without this, an id missing on both sides would pass as equal.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(userId, expected);
}

// The statistics' game-over report comes after the core's handler and before the dialog's trigger.
TEST_F(AnalyticsFlowTest, TheStatisticsGameOverHandlerStandsBetweenTheCoresAndTheTrigger) {
    StartNewLife("US");
    // type_index is used because it can be stored in a vector, copied and compared, which
    // type_info itself does not allow in full.
    std::vector<std::type_index> order;
    for (const auto& handler :
         Game->Game->GetContexts().Root().ResolveAll<GameCore::GameLoop::IGameOverHandler>()) {
        // Through the reference typeid gives the handler's real class, not the interface.
        const GameCore::GameLoop::IGameOverHandler& ref = *handler;
        order.emplace_back(typeid(ref));
    }
    // Gives a class's position in the list, or the list's size if it is absent.
    const auto at = [&order](std::type_index type) {
        return std::find(order.begin(), order.end(), type) - order.begin();
    };
    const auto statistics = at(typeid(Statistics::StatisticsGameOverHandler));
    ASSERT_LT(statistics, static_cast<std::ptrdiff_t>(order.size()));
    EXPECT_LT(at(typeid(GameCore::GameOverHandler)), statistics);
    EXPECT_LT(statistics, at(typeid(GameView::GameOverTrigger)));
    // Needed on its own: a missing trigger would sit at the list's size and still pass as coming
    // after the statistics. The core's handler needs no such check, since being below the
    // statistics' position already proves it is there.
    EXPECT_LT(at(typeid(GameView::GameOverTrigger)), static_cast<std::ptrdiff_t>(order.size()));
}

}  // namespace
}  // namespace ProjectUtils
