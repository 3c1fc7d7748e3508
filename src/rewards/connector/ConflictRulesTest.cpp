/*
 * Exercises the conflict rules with a local game, job orders and app version 1.9.3 supplied by the
 * fixture, which also plays the question dialog. Tests build a server record, resolve it and check
 * either the immediate result or the one that arrives after they call the stored Answer. The local
 * game starts with progress, job order 5 and 3600 seconds, and the records are chosen around those
 * values. The version comparison is also checked by itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "rewards/connector/ConflictRules.h"

namespace SupportSystem {
namespace {

// The local order of 5 lies between Job1.1 and Job3.1, so a record can be put behind, level with
// or ahead of the local game by its job alone.
int JobOrder(std::string_view job) {
    return job == "Job1.1" ? 1 : job == "Job2.1" ? 5 : job == "Job3.1" ? 9 : -1;
}

// The default service matches no sign-in used here, so keeping the local game against such a
// record does not reconnect a service.
ServerState Server(std::string userID, std::optional<SaveSystem::Json> save, std::string service = "None") {
    ServerState state;
    state.Player.UserID = std::move(userID);
    state.Player.AuthenticationStatus = std::move(service);
    state.SavedGame = std::move(save);
    return state;
}

// The keys must match those GameFacade::Load reads; a misspelt one would quietly give that
// record's defaults.
SaveSystem::Json Save(std::string gameID, int games, std::string bestJob, std::uint64_t seconds) {
    SaveSystem::Json save = SaveSystem::Json::object();
    save["GameInfo"] = {{"Status", 1}, {"GamesCount", games}, {"GameID", gameID}};
    save["BestJob"] = {{"BestJobInCurrentGame", bestJob}, {"BestJobInAllGames", bestJob}};
    save["TimeInGame"] = {{"TotalTimeInSeconds", seconds}};
    return save;
}

// The conflict rules in a container of their own, with the questions answered by the test.
class ConflictRulesTest : public ::testing::Test {
protected:
    ConflictRulesTest() {
        // Local is read through the fixture at each check, so a test may change it after
        // construction.
        Scanner = std::make_shared<ServerStateScanner>([this] { return Local; }, &JobOrder, "1.9.3");
        Resolver = std::make_shared<IssuesResolver>(
            Scanner,
            [this](std::string_view dialog, bool cancel, std::function<void(ConflictResolveResult)> answer) {
                // The name is copied because a string_view only borrows its text. Answer is kept
                // and not called, which leaves the resolver waiting until the test calls it.
                Asked = std::string(dialog);
                CancelShown = cancel;
                Answer = std::move(answer);
                return CanOpen;
            });
    }
    // What the resolver gave at once; an answer given later lands in Result.
    std::optional<ResolveResult> Resolve(const ServerState& state) {
        Resolver->Load(state);
        // Cleared so that the result of an earlier call in the same test cannot pass for this one.
        Result.reset();
        Resolver->Resolve([this](const ResolveResult& given) { Result = given; });
        return Result;
    }

    GameFacade Local{"me", "game-a", 1, 5, 3600};
    std::shared_ptr<ServerStateScanner> Scanner;
    std::shared_ptr<IssuesResolver> Resolver;
    std::string Asked;
    bool CancelShown = false;
    bool CanOpen = true;
    std::function<void(ConflictResolveResult)> Answer;
    std::optional<ResolveResult> Result;
};

TEST_F(ConflictRulesTest, ARemovedAccountStartsOverAsANewGuest) {
    // The save carries the removal mark and no game, so this also shows that a record without
    // progress can still be an issue.
    auto result = Resolve(Server("me", ServerStateScanner::MakeRemovedState()));
    ASSERT_TRUE(result);
    EXPECT_TRUE(std::holds_alternative<ReconnectPlayerResolveResult>(*result));
}

TEST_F(ConflictRulesTest, TwoGamesWithProgressAndOtherIdsAskThePlayer) {
    // The user is the same, so the differing game IDs alone make the conflict. No result yet means
    // the question is open.
    EXPECT_FALSE(Resolve(Server("me", Save("game-b", 1, "Job1.1", 10))));
    EXPECT_EQ(Asked, "ServerStateStateMismatch");
    EXPECT_FALSE(CancelShown) << "no sign-in in progress";
    Answer(ConflictResolveResult::UseServerState);
    ASSERT_TRUE(Result);
    EXPECT_TRUE(std::get<ConnectPlayerResolveResult>(*Result).LoadServerGame);

    // Adding a minimum version to the same conflict changes which dialog is asked for.
    SaveSystem::Json newer = Save("game-b", 1, "Job1.1", 10);
    newer["MinSupportedVersion"] = "1.10";
    EXPECT_FALSE(Resolve(Server("me", newer)));
    EXPECT_EQ(Asked, "ServerStateVersionMismatch") << "1.9.3 is below 1.10";
    Answer(ConflictResolveResult::Cancel);
    ASSERT_TRUE(Result);
    EXPECT_TRUE(std::holds_alternative<DoNothingResolveResult>(*Result));
}

TEST_F(ConflictRulesTest, ALocalGameWithoutProgressTakesTheServersAutomatically) {
    // With 0 local games there is no conflict to ask about, and progress is compared first, so the
    // server's job order of 1 against 5 does not matter.
    Local.GamesCount = 0;
    auto result = Resolve(Server("me", Save("game-b", 1, "Job1.1", 10)));
    ASSERT_TRUE(result);
    ASSERT_TRUE(std::holds_alternative<ConnectPlayerResolveResult>(*result));
    EXPECT_TRUE(std::get<ConnectPlayerResolveResult>(*result).LoadServerGame);
}

TEST_F(ConflictRulesTest, TheSameGameLongerInPlayIsNewerAndEqualIsNoIssue) {
    // The game and job are level, so 4200 seconds against 3600 decide.
    auto longer = Resolve(Server("me", Save("game-a", 1, "Job2.1", 3600 + 600)));
    ASSERT_TRUE(longer);
    EXPECT_TRUE(std::get<ConnectPlayerResolveResult>(*longer).LoadServerGame);
    // Loaded without Resolve, because Finish clears the scanner and HasIssues would then be false
    // whatever the record held.
    Resolver->Load(Server("me", Save("game-a", 1, "Job2.1", 3600)));
    EXPECT_FALSE(Resolver->HasIssues());
    auto equal = Resolve(Server("me", Save("game-a", 1, "Job2.1", 3600)));
    EXPECT_FALSE(std::get<ConnectPlayerResolveResult>(*equal).LoadServerGame);
    auto betterJob = Resolve(Server("me", Save("game-a", 1, "Job3.1", 10)));
    EXPECT_TRUE(std::get<ConnectPlayerResolveResult>(*betterJob).LoadServerGame) << "the job before the time";
}

TEST_F(ConflictRulesTest, ANewerRequiredVersionAloneIsNoIssue) {
    // Job order 1 against 5 keeps this record from being the newer one; otherwise the version
    // would lead to a question.
    SaveSystem::Json behind = Save("game-a", 1, "Job1.1", 10);
    behind["MinSupportedVersion"] = "2.0";
    auto result = Resolve(Server("me", behind));
    ASSERT_TRUE(result);
    EXPECT_FALSE(std::get<ConnectPlayerResolveResult>(*result).LoadServerGame);
    EXPECT_TRUE(Asked.empty());
}

TEST_F(ConflictRulesTest, KeepingTheLocalGameDuringASignInLinkedElsewhereReconnectsTheService) {
    Resolver->StartServiceConnection("google", "token-1");
    // The user differs, both games have progress and the record is linked to the service of the
    // sign-in, which together allow the reconnect.
    EXPECT_FALSE(Resolve(Server("other", Save("game-b", 2, "Job1.1", 10), "google")));
    EXPECT_TRUE(CancelShown) << "a sign-in may be cancelled";
    Answer(ConflictResolveResult::UseLocalState);
    ASSERT_TRUE(Result);
    ASSERT_TRUE(std::holds_alternative<ReconnectServiceResolveResult>(*Result));
    const auto& reconnect = std::get<ReconnectServiceResolveResult>(*Result);
    // The previous user comes from the record and the token from the sign-in; both outlast the
    // reset in Finish.
    EXPECT_EQ(reconnect.PrevUserID, "other");
    EXPECT_EQ(reconnect.ServiceName, "google");
    EXPECT_EQ(reconnect.AccessToken, "token-1");
}

TEST_F(ConflictRulesTest, KeepingTheLocalGameOtherwiseConnectsWithIt) {
    // No sign-in was started here, so the same answer gives a connection with the local game
    // instead.
    EXPECT_FALSE(Resolve(Server("other", Save("game-b", 2, "Job1.1", 10))));
    Answer(ConflictResolveResult::UseLocalState);
    ASSERT_TRUE(Result);
    EXPECT_FALSE(std::get<ConnectPlayerResolveResult>(*Result).LoadServerGame)
        << "the server record is linked to none";
}

TEST_F(ConflictRulesTest, AQuestionThatCannotOpenCountsAsACancel) {
    // The fixture still stores Answer but returns false, so Resolve finishes by itself.
    CanOpen = false;
    auto result = Resolve(Server("me", Save("game-b", 1, "Job1.1", 10)));
    ASSERT_TRUE(result);
    EXPECT_TRUE(std::holds_alternative<DoNothingResolveResult>(*result));
}

TEST_F(ConflictRulesTest, AServerRecordWithoutASaveIsAFreshGame) {
    // The record has 0 games against 1, so it compares lower and the local game stays without a
    // question.
    auto result = Resolve(Server("me", std::nullopt));
    ASSERT_TRUE(result);
    EXPECT_FALSE(std::get<ConnectPlayerResolveResult>(*result).LoadServerGame);
    // The cases cover a number above 9, a missing part that counts as 0, and a fourth part that
    // decides as 1 against the padded 0.
    const std::vector<std::tuple<std::string, std::string, int>> versions{
        {"1.9.3", "1.10", -1}, {"2.0", "2.0.0", 0}, {"2.0.13.1", "2.0.13", 1}};
    for (const auto& [left, right, order] : versions) {
        EXPECT_EQ(ServerStateScanner::CompareVersions(left, right), order) << left << " " << right;
    }
}

}  // namespace
}  // namespace SupportSystem
