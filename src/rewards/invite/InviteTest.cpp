/*
 * Google Test cases run the invitation code against in-memory doubles for tickets, handlers,
 * reporters, web transport, share sheet and load indicator. Letters enter through
 * InviteLettersHandler, new friends land in InvitesManager, the dispatcher passes the news to the
 * handlers, and ConsumeRewardUserAction pays the friends not yet rewarded. Other cases cover the
 * saved JSON, the retry of the referrer notification, the share flow and the range texts. The
 * doubles record calls or hold back answers, so a test decides when a reply arrives and then
 * compares the whole record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/save/ValueContainers.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/invite/ConsumeRewardUserAction.h"
#include "rewards/invite/InviteDialogBehaviour.h"
#include "rewards/invite/InviteInstaller.h"
#include "rewards/invite/InviteLettersHandler.h"
#include "rewards/invite/InviteUserAction.h"
#include "rewards/invite/ReferrerHandler.h"
#include "rewards/invite/SaveHandler.h"
#include "rewards/invite/StatisticsInviteHandlers.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/TicketsReward.h"
#include "util/web/testing/FakeWebTransport.h"

namespace InviteSystem {
namespace {

using Json = SaveSystem::Json;

// Gives 0 when the cast yields no TicketsReward, so a wrong reward type shows as a wrong number in
// the failing expectation.
std::uint32_t Tickets(const RewardSystem::RewardPtr& reward) {
    if (auto tickets = RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)) {
        return tickets->Count();
    }
    return 0;
}

TEST(InviteRewardsTest, EachFriendEarnsTheTicketsOfItsMilestone) {
    const RewardInfo info(InviteInstaller::Rewards());
    EXPECT_EQ(info.MilestonesCount(), 5);
    // No milestone starts at 0 or below, so the index is -1, and EvaluateReward hands that to
    // GetReward, which turns it into a null reward.
    EXPECT_EQ(info.GetMilestoneIndex(0), -1);
    EXPECT_EQ(info.EvaluateReward(0), nullptr);
    // Pairs of friend number and tickets at both ends of the ranges: friend 5 still belongs to the
    // milestone starting at 1, friend 6 opens the next one. 500 shows that the last milestone has
    // no upper end.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {1, 5}, {5, 5}, {6, 10}, {10, 10}, {11, 20}, {20, 20}, {21, 30}, {30, 30}, {31, 50}, {500, 50}};
    for (const auto& [friendNumber, tickets] : cases) {
        EXPECT_EQ(Tickets(info.EvaluateReward(friendNumber)), tickets) << friendNumber;
    }
    // Index 4 is the last of the five milestones. Index 5 is past the end and gives 0, which
    // cannot be mistaken for a start, as the constructor asserts starts of at least 1.
    EXPECT_EQ(info.GetInvitesCount(4), 31u);
    EXPECT_EQ(info.GetInvitesCount(5), 0u);
    EXPECT_EQ(info.GetReward(-1), nullptr);
}

// Stands in for the real payout of tickets and keeps one entry per grant, so a test sees how a
// total was split and not just its sum.
class RecordingTickets final : public RewardSystem::IRewardConsumer {
public:
    std::vector<std::string_view> GetRewardTypes() const override {
        return {RewardSystem::TicketsReward::KindTag};
    }
    void Consume(const RewardSystem::IReward& reward) override {
        // The cast result is dereferenced at once, which relies on rewards of the type named in
        // GetRewardTypes being the ones routed here.
        Granted.push_back(RewardSystem::RewardAs<RewardSystem::TicketsReward>(reward)->Count());
    }
    std::vector<std::uint32_t> Granted;
};

// Writes the three callbacks into one list as text, so a single comparison checks which came, in
// what order and with which id.
class RecordingInviteHandler final : public IInviteHandler {
public:
    void OnInvitationSent() override { Events.push_back("sent"); }
    void OnInvitationAccepted(const std::string& userID) override { Events.push_back("accepted " + userID); }
    void OnInvited(const std::string& senderID) override { Events.push_back("invited " + senderID); }
    std::vector<std::string> Events;
};

// The invitation objects wired together around one InvitesManager. Members are initialised in the
// order they are declared, so Invites, Info, Tickets, Handler and Dispatcher must stay above
// Consume and Letters, which take them in their initialisers.
struct InviteWorld {
    std::shared_ptr<InvitesManager> Invites = std::make_shared<InvitesManager>();
    std::shared_ptr<RewardInfo> Info = std::make_shared<RewardInfo>(InviteInstaller::Rewards());
    std::shared_ptr<RecordingTickets> Tickets = std::make_shared<RecordingTickets>();
    std::shared_ptr<RecordingInviteHandler> Handler = std::make_shared<RecordingInviteHandler>();
    // The dispatcher receives a function that builds the handler list, not the list itself. The
    // function captures this, so the world must stay at its address while the dispatcher is in
    // use; a copied world would share a dispatcher still pointing at the first one.
    std::shared_ptr<InviteDispatcher> Dispatcher = std::make_shared<InviteDispatcher>(
        [this] { return std::vector<std::shared_ptr<IInviteHandler>>{Handler}; });
    ConsumeRewardUserAction Consume{Invites, Info,
                                    std::make_shared<RewardSystem::RewardConsumer>(
                                        std::vector<std::shared_ptr<RewardSystem::IRewardConsumer>>{Tickets}),
                                    nullptr};
    InviteLettersHandler Letters{Invites, Dispatcher, "device-1"};

    // Delivers a letter as if the given sender had answered an invitation. The default title is
    // the one that counts; another title lets a test send an unrelated letter.
    void Reply(const std::string& sender, const std::string& title = "InvitationReply") {
        SupportSystem::Letter letter;
        letter.Title = title;
        letter.Sender = sender;
        Letters.OnLetter(letter);
    }
};

// Follows eight friends through three payouts, to show that the reward depends on a friend's
// overall number and not on the place within one batch.
TEST(InviteRewardsTest, PendingFriendsAreRewardedTogether) {
    InviteWorld world;
    EXPECT_FALSE(world.Invites->HasReward());
    EXPECT_EQ(world.Consume.GetTotalTickets(), 0u);
    for (const char* id : {"a", "b", "c"}) {
        world.Reply(id);
    }
    // Three friends are waiting, so the total is a bundle with one reward for each of them: 5 + 5
    // + 5 = 15 tickets.
    auto bundle = RewardSystem::RewardAs<RewardSystem::BundleReward>(world.Consume.GetTotalReward());
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->Count(), 3u);
    EXPECT_EQ(world.Consume.GetTotalTickets(), 15u);
    // The fourth friend arrives after the total was read, so the payout has to work out the
    // pending friends afresh; a total remembered from above would grant three rewards instead of
    // four.
    world.Reply("d");
    world.Consume.Consume();
    EXPECT_EQ(world.Tickets->Granted, (std::vector<std::uint32_t>{5, 5, 5, 5}));
    EXPECT_FALSE(world.Invites->HasReward());

    // These are friends 5, 6 and 7. The first still earns 5, the other two have passed the start
    // at 6 and earn 10 each.
    for (const char* id : {"e", "f", "g"}) {
        world.Reply(id);
    }
    EXPECT_EQ(world.Consume.GetTotalTickets(), 25u) << "5 + 10 + 10 after four rewarded";
    world.Consume.Consume();
    // Friend 8 waits alone, so the total is expected as a plain TicketsReward and not as a bundle
    // of one.
    world.Reply("h");
    EXPECT_EQ(RewardSystem::RewardAs<RewardSystem::TicketsReward>(world.Consume.GetTotalReward())->Count(),
              10u)
        << "a single friend is one tickets reward";
}

// One letter counts and four are turned away, each for a different reason: a repeated sender, this
// device's own id, an empty sender and a foreign title.
TEST(InviteLettersTest, OnlyNewSendersOfInvitationRepliesCount) {
    InviteWorld world;
    world.Reply("friend");
    world.Reply("friend");
    world.Reply("device-1");
    world.Reply("");
    world.Reply("other", "Hello");
    EXPECT_EQ(world.Invites->InvitesCount(), 1u);
    // The handlers hear of a friend just once as well; a repeated letter must not announce the
    // same friend again.
    EXPECT_EQ(world.Handler->Events, (std::vector<std::string>{"accepted friend"}));
}

// Both reports in one journal: the property, then the event, then the attribution event.
class Journal final : public Statistics::IReporter, public Statistics::IAppsFlyerReporter {
public:
    void LogEvent(std::string_view eventName, const Statistics::IReporter::Parameters& parameters) override {
        Lines.push_back("event " + std::string(eventName) + Print(parameters));
    }
    void SetUserProps(const Statistics::UserProps& properties) override {
        Lines.push_back("props" + Print(properties));
    }
    // This overload is told from the one above by its parameter type alone. Values are printed in
    // quotes, so the text "1" sent here differs in the journal from the number 1 sent there.
    void LogEvent(std::string_view eventName,
                  const Statistics::IAppsFlyerReporter::Parameters& parameters) override {
        std::string line = "attribution " + std::string(eventName);
        for (const auto& [key, value] : parameters) {
            line += " " + key + "=\"" + value + "\"";
        }
        Lines.push_back(line);
    }
    std::vector<std::string> Lines;

private:
    // Only unsigned counts are expected.
    static std::string Print(const Statistics::UserProps& values) {
        std::string line;
        for (const auto& [key, value] : values) {
            // A value held as another type, even a signed integer, prints as "?" and so fails the
            // comparison instead of passing as an equal number.
            const auto* count = std::get_if<std::uint32_t>(&value);
            line += " " + key + "=" + (count ? std::to_string(*count) : std::string("?"));
        }
        return line;
    }
};

TEST(InviteStatisticsTest, EachNewFriendReportsTheCountSoFar) {
    auto invites = std::make_shared<InvitesManager>();
    auto journal = std::make_shared<Journal>();
    // Both pointers share one journal through its two interfaces, so entries from either side fall
    // into a single list in the order of the calls.
    const std::shared_ptr<Statistics::IReporter> reporter = journal;
    const std::shared_ptr<Statistics::IAppsFlyerReporter> attributionReporter = journal;
    auto statistics = std::make_shared<StatisticsInviteHandler>(invites, reporter);
    auto attribution = std::make_shared<AppsFlyerStatisticsInviteHandler>(invites, attributionReporter);
    // The list order matters: statistics stands before attribution, and the expected lines have
    // the property and event ahead of the attribution event. The lambda captures by reference, so
    // both handlers must live as long as the dispatcher is used.
    auto dispatcher = std::make_shared<InviteDispatcher>([&] {
        return std::vector<std::shared_ptr<IInviteHandler>>{statistics, attribution};
    });
    InviteLettersHandler letters{invites, dispatcher, "device-1"};
    // The second "a" and the own device id add no friend and no report, so the counts run 1 for
    // "a" and then 2 for "b".
    for (const char* sender : {"a", "a", "device-1", "b"}) {
        SupportSystem::Letter letter;
        letter.Title = "InvitationReply";
        letter.Sender = sender;
        letters.OnLetter(letter);
    }
    // Both statistics handlers leave these two callbacks empty, so the journal must hold nothing
    // beyond the two accepted friends.
    dispatcher->OnInvitationSent();
    dispatcher->OnInvited("c");
    EXPECT_EQ(journal->Lines, (std::vector<std::string>{"props friends=1", "event Friendshiptree time=1",
                                                        "attribution invite_friend number=\"1\"",
                                                        "props friends=2", "event Friendshiptree time=2",
                                                        "attribution invite_friend number=\"2\""}));

    // With a null reporter the handlers must return without a call. There is nothing to compare;
    // getting through both calls is the check.
    StatisticsInviteHandler silent(invites, nullptr);
    AppsFlyerStatisticsInviteHandler silentAttribution(invites, nullptr);
    silent.OnInvitationAccepted("d");
    silentAttribution.OnInvitationAccepted("d");
}

TEST(InviteSaveTest, FriendsAndTheReferrerSurviveARestartAndANewLife) {
    auto invites = std::make_shared<InvitesManager>();
    auto referrer = std::make_shared<ReferrerInfo>();
    SaveHandler handler(invites, referrer);
    // "b" is reported ahead of "a" on purpose: the save has to keep the order of arrival, where
    // the sorted set of ids would give "a" first.
    invites->ReportInvite("b");
    invites->ReportInvite("a");
    // Marks the two friends so far as rewarded. "c" then comes as the third, so after loading 2 <
    // 3 and a reward is still waiting.
    invites->OnRewarded();
    invites->ReportInvite("c");
    referrer->Reset("ref", true);
    // A new life changes nothing here, so the save below must still hold the friends, the rewarded
    // count and the referrer.
    handler.Restart({});
    Json saved = Json::object();
    {
        SaveSystem::JsonWriteValueContainer writer(saved);
        handler.Save(writer);
    }
    // The text is compared as a whole, which pins key names, their order and value types; renaming
    // a field would show here.
    EXPECT_EQ(
        saved.dump(),
        R"({"Invitations":{"InvitedUsersIDs":["b","a","c"],"RewardedInvitesCount":2,"ReferrerID":"ref","ReferrerIsNotified":true}})");
    auto invites2 = std::make_shared<InvitesManager>();
    auto referrer2 = std::make_shared<ReferrerInfo>();
    SaveHandler(invites2, referrer2).Load(SaveSystem::JsonReadValueContainer(saved));
    EXPECT_EQ(invites2->InvitesCount(), 3u);
    EXPECT_TRUE(invites2->HasReward());
    EXPECT_EQ(referrer2->GetReferrerStatus(), ReferrerStatus::ReferrerNotified);
    // Loading from an object without the key replaces the state instead of leaving the old one:
    // three friends and a notified referrer fall back to none.
    const Json none = Json::object();
    SaveHandler(invites2, referrer2).Load(SaveSystem::JsonReadValueContainer(none));
    EXPECT_EQ(invites2->InvitesCount(), 0u);
    EXPECT_EQ(referrer2->GetReferrerStatus(), ReferrerStatus::NoReferrer);
}

// Holds a handler whose player has an id but is not yet connected. m_Handler comes last because
// its initialiser uses Player, Referrer and m_Transport.
class ReferrerHandlerTest : public ::testing::Test {
protected:
    ReferrerHandlerTest() { Player->Reset(SupportSystem::PlayerState{"me", "", "", "None"}); }

    // Runs a new Start routine, as a session resume would; the work itself happens in the ticks
    // that follow.
    void Resume() { m_Engine.StartRoutine(m_Handler.Start()); }

    engine::Engine m_Engine;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> m_Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<SupportSystem::PlayerInfo> Player = std::make_shared<SupportSystem::PlayerInfo>();
    std::shared_ptr<ReferrerInfo> Referrer = std::make_shared<ReferrerInfo>();
    ReferrerHandler m_Handler{Player, "device-1", Referrer,
                              std::make_unique<SupportSystem::RequestSender>(
                                  m_Transport, SupportSystem::GameServerUrls::ForHost("game.example.com"))};
};

TEST_F(ReferrerHandlerTest, TheReferralIsRetriedAtEachResumeUntilItSucceeds) {
    Referrer->Reset("inviter", false);
    Resume();
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(m_Transport->Sent.empty()) << "waits for the connection";
    // Connecting sends nothing by itself. The routine is still parked in its wait and sees the
    // change on the next tick.
    Player->Connect(SupportSystem::PlayerState{"me", "p", "", "Unknown"});
    m_Engine.Tick(0.1f);
    ASSERT_EQ(m_Transport->Sent.size(), 1u);
    // The inviter goes out as player_id and this device as referral_id; swapping the two would
    // credit the wrong side.
    EXPECT_EQ(*m_Transport->Sent[0].Body, R"({"player_id":"inviter","referral_id":"device-1"})");
    EXPECT_EQ(Referrer->GetReferrerStatus(), ReferrerStatus::ReferrerNotificationInProgress);
    m_Transport->Reply(500, R"({"status":500,"error":"busy"})");
    EXPECT_EQ(Referrer->GetReferrerStatus(), ReferrerStatus::ReferrerNotificationFailed);
    EXPECT_EQ(Referrer->LastError, "busy");

    Resume();
    m_Engine.Tick(0.1f);
    ASSERT_EQ(m_Transport->Sent.size(), 2u);
    // A timeout has to bring an error text too, since the failed status shows only while LastError
    // is not empty.
    m_Transport->TimeOut();
    EXPECT_EQ(Referrer->GetReferrerStatus(), ReferrerStatus::ReferrerNotificationFailed);

    Resume();
    m_Engine.Tick(0.1f);
    ASSERT_EQ(m_Transport->Sent.size(), 3u);
    // The server's 200 reaches the handler as the client's 0.
    m_Transport->Reply(200, R"({"status":200})");
    EXPECT_EQ(Referrer->GetReferrerStatus(), ReferrerStatus::ReferrerNotified);
    EXPECT_TRUE(Referrer->LastError.empty());
    // The notified flag now stops the routine before it sends, so the count stays at three
    // requests.
    Resume();
    m_Engine.Tick(0.1f);
    EXPECT_EQ(m_Transport->Sent.size(), 3u);
}

TEST_F(ReferrerHandlerTest, ASelfReferrerIsDroppedWithoutARequest) {
    Player->Connect(SupportSystem::PlayerState{"me", "p", "", "Unknown"});
    // The referrer equals the player's own id, so the routine clears it before it comes to
    // notifying.
    Referrer->Reset("me", false);
    Resume();
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(m_Transport->Sent.empty());
    EXPECT_EQ(Referrer->GetReferrerStatus(), ReferrerStatus::NoReferrer);
    m_Handler.OnInvited("me");
    EXPECT_FALSE(Referrer->HasReferrer());
    // No tick is needed here: the player is connected and no request is running, so OnInvited
    // sends directly.
    m_Handler.OnInvited("friend");
    EXPECT_EQ(m_Transport->Sent.size(), 1u) << "notified at once when ready";
    // The first referrer stays. A later invitation is ignored even though the request for "friend"
    // has not been answered.
    m_Handler.OnInvited("second");
    EXPECT_EQ(Referrer->ReferrerID, "friend");
}

// Keeps the completions instead of answering, so a test can look at the waiting state and then
// play the user's choice. The shared link is expected to arrive here through ShareText.
class FakeShare final : public platform::IShareManager {
public:
    void ShareText(const std::string&, Completion completion) override {
        Pending.push_back(std::move(completion));
    }
    std::vector<Completion> Pending;
};

// Shown is a balance and not a total: 1 while the indicator is up, 0 once shown and hidden equally
// often, and -1 after one Hide too many.
class CountingIndicator final : public GameView::ILoadIndicator {
public:
    void Show(bool) override { ++Shown; }
    void Hide() override { --Shown; }
    int Shown = 0;
};

TEST(InviteUserActionTest, TheShareAnswerDecidesAndEveryEndHidesTheIndicator) {
    InviteWorld world;
    auto player = std::make_shared<SupportSystem::PlayerInfo>();
    player->Reset(SupportSystem::PlayerState{"me", "", "", "None"});
    auto share = std::make_shared<FakeShare>();
    auto indicator = std::make_shared<CountingIndicator>();
    auto link = std::make_shared<InviteGeneratorStub>("https://invite.example.com/me");
    InviteUserAction action(player, link, share, indicator, world.Dispatcher);

    std::vector<bool> results;
    action.Invite([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{false})) << "not connected";
    EXPECT_EQ(indicator->Shown, 0);

    player->Connect(SupportSystem::PlayerState{"me", "p", "", "Unknown"});
    action.Invite([&](bool r) { results.push_back(r); });
    ASSERT_EQ(share->Pending.size(), 1u);
    EXPECT_EQ(indicator->Shown, 1);
    // The second call is refused through its own completion at once, while the first keeps waiting
    // and the indicator stays up.
    action.Invite([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results, (std::vector<bool>{false, false})) << "a second one while the first waits";
    share->Pending[0](false);
    EXPECT_EQ(results, (std::vector<bool>{false, false, false})) << "a refused share is no invitation";
    EXPECT_EQ(indicator->Shown, 0);
    EXPECT_TRUE(world.Handler->Events.empty());

    // The refusal has freed the action, so a new share may start; its completion is the second one
    // held, at index 1.
    action.Invite([&](bool r) { results.push_back(r); });
    share->Pending[1](true);
    EXPECT_EQ(results.back(), true);
    EXPECT_EQ(world.Handler->Events, (std::vector<std::string>{"sent"}));

    InviteUserAction stub(player, std::make_shared<InviteGeneratorStub>(), share, indicator,
                          world.Dispatcher);
    // This generator has no link to give, so the action ends before the share manager is asked and
    // the two earlier completions remain the whole list.
    stub.Invite([&](bool r) { results.push_back(r); });
    EXPECT_EQ(results.back(), false) << "no link, no share";
    EXPECT_EQ(share->Pending.size(), 2u);
    EXPECT_EQ(indicator->Shown, 0);
}

// Equal ends collapse into one number, and the last argument turns the range into an open one that
// ignores the upper end.
TEST(InviteDialogTest, TheRowsShowTheRangesAndTheDoneOnes) {
    EXPECT_EQ(InviteRewardInfoBehaviour::RangeText(1, 5, false), "1-5");
    EXPECT_EQ(InviteRewardInfoBehaviour::RangeText(7, 7, false), "7");
    EXPECT_EQ(InviteRewardInfoBehaviour::RangeText(31, 31, true), "31-...");
}

}  // namespace
}  // namespace InviteSystem
