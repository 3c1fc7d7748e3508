/*
 * Turns the cloud-save connector's work into masked log text. A call reaches PrintingLogger, which
 * passes it to its console logger and then, in development mode, stores it as an entry; the
 * preview and the full log are built from those entries later, on request. Addresses and bodies go
 * through LogMasking before they are written or stored. Resolve results and player states are
 * stored as they came, so text made from them has to put the mask in place of the account id.
 */
#include "rewards/signin/ConnectorLogs.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace SupportSystem {

namespace {

// Recurses through objects and arrays and replaces each leaf in place, so member names, nesting
// and array lengths survive. For example {"id":7,"tags":["a",null]} becomes
// {"id":"***","tags":["***","***"]}.
void MaskValues(nlohmann::json& value) {
    if (value.is_object() || value.is_array()) {
        for (auto& member : value) {
            MaskValues(member);
        }
        // Containers stop here; falling through would replace the whole object or array with one
        // mask and lose its member names.
        return;
    }
    value = LogMasking::Mask;
}

// The full log's wording: one line for each flag that holds, and an empty list when none does.
// Several flags can hold together, so the lines are not alternatives.
std::vector<std::string> IssueLines(const IssuesInfo& issues) {
    std::vector<std::string> lines;
    const std::pair<bool, const char*> flags[] = {{issues.AccountRemoved, "Account Removed"},
                                                  {issues.UserConflict, "User Conflict"},
                                                  {issues.StateConflict, "State Conflict"},
                                                  {issues.VersionConflict, "Version Conflict"},
                                                  {issues.NewestState, "Newest State"}};
    for (const auto& [holds, name] : flags) {
        if (holds) {
            lines.emplace_back(name);
        }
    }
    return lines;
}

// The console's and the full log's words for a result; none for a result they leave out.
std::optional<std::string> ResultLine(const ResolveResult& result) {
    if (std::holds_alternative<DoNothingResolveResult>(result)) {
        return "Task cancelled";
    }
    if (std::holds_alternative<ReconnectPlayerResolveResult>(result)) {
        return "Server State Removed";
    }
    if (const auto* connect = std::get_if<ConnectPlayerResolveResult>(&result)) {
        // A connection that kept the local game has nothing to report here. The explicit optional
        // gives both branches of the conditional one type.
        return connect->LoadServerGame ? std::optional<std::string>("Server State Loaded") : std::nullopt;
    }
    // The previous user's id is an account id: masked.
    return "Need Reconnect Authentication From UserID: " + std::string(LogMasking::Mask);
}

}  // namespace

// Without a question mark find returns npos, and substr then keeps the whole address.
std::string LogMasking::Address(std::string_view url) {
    return std::string(url.substr(0, url.find('?')));
}

std::string LogMasking::Body(std::string_view text) {
    // The last argument turns parse exceptions off, so text that is not JSON comes back as a
    // discarded value instead of throwing into the connector's work.
    nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded()) {
        return std::string(Mask);
    }
    MaskValues(body);
    return body.dump();
}

// The one place where the silent flag is tested and the header added; the public methods all write
// through it.
void ConsoleLogger::Write(const std::string& line) const {
    if (!m_IsSilent) {
        engine::Log::Info(std::string(Header) + line);
    }
}

void ConsoleLogger::LogTask(const std::string& task) {
    Write("Task: " + task);
}

// One reply makes two to four lines: the address, the request's body if it had one, the reply's
// body, and the status with its error when the reply failed.
void ConsoleLogger::LogResponse(const Response& response) {
    Write("Request: " + LogMasking::Address(response.Request.Url));
    if (response.Request.Text) {
        Write("Json: " + LogMasking::Body(*response.Request.Text));
    }
    Write("Response: " + LogMasking::Body(response.Text.value_or("")));
    if (!response.IsSuccess()) {
        Write(fmt::format("Status: {}, Error: {}", response.Status, response.Error.value_or("")));
    }
}

// Prints all five flags as true or false, unlike the kept log, which names just those that hold.
void ConsoleLogger::LogIssues(const IssuesInfo& issues) {
    Write(
        fmt::format("Account Removed: {}, User Conflict: {}, State Conflict: {}, Version Conflict: {}, "
                    "Newest State: {}",
                    issues.AccountRemoved, issues.UserConflict, issues.StateConflict, issues.VersionConflict,
                    issues.NewestState));
}

void ConsoleLogger::LogResolve(const std::optional<ResolveResult>& result) {
    if (!result) {
        return;
    }
    // ResultLine may still give nothing for a result that is present, so this second test is
    // needed besides the one above.
    if (auto line = ResultLine(*result)) {
        Write(*line);
    }
}

void ConsoleLogger::LogConnection(const PlayerState& state) {
    Write("Connected UserID: " + std::string(LogMasking::Mask) +
          ", Authentication Service: " + state.AuthenticationStatus);
}

// Either pointer may be null: without a game state nothing is kept, and without a console logger
// calls are just stored.
PrintingLogger::PrintingLogger(std::shared_ptr<const ProjectUtils::GameState> gameState,
                               std::shared_ptr<ILogger> consoleLogger)
    : m_GameState(std::move(gameState)), m_ConsoleLogger(std::move(consoleLogger)) {}

void PrintingLogger::LogTask(const std::string& task) {
    if (m_ConsoleLogger) {
        m_ConsoleLogger->LogTask(task);
    }
    // Keeps is asked on each call, so entries follow the development mode of that moment; turning
    // it off stops new entries but leaves the stored ones.
    if (Keeps()) {
        m_Entries.emplace_back(Task{task});
    }
}

