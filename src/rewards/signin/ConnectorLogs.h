#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "frame/game/GameState.h"
#include "online/server/PlayerState.h"
#include "online/server/Response.h"
#include "rewards/connector/ConflictRules.h"

namespace SupportSystem {

// What the cloud-save connector writes down of its work.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void LogTask(const std::string& task) = 0;
    virtual void LogResponse(const Response& response) = 0;
    virtual void LogIssues(const IssuesInfo& issues) = 0;
    virtual void LogResolve(const std::optional<ResolveResult>& result) = 0;
    virtual void LogConnection(const PlayerState& state) = 0;
};

// Requests and replies carry saves, account ids and tokens: what is written keeps an address
// without its query and a body's member names with every value masked.
struct LogMasking {
    static constexpr std::string_view Mask = "***";
    static std::string Address(std::string_view url);
    // A JSON text with every value masked; the mask alone for anything else.
    static std::string Body(std::string_view text);
};

// Writes each call to the engine's log, unless silent.
class ConsoleLogger final : public ILogger {
public:
    static constexpr std::string_view Header = "[ServerConnector] ";

    explicit ConsoleLogger(bool isSilent) : m_IsSilent(isSilent) {}
    void LogTask(const std::string& task) override;
    void LogResponse(const Response& response) override;
    void LogIssues(const IssuesInfo& issues) override;
    void LogResolve(const std::optional<ResolveResult>& result) override;
    void LogConnection(const PlayerState& state) override;

private:
    void Write(const std::string& line) const;
    bool m_IsSilent;
};

// Forwards to the console logger and, in development mode, keeps every item in memory for the
// development panel.
class PrintingLogger final : public ILogger {
public:
    PrintingLogger(std::shared_ptr<const ProjectUtils::GameState> gameState,
                   std::shared_ptr<ILogger> consoleLogger);

    void LogTask(const std::string& task) override;
    void LogResponse(const Response& response) override;
    void LogIssues(const IssuesInfo& issues) override;
    void LogResolve(const std::optional<ResolveResult>& result) override;
    void LogConnection(const PlayerState& state) override;

    // The last entries, newest first, one line each.
    std::string GetLogsPreview(int entriesCount, std::string_view prefix) const;
    // Every entry, oldest first.
    std::string GetFullLogs() const;

private:
    struct Task {
        std::string Name;
    };
    struct Reply {
        std::string Url;
        std::optional<std::string> Json;
        std::string Text;
        int Status = 0;
        std::optional<std::string> Error;
    };
    using Entry = std::variant<Task, Reply, IssuesInfo, ResolveResult, PlayerState>;

    bool Keeps() const { return m_GameState && m_GameState->DevelopmentMode; }

    std::vector<Entry> m_Entries;
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::shared_ptr<ILogger> m_ConsoleLogger;
};

}  // namespace SupportSystem
