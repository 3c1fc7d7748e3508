#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "online/server/ServerState.h"

namespace SupportSystem {

// What the comparison of two games reads of each: the identity, the game's record, the best job
// of the current life and the time in play.
struct GameFacade {
    std::string UserID;
    std::string GameID;
    std::uint32_t GamesCount = 0;
    int BestJobOrder = -1;
    std::uint64_t TimeInGame = 0;

    bool HasProgress() const { return GamesCount != 0; }
    // Progress first, then the better job, then the longer play; 0 when equal.
    int CompareTo(const GameFacade& other) const;

    // The server record's game, read with the game's own records; the job order from the
    // catalogue. Without a saved game: a fresh game of the record's user.
    static GameFacade Load(const ServerState& state,
                           const std::function<int(std::string_view job)>& jobOrder);
};

// What a server record says against the game on the device.
class ServerStateScanner {
public:
    static constexpr std::string_view MinSupportedVersionKey = "MinSupportedVersion";
    static constexpr std::string_view AccountRemovedKey = "AccountRemoved";

    ServerStateScanner(std::function<GameFacade()> localGame, std::function<int(std::string_view)> jobOrder,
                       std::string appVersion);

    void Load(const ServerState& state);
    void Clear();
    bool IsAccountRemoved() const { return m_IsAccountRemoved; }
    bool HasUserConflict() const;
    bool HasStateConflict() const;
    bool HasNewestState() const;
    bool HasUnsupportedVersion() const;
    const std::optional<GameFacade>& ServerGame() const { return m_ServerGame; }

    // A save whose only member is "AccountRemoved": true.
    static SaveSystem::Json MakeRemovedState();
    // Versions compared number by number between the dots; -1, 0 or 1.
    static int CompareVersions(std::string_view left, std::string_view right);

private:
    std::function<GameFacade()> m_LocalGame;
    std::function<int(std::string_view)> m_JobOrder;
    std::string m_AppVersion;
    std::optional<GameFacade> m_ServerGame;
    std::optional<std::string> m_MinSupportedVersion;
    bool m_IsAccountRemoved = false;
};

enum class ConflictResolveResult { Cancel = 0, UseLocalState = 1, UseServerState = 2 };

struct DoNothingResolveResult {};
struct ConnectPlayerResolveResult {
    bool LoadServerGame = false;
};
struct ReconnectServiceResolveResult {
    std::string PrevUserID;
    std::string ServiceName;
    std::string AccessToken;
};
struct ReconnectPlayerResolveResult {};
using ResolveResult = std::variant<DoNothingResolveResult, ConnectPlayerResolveResult,
                                   ReconnectServiceResolveResult, ReconnectPlayerResolveResult>;

struct IssuesInfo {
    bool AccountRemoved = false;
    bool UserConflict = false;
    bool StateConflict = false;
    bool NewestState = false;
    bool VersionConflict = false;
};

// Decides by the fixed rules what a loaded server record leads to, asking the player where the
// games conflict.
class IssuesResolver {
public:
    static constexpr std::string_view VersionMismatchDialog = "ServerStateVersionMismatch";
    static constexpr std::string_view StateMismatchDialog = "ServerStateStateMismatch";

    // Opens the named question with the cancel button shown or not; false when it cannot open.
    using AskPlayer = std::function<bool(std::string_view dialogName, bool cancelEnabled,
                                         std::function<void(ConflictResolveResult)> answer)>;
    using Handler = std::function<void(const ResolveResult&)>;

    IssuesResolver(std::shared_ptr<ServerStateScanner> scanner, AskPlayer askPlayer);

    void StartServiceConnection(std::string serviceName, std::string accessToken);
    void Load(const ServerState& state);
    bool HasIssues() const;
    IssuesInfo GetIssuesInfo() const;
    void Resolve(Handler handler);

private:
    struct ServiceConnection {
        std::string ServiceName;
        std::string AccessToken;
    };

    void Finish(const ResolveResult& result);
    ResolveResult Answer(ConflictResolveResult answer) const;

    std::shared_ptr<ServerStateScanner> m_Scanner;
    AskPlayer m_AskPlayer;
    Handler m_CompletionHandler;
    std::optional<ServiceConnection> m_ServiceConnection;
    std::optional<PlayerState> m_PlayerState;
};

}  // namespace SupportSystem
