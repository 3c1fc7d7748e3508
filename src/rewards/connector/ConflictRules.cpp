/*
 * Weighs the game held in a server record against the game on the device and turns the difference
 * into one result for the caller. The resolver hands a record to the scanner, which keeps what it
 * read until the next load or clear, while the local game is fetched afresh by the checks that
 * compare the two. Resolve either finishes at once or leaves the choice to the player, whose
 * answer comes back through the same Finish. A sign-in must be started before Resolve, since it
 * decides the cancel button and the reconnect result, and Finish forgets it.
 */
#include "rewards/connector/ConflictRules.h"

#include <charconv>
#include <exception>
#include <utility>
#include <vector>

#include "core/best/BestJobState.h"
#include "frame/game/GameState.h"
#include "frame/save/SaveJson.h"
#include "util/time/GameTimeState.h"

namespace SupportSystem {

namespace {

// The record under the key, or the type's default when it is missing or unreadable.
template <class T>
T Record(const SaveSystem::Json& save, std::string_view key) {
    auto found = save.find(std::string(key));
    if (found == save.end()) {
        return T{};
    }
    // A record of the wrong shape costs only itself: the other records of the save are still read.
    try {
        return SaveSystem::FromJson<T>(*found);
    } catch (const std::exception&) {
        return T{};
    }
}

// An unreadable part counts as 0, because from_chars leaves the number untouched when it fails,
// while a part such as "3b" gives 3.
std::vector<long long> VersionNumbers(std::string_view version) {
    std::vector<long long> numbers;
    std::size_t start = 0;
    // The bound is inclusive so that the end after a dot still yields a part: "1." gives {1, 0}.
    // For "1.10" the start goes 0, 2, 5 and the loop ends past the size of 4.
    while (start <= version.size()) {
        const std::size_t dot = std::min(version.find('.', start), version.size());
        long long number = 0;
        std::from_chars(version.data() + start, version.data() + dot, number);
        numbers.push_back(number);
        start = dot + 1;
    }
    return numbers;
}

}  // namespace

int GameFacade::CompareTo(const GameFacade& other) const {
    if (HasProgress() != other.HasProgress()) {
        return HasProgress() ? 1 : -1;
    }
    // With progress on both sides, job order 9 after 10 seconds beats order 5 after 3600: the time
    // is not reached.
    if (BestJobOrder != other.BestJobOrder) {
        return BestJobOrder > other.BestJobOrder ? 1 : -1;
    }
    if (TimeInGame != other.TimeInGame) {
        return TimeInGame > other.TimeInGame ? 1 : -1;
    }
    return 0;
}

GameFacade GameFacade::Load(const ServerState& state, const std::function<int(std::string_view)>& jobOrder) {
    GameFacade game;
    game.UserID = state.Player.UserID;
    // The early return leaves GamesCount at 0, so this game has no progress and cannot raise a
    // user or state conflict.
    if (!state.SavedGame || !state.SavedGame->is_object()) {
        return game;
    }
    const auto info = Record<ProjectUtils::GameState>(*state.SavedGame, "GameInfo");
    game.GameID = info.GameID;
    game.GamesCount = info.GamesCount;
    const auto best = Record<GameCore::BestJobState>(*state.SavedGame, "BestJob");
    // -1 is also the field's default, so an unnamed job and a missing order function rank alike;
    // calling an empty std::function would throw.
    game.BestJobOrder =
        best.BestJobInCurrentGame.empty() || !jobOrder ? -1 : jobOrder(best.BestJobInCurrentGame);
    game.TimeInGame = Record<ProjectUtils::GameTimeState>(*state.SavedGame, "TimeInGame").TotalTimeInSeconds;
    return game;
}

ServerStateScanner::ServerStateScanner(std::function<GameFacade()> localGame,
                                       std::function<int(std::string_view)> jobOrder, std::string appVersion)
    : m_LocalGame(std::move(localGame)),
      m_JobOrder(std::move(jobOrder)),
      m_AppVersion(std::move(appVersion)) {}

void ServerStateScanner::Load(const ServerState& state) {
    // Without this, a minimum version from an earlier record would survive a new record that names
    // none.
    Clear();
    if (state.SavedGame && state.SavedGame->is_object()) {
        const auto version = state.SavedGame->find(std::string(MinSupportedVersionKey));
        if (version != state.SavedGame->end() && version->is_string()) {
            m_MinSupportedVersion = version->get<std::string>();
        }
        const auto removed = state.SavedGame->find(std::string(AccountRemovedKey));
        // The type is tested before the value is read, so a quoted "true" does not count as a
        // removal.
        m_IsAccountRemoved =
            removed != state.SavedGame->end() && removed->is_boolean() && removed->get<bool>();
    }
    // Set even when there is no save, so the checks below tell an empty record by its lack of
    // progress.
    m_ServerGame = GameFacade::Load(state, m_JobOrder);
}

void ServerStateScanner::Clear() {
    m_ServerGame.reset();
    m_MinSupportedVersion.reset();
    m_IsAccountRemoved = false;
}

bool ServerStateScanner::HasUserConflict() const {
    if (!m_ServerGame) {
        return false;
    }
    const GameFacade local = m_LocalGame();
    return m_ServerGame->UserID != local.UserID && m_ServerGame->HasProgress() && local.HasProgress();
}

bool ServerStateScanner::HasStateConflict() const {
    if (!m_ServerGame) {
        return false;
    }
    const GameFacade local = m_LocalGame();
    return m_ServerGame->GameID != local.GameID && m_ServerGame->HasProgress() && local.HasProgress();
}

bool ServerStateScanner::HasNewestState() const {
    return m_ServerGame && m_ServerGame->CompareTo(m_LocalGame()) > 0;
}

// An equal version is supported, and a record that names no minimum raises nothing.
bool ServerStateScanner::HasUnsupportedVersion() const {
    return m_MinSupportedVersion && CompareVersions(m_AppVersion, *m_MinSupportedVersion) < 0;
}

SaveSystem::Json ServerStateScanner::MakeRemovedState() {
    SaveSystem::Json save = SaveSystem::Json::object();
    save[std::string(AccountRemovedKey)] = true;
    return save;
}

int ServerStateScanner::CompareVersions(std::string_view left, std::string_view right) {
    std::vector<long long> a = VersionNumbers(left);
    std::vector<long long> b = VersionNumbers(right);
    // Padding with zeros makes "2.0" equal to "2.0.0". "1.9.3" against "1.10" becomes {1, 9, 3}
    // and {1, 10, 0} and is decided by 9 < 10, which a comparison as text would get the other way
    // round.
    a.resize(std::max(a.size(), b.size()), 0);
    b.resize(a.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

IssuesResolver::IssuesResolver(std::shared_ptr<ServerStateScanner> scanner, AskPlayer askPlayer)
    : m_Scanner(std::move(scanner)), m_AskPlayer(std::move(askPlayer)) {}

void IssuesResolver::StartServiceConnection(std::string serviceName, std::string accessToken) {
    m_ServiceConnection = ServiceConnection{std::move(serviceName), std::move(accessToken)};
}

void IssuesResolver::Load(const ServerState& state) {
    m_PlayerState = state.Player;
    m_Scanner->Load(state);
}

bool IssuesResolver::HasIssues() const {
    return m_Scanner->IsAccountRemoved() || m_Scanner->HasUserConflict() || m_Scanner->HasStateConflict() ||
           m_Scanner->HasNewestState();
}

IssuesInfo IssuesResolver::GetIssuesInfo() const {
    return {m_Scanner->IsAccountRemoved(), m_Scanner->HasUserConflict(), m_Scanner->HasStateConflict(),
            m_Scanner->HasNewestState(), m_Scanner->HasUnsupportedVersion()};
}

void IssuesResolver::Resolve(Handler handler) {
    // Stored before anything else, because Finish takes the handler from this member, also on the
    // paths that end at once.
    m_CompletionHandler = std::move(handler);
    if (!HasIssues()) {
        Finish(ConnectPlayerResolveResult{false});
        return;
    }
    // Removal outranks the conflicts: a record that shows both is not put to the player.
    if (m_Scanner->IsAccountRemoved()) {
        Finish(ReconnectPlayerResolveResult{});
        return;
    }
    // An unsupported version is no issue alone, as HasIssues leaves it out, but together with a
    // newer server game it turns the automatic load into a question.
    const bool conflict =
        m_Scanner->HasUserConflict() || m_Scanner->HasStateConflict() || m_Scanner->HasUnsupportedVersion();
    if (!conflict) {
        Finish(ConnectPlayerResolveResult{true});
        return;
    }
    const std::string_view dialog =
        m_Scanner->HasUnsupportedVersion() ? VersionMismatchDialog : StateMismatchDialog;
    // The answer may come after Resolve has returned, so the resolver must outlive the open
    // question. Answer runs before Finish because it reads the sign-in and the record that Finish
    // forgets.
    const bool opened =
        m_AskPlayer && m_AskPlayer(dialog, m_ServiceConnection.has_value(),
                                   [this](ConflictResolveResult answer) { Finish(Answer(answer)); });
    if (!opened) {
        Finish(DoNothingResolveResult{});
    }
}

ResolveResult IssuesResolver::Answer(ConflictResolveResult answer) const {
    switch (answer) {
        case ConflictResolveResult::Cancel:
            return DoNothingResolveResult{};
        case ConflictResolveResult::UseServerState:
            return ConnectPlayerResolveResult{true};
        case ConflictResolveResult::UseLocalState:
            break;
    }
    // The service is reconnected only when the record belongs to another user and is itself linked
    // to the service being signed in to. A sign-in to "google" against a record marked "None" ends
    // in a plain connection with the local game.
    if (m_ServiceConnection && m_Scanner->HasUserConflict() && m_PlayerState &&
        m_PlayerState->AuthenticationStatus == m_ServiceConnection->ServiceName) {
        return ReconnectServiceResolveResult{m_PlayerState->UserID, m_ServiceConnection->ServiceName,
                                             m_ServiceConnection->AccessToken};
    }
    return ConnectPlayerResolveResult{false};
}

// The result holds its own copies of the user and token, so resetting the members does not empty
// it.
void IssuesResolver::Finish(const ResolveResult& result) {
    // Forget this record before anyone acts on the result.
    m_PlayerState.reset();
    m_Scanner->Clear();
    m_ServiceConnection.reset();
    // The handler is taken out before it is called, so it may start another Resolve and the new
    // handler is not lost.
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        handler(result);
    }
}

}  // namespace SupportSystem
