/*
 * Follows letters from their JSON to the claim, with GoogleTest. Letters go into a RewardHolder
 * made of the four real holders over a fake store, and what they left is read back through the
 * saved state. The mailbox tests run MailManager on an engine ticked by hand, with a fake web
 * transport that the test answers itself. The save tests go through SaveHandler, and the last test
 * claims through the dialog.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/save/ValueContainers.h"
#include "online/server/Letter.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/mail/CoinsRewardHolder.h"
#include "rewards/mail/LettersReader.h"
#include "rewards/mail/MailManager.h"
#include "rewards/mail/PurchasesRewardHolder.h"
#include "rewards/mail/RewardHolder.h"
#include "rewards/mail/SaveHandler.h"
#include "rewards/mail/StarsRewardHolder.h"
#include "rewards/mail/SupportRewardDialogBehaviour.h"
#include "rewards/mail/TicketsRewardHolder.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "util/web/testing/FakeWebTransport.h"

namespace SupportSystem {
namespace {

using Json = SaveSystem::Json;

// Builds tickets whose count is the length of the item name, so a test can work out the sum:
// "Pack" gives 4. The name "Missing" plays an item the catalogue lacks and gives null.
class FakeStore final : public RewardSystem::IStoreItemRewards {
public:
    RewardSystem::RewardPtr BuildItemReward(std::string_view itemName) const override {
        if (itemName == "Missing") {
            return nullptr;
        }
        return std::make_shared<RewardSystem::TicketsReward>(static_cast<std::uint32_t>(itemName.size()));
    }
};

// The order matters to the bundle test, which reads the merged rewards by index: coins, then
// stars, then tickets. Each call makes new holders, so no amounts carry over from one case to the
// next.
std::shared_ptr<RewardHolder> MakeHolder() {
    return std::make_shared<RewardHolder>(std::vector<std::shared_ptr<IRewardHolder>>{
        std::make_shared<CoinsRewardHolder>(), std::make_shared<StarsRewardHolder>(),
        std::make_shared<TicketsRewardHolder>(),
        std::make_shared<PurchasesRewardHolder>(std::make_shared<FakeStore>())});
}

Letter ReadLetter(const std::string& json) {
    return Letter::Read(nlohmann::json::parse(json));
}

// RewardHolder does not show its amounts one by one; saving into a fresh state lets the tests look
// at them without a claim.
SupportMailState Saved(const RewardHolder& holder) {
    SupportMailState state;
    holder.Save(state);
    return state;
}

TEST(MailRewardsTest, AmountsReadAsTheLettersMeanThem) {
    struct Case {
        std::string Name;
        std::string Letter;
        double Coins;
        std::uint32_t Stars;
        std::uint32_t Tickets;
        std::vector<std::string> Purchases;
    };
    // Worked sums: coins take 1000 + 250 + 1000.5 = 2250.5, as -5 is not above 0, "x" does not
    // read and null is dropped before the holder sees it. Stars refuse 1.5 and -1 and take 2.0 as
    // 2; tickets refuse 4294967296, one above the largest 32-bit count, and keep 7. In the store
    // case 0, -4 and "many" are raised to one copy each, while " 2 " gives D twice.
    const std::vector<Case> cases = {
        {"coins in every style",
         R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["1e3"," 250 ","-5","1,000.5","x",null]}]}})",
         2250.5,
         0,
         0,
         {}},
        {"counts are whole",
         R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Stars","m_count":["1.5","2.0","-1"]},{"m_key":"Tickets","m_count":["4294967296","7"]}]}})",
         0,
         2,
         7,
         {}},
        {"keys are exact",
         R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"coins","m_count":["5"]},{"m_key":"Stars"},{"m_count":["3"]}]}})",
         0,
         0,
         0,
         {}},
        {"store amounts",
         R"({"m_Items":[{"collection":"InApps","item_id":"A","amount":"0"},{"collection":"InApps","item_id":"B","amount":"-4"},{"collection":"InApps","item_id":"C","amount":"many"},{"collection":"InApps","item_id":"D","amount":" 2 "}]})",
         0,
         0,
         0,
         {"A", "B", "C", "D", "D"}},
        {"other collections",
         R"({"m_Items":[{"collection":"Cars","item_id":"A","amount":"1"},{"collection":"InApps","amount":"1"}]})",
         0,
         0,
         0,
         {}},
    };
    for (const Case& c : cases) {
        auto holder = MakeHolder();
        holder->OnLetter(ReadLetter(c.Letter));
        const SupportMailState state = Saved(*holder);
        EXPECT_DOUBLE_EQ(state.Coins.ToDouble(), c.Coins) << c.Name;
        EXPECT_EQ(state.Stars, c.Stars) << c.Name;
        EXPECT_EQ(state.Tickets, c.Tickets) << c.Name;
        EXPECT_EQ(state.Purchases.value_or(std::vector<std::string>{}), c.Purchases) << c.Name;
    }
    auto holder = MakeHolder();
    holder->OnLetter(ReadLetter(R"({"m_Items":[{"collection":"InApps","item_id":"X","amount":"25"}]})"));
    EXPECT_EQ(Saved(*holder).Purchases->size(), 10u) << "at most ten copies";
}

// Amounts of one kind add up across entries and letters: 1000 + 500 + 100 = 1600 coins. Three
// copies of "Pack" give 3 x 4 = 12 tickets from the fake store, and "Missing" adds nothing because
// its null reward is skipped.
TEST(MailRewardsTest, LettersAddUpAndTheMergedRewardFollowsTheHolders) {
    auto holder = MakeHolder();
    EXPECT_FALSE(holder->HasReward());
    holder->OnLetter(ReadLetter(
        R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["1000","500"]},{"m_key":"Stars","m_count":["2"]}]},
        "m_Items":[{"collection":"InApps","item_id":"Pack","amount":"3"},{"collection":"InApps","item_id":"Missing","amount":"1"}]})"));
    holder->OnLetter(
        ReadLetter(R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["100"]}]}})"));
    ASSERT_TRUE(holder->HasReward());
    auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(holder->GetReward());
    ASSERT_NE(bundle, nullptr);
    ASSERT_EQ(bundle->Count(), 3u) << "coins, stars, and the store item's tickets merged";
    EXPECT_DOUBLE_EQ(
        RewardSystem::RewardAs<RewardSystem::CoinsReward>(bundle->GetReward(0))->Value().ToDouble(), 1600);
    EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::StarsReward>(bundle->GetReward(1))->Count(), 2u);
    EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::TicketsReward>(bundle->GetReward(2))->Count(), 12u);
    // Building the merged reward left the amounts in place; it is Reset that empties the holders.
    holder->Reset();
    EXPECT_FALSE(holder->HasReward());
}

// Notes an id for each call and does not filter repeats, so the size of Ids is the number of
// letters handed over.
class RecordingHandler final : public ILettersHandler {
public:
    void OnLetter(const Letter& letter) override { Ids.push_back(letter.Id.value_or("")); }
    std::vector<std::string> Ids;
};

// Runs the manager's routine on an engine that moves when a test calls Frame, so the 300 second
// cooldown passes without real waiting. The player starts with a user id but not connected.
class MailManagerTest : public ::testing::Test {
protected:
    MailManagerTest() {
        Player->Reset(PlayerState{"u-1", "", "", "None"});
        m_Engine.StartRoutine(m_Manager.Start());
    }
    void Frame(float seconds = 1.0f / 60) { m_Engine.Tick(seconds); }

    engine::Engine m_Engine;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> m_Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<RecordingHandler> m_Handler = std::make_shared<RecordingHandler>();
    std::shared_ptr<LettersReader> Reader =
        std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{m_Handler});
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    // Declared last because members are built in order of declaration, and this one takes the
    // transport, the reader and the player in its constructor.
    MailManager m_Manager{
        std::make_unique<RequestSender>(m_Transport, GameServerUrls::ForHost("game.example.com")), Reader,
        Player};
};

// The same reply is given twice, with "a" and "c" still unseen in the second, as if the mark had
// been lost. The handler hears of them once, but the mark goes out both times, because the manager
// marks by View and the reader filters by id.
TEST_F(MailManagerTest, UnseenLettersAreHandledOnceAndMarkedSeenEveryTime) {
    Frame();
    EXPECT_TRUE(m_Transport->Sent.empty()) << "waits for the connection";
    Player->Connect(PlayerState{"u-1", "p-1", "", "Unknown"});
    Frame();
    ASSERT_EQ(m_Transport->Sent.size(), 1u);
    EXPECT_EQ(m_Transport->Sent[0].Url, "https://game.example.com/api/mail?player_id=u-1");
    const std::string reply =
        R"({"status":0,"data":{"m_Letters":[{"m_id":"a","m_View":0},{"m_id":"b","m_View":1},{"m_id":"c","m_View":0}]}})";
    m_Transport->Reply(200, reply);
    EXPECT_EQ(m_Handler->Ids, (std::vector<std::string>{"a", "c"}));
    ASSERT_EQ(m_Transport->Sent.size(), 2u);
    EXPECT_EQ(*m_Transport->Sent[1].Body, R"({"m_ids":["a","c"]})");
    // Answering the mark frees the sender, which the routine waits for before the next check.
    m_Transport->Reply(200, R"({"status":0})");

    Frame(299.0f);
    EXPECT_EQ(m_Transport->Sent.size(), 2u);
    // 299 + 1.5 = 300.5 seconds is past the cooldown; the extra frame gives the routine another
    // tick to get through its wait for a connected player and a free sender.
    Frame(1.5f);
    Frame();
    ASSERT_EQ(m_Transport->Sent.size(), 3u) << "the next check 300 s after the last was sent";
    m_Transport->Reply(200, reply);
    EXPECT_EQ(m_Handler->Ids.size(), 2u) << "a lost seen mark does not hand a letter over twice";
    ASSERT_EQ(m_Transport->Sent.size(), 4u);
    EXPECT_EQ(*m_Transport->Sent[3].Body, R"({"m_ids":["a","c"]})");
}

// Two replies bring no letters: data without a letter list, and a server error whose body is not
// JSON. Neither reaches the handler or sends a mark. The next check keeps to the usual cooldown:
// 150 s is too early, 150 + 151 = 301 s is enough.
TEST_F(MailManagerTest, AFailedCheckChangesNothingAndWaitsItsTurn) {
    Player->Connect(PlayerState{"u-1", "p-1", "", "Unknown"});
    Frame();
    m_Transport->Reply(200, R"({"status":0,"data":{}})");
    EXPECT_EQ(m_Transport->RunningCount(), 0u) << "no seen mark without letters";
    Frame(150.0f);
    EXPECT_EQ(m_Transport->Sent.size(), 1u);
    Frame(151.0f);
    Frame();
    ASSERT_EQ(m_Transport->Sent.size(), 2u);
    m_Transport->Reply(500, "<html></html>");
    EXPECT_TRUE(m_Handler->Ids.empty());
    EXPECT_EQ(m_Transport->RunningCount(), 0u);
}

// Takes one record through its whole life: rewards, read ids and identity first live through
// Restart, then go to JSON, then into a second set of objects.
TEST(MailSaveTest, RewardsReadIdsAndIdentitySurviveARestartAndANewLife) {
    auto reader = std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{});
    auto holder = MakeHolder();
    auto player = std::make_shared<PlayerInfo>();
    SaveHandler handler(reader, holder, player);
    const Json nothing = Json::object();
    SaveSystem::JsonReadValueContainer empty(nothing);
    handler.Load(empty);
    const std::string userId = player->UserID;
    EXPECT_EQ(userId.size(), 36u);
    reader->Add(ReadLetter(R"({"m_id":"l1"})"));
    holder->OnLetter(ReadLetter(
        R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["100"]},{"m_key":"Stars","m_count":["3"]}]},
        "m_Items":[{"collection":"InApps","item_id":"Pack","amount":"2"}]})"));
    handler.Restart({});

    Json saved = Json::object();
    {
        // The inner block ends the writer before the result is looked at. "Before" is written past
        // the writer to show that keys already there are kept.
        SaveSystem::JsonWriteValueContainer writer(saved);
        saved["Before"] = 1;
        handler.Save(writer);
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : saved.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Before", "MinSupportedVersion", "SupportMail"}));
    EXPECT_EQ(saved["MinSupportedVersion"], "1.7.6");
    // Compared as text, which fixes the order of the fields and the form of the numbers as well as
    // the values; "Pack" is listed once per copy.
    EXPECT_EQ(
        saved["SupportMail"].dump(),
        R"({"Coins":{"Value":100.0},"Stars":3,"Tickets":0,"Purchases":["Pack","Pack"],"ReadLettersIDs":["l1"],"UserID":")" +
            userId + R"(","PlayerID":"","ServiceID":"","AuthenticationStatus":"None"})");

    auto reader2 = std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{});
    auto holder2 = MakeHolder();
    auto player2 = std::make_shared<PlayerInfo>();
    SaveHandler(reader2, holder2, player2).Load(SaveSystem::JsonReadValueContainer(saved));
    EXPECT_EQ(player2->UserID, userId);
    EXPECT_EQ(reader2->GetAllReadLetters(), (std::vector<std::string>{"l1"}));
    EXPECT_EQ(Saved(*holder2).Stars, 3u);
    EXPECT_EQ(Saved(*holder2).Purchases->size(), 2u);
}

// Waiting coins are a finite amount above nothing, waiting stars and tickets whole counts: a
// record that says otherwise grants no coins, or is damaged so the older file loads.
TEST(MailSaveTest, WaitingRewardsLoadOnlyAsTheMailCouldHaveLeftThem) {
    // Infinity is put straight into the Json value, since JSON text has no number for it.
    const struct {
        Json Coins;
        double Held;
    } coins[] = {
        {250.0, 250}, {-5.0, 0}, {-1e308, 0}, {std::numeric_limits<double>::infinity(), 0}, {0.0, 0}};
    for (const auto& c : coins) {
        auto holder = MakeHolder();
        SaveHandler handler(std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{}),
                            holder, std::make_shared<PlayerInfo>());
        const Json save = {{"SupportMail", {{"Coins", {{"Value", c.Coins}}}, {"Stars", 2}}}};
        ASSERT_TRUE(handler.CanLoad(SaveSystem::JsonReadValueContainer(save)));
        handler.Load(SaveSystem::JsonReadValueContainer(save));
        EXPECT_EQ(Saved(*holder).Coins.ToDouble(), c.Held) << c.Coins.dump();
        EXPECT_EQ(Saved(*holder).Stars, 2u);
    }
    // A bool or a fraction is no whole count. CanLoad refuses such a record, while the bad coins
    // above let it load with 0.
    for (const Json& damaged :
         {Json{{"Stars", true}}, Json{{"Stars", 1.5}}, Json{{"Tickets", true}}, Json{{"Tickets", 2.5}}}) {
        SaveHandler handler(std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{}),
                            MakeHolder(), std::make_shared<PlayerInfo>());
        const Json save = {{"SupportMail", damaged}};
        EXPECT_FALSE(handler.CanLoad(SaveSystem::JsonReadValueContainer(save))) << damaged.dump();
    }
}

// The analytics id fills in when the mail record is absent: the first save gives u1, the second
// holds both ids and gives u2. The same handler loads twice, so the second load also has to
// replace what the first one set.
TEST(MailSaveTest, AnOlderSaveGivesItsAnalyticsId) {
    auto player = std::make_shared<PlayerInfo>();
    SaveHandler handler(std::make_shared<LettersReader>(std::vector<std::shared_ptr<ILettersHandler>>{}),
                        MakeHolder(), player);
    const Json old = Json::parse(R"({"Analytics":{"UniqueUserID":"u1"}})");
    handler.Load(SaveSystem::JsonReadValueContainer(old));
    EXPECT_EQ(player->UserID, "u1");
    const Json both = Json::parse(
        R"({"Analytics":{"UniqueUserID":"u1"},"SupportMail":{"UserID":"u2","AuthenticationStatus":"GuestUser"}})");
    handler.Load(SaveSystem::JsonReadValueContainer(both));
    EXPECT_EQ(player->UserID, "u2");
    EXPECT_TRUE(player->IsGuestUser);
}

// Turns each grant into a line of text, in the order it comes. The stars line includes the action,
// so the test can see the label; coins are cut to a whole number.
class RecordingConsumer final : public RewardSystem::IRewardConsumer {
public:
    std::vector<std::string_view> GetRewardTypes() const override {
        return {RewardSystem::CoinsReward::KindTag, RewardSystem::StarsReward::KindTag,
                RewardSystem::TicketsReward::KindTag};
    }
    void Consume(const RewardSystem::IReward& reward) override {
        if (auto* stars = RewardSystem::RewardAs<RewardSystem::StarsReward>(reward)) {
            Granted.push_back("stars " + std::to_string(stars->Count()) + " " + stars->Action());
        } else if (auto* coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(reward)) {
            Granted.push_back("coins " + std::to_string(static_cast<int>(coins->Value().ToDouble())));
        } else {
            Granted.push_back(std::string(reward.Kind()));
        }
    }
    std::vector<std::string> Granted;
};

TEST(SupportRewardClaimTest, OneClaimGrantsEverythingWaitingWithTheStarsLabelled) {
    engine::Engine engine;
    auto holder = MakeHolder();
    holder->OnLetter(ReadLetter(
        R"({"m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["100"]},{"m_key":"Stars","m_count":["3"]}]}})"));
    auto consumer = std::make_shared<RecordingConsumer>();
    auto rewardConsumer = std::make_shared<RewardSystem::RewardConsumer>(
        std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{consumer});
    engine.GetScenes().Register("A", [](engine::Scene&) {});
    engine.GetScenes().Load("A");
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Dialog");
    auto* dialog = object->AddComponent<SupportRewardDialogBehaviour>();
    dialog->Init(holder, rewardConsumer, nullptr, nullptr, nullptr);
    dialog->Activate();
    // Coins come before stars, as in MakeHolder. The word Support is not in the letter; it is put
    // on the stars on their way to the consumer.
    EXPECT_EQ(consumer->Granted, (std::vector<std::string>{"coins 100", "stars 3 Support"}));
    EXPECT_FALSE(holder->HasReward());
    dialog->Activate();
    EXPECT_EQ(consumer->Granted.size(), 2u) << "a second tap grants nothing";
}

}  // namespace
}  // namespace SupportSystem