void PrintingLogger::LogResponse(const Response& response) {
    if (m_ConsoleLogger) {
        m_ConsoleLogger->LogResponse(response);
    }
    if (Keeps()) {
        // Kept masked: the panel shares the log.
        Reply reply{LogMasking::Address(response.Request.Url), std::nullopt,
                    LogMasking::Body(response.Text.value_or("")), response.Status, response.Error};
        if (response.Request.Text) {
            reply.Json = LogMasking::Body(*response.Request.Text);
        }
        m_Entries.emplace_back(std::move(reply));
    }
}

void PrintingLogger::LogIssues(const IssuesInfo& issues) {
    if (m_ConsoleLogger) {
        m_ConsoleLogger->LogIssues(issues);
    }
    if (Keeps()) {
        m_Entries.emplace_back(issues);
    }
}

void PrintingLogger::LogResolve(const std::optional<ResolveResult>& result) {
    if (m_ConsoleLogger) {
        m_ConsoleLogger->LogResolve(result);
    }
    // An absent result is not stored, since an entry holds a ResolveResult and not an optional
    // one.
    if (Keeps() && result) {
        m_Entries.emplace_back(*result);
    }
}

void PrintingLogger::LogConnection(const PlayerState& state) {
    if (m_ConsoleLogger) {
        m_ConsoleLogger->LogConnection(state);
    }
    if (Keeps()) {
        m_Entries.emplace_back(state);
    }
}

// Walks the entries backwards and puts the prefix at the start of each line. A count of zero or
// less gives an empty text.
std::string PrintingLogger::GetLogsPreview(int entriesCount, std::string_view prefix) const {
    std::string text;
    int shown = 0;
    // The count is of entries visited: a resolve result skipped by the continue below still runs
    // ++shown and uses up one place.
    for (auto entry = m_Entries.rbegin(); entry != m_Entries.rend() && shown < entriesCount;
         ++entry, ++shown) {
        std::string line;
        if (const auto* task = std::get_if<Task>(&*entry)) {
            line = fmt::format("{}{}...", prefix, task->Name);
        } else if (const auto* reply = std::get_if<Reply>(&*entry)) {
            line = fmt::format("{}Server Response Status: {}", prefix, reply->Status);
            // The error goes on a second line that repeats the prefix. With the prefix "> ", a
            // failed status 500 and the error "Timeout", the text is "> Server Response Status:
            // 500" and then "> Error: Timeout".
            if (!Response::IsSuccess(reply->Status) && reply->Error && !reply->Error->empty()) {
                line += "\n" + std::string(prefix) + "Error: " + *reply->Error;
            }
        } else if (const auto* issues = std::get_if<IssuesInfo>(&*entry)) {
            // The preview names the first that holds, in its own order.
            const char* first = issues->AccountRemoved    ? "Account Removed"
                                : issues->UserConflict    ? "User Conflict"
                                : issues->VersionConflict ? "Version Conflict"
                                : issues->StateConflict   ? "State Conflict"
                                : issues->NewestState     ? "Newest State"
                                                          : "";
            line = std::string(prefix) + first;
        } else if (const auto* result = std::get_if<ResolveResult>(&*entry)) {
            const auto* connect = std::get_if<ConnectPlayerResolveResult>(result);
            if (!connect || !connect->LoadServerGame) {
                continue;
            }
            line = std::string(prefix) + "Server State Loaded";
        } else {
            // The last branch stands for PlayerState by elimination. A type added to Entry would
            // print as connected here, while GetFullLogs would leave it out, so both chains need a
            // branch for it.
            line = std::string(prefix) + "Connected";
        }
        text += line + "\n";
    }
    return text;
}

std::string PrintingLogger::GetFullLogs() const {
    std::string text;
    for (const Entry& entry : m_Entries) {
        if (const auto* task = std::get_if<Task>(&entry)) {
            text += "Task: " + task->Name + "\n";
        } else if (const auto* reply = std::get_if<Reply>(&entry)) {
            text += "Request: " + reply->Url + "\n";
            if (reply->Json) {
                text += "Json: " + *reply->Json + "\n";
            }
            text += "Response: " + reply->Text + "\n";
            if (!Response::IsSuccess(reply->Status)) {
                text += fmt::format("Status: {}, Error: {}\n", reply->Status, reply->Error.value_or(""));
            }
        } else if (const auto* issues = std::get_if<IssuesInfo>(&entry)) {
            // With both a state and a version conflict this prints the two lines, state first,
            // whereas the preview names the version conflict alone.
            for (const std::string& line : IssueLines(*issues)) {
                text += line + "\n";
            }
        } else if (const auto* result = std::get_if<ResolveResult>(&entry)) {
            // ResultLine has words for a cancelled task, but they are meant for the console;
            // without this test they would appear in the full log too.
            if (std::holds_alternative<DoNothingResolveResult>(*result)) {
                continue;
            }
            if (auto line = ResultLine(*result)) {
                text += *line + "\n";
            }
        } else if (const auto* state = std::get_if<PlayerState>(&entry)) {
            text += "Connected UserID: " + std::string(LogMasking::Mask) + "\n";
            if (!state->AuthenticationStatus.empty()) {
                text += "Authentication Service: " + state->AuthenticationStatus + "\n";
            }
        }
    }
    return text;
}

}  // namespace SupportSystem
