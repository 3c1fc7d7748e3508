#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct WebTransferResult;

// Reads a completed reply on the transfer's own thread, so that judging a large or odd one never
// costs a frame. It sees the result alone and must touch nothing else of the game.
using ReplyReader = std::function<std::any(const WebTransferResult&)>;

// One HTTP(S) exchange as the game asks for it.
struct WebTransfer {
    std::string Method = "GET";
    std::string Url;
    // Sent as the request body with ContentType when set.
    std::optional<std::string> Body;
    std::string ContentType = "application/json";
    // Zero or less: the transport's default. No transfer waits for ever.
    std::chrono::milliseconds Timeout{0};
    // Run once a reply was read (outcome Completed), before the completion; what it gives reaches
    // the completion as WebTransferResult::Reply.
    ReplyReader ReadReply;
    // Told on the main thread, at the start of a frame, as the reply comes in: the bytes received
    // so far and the size the reply announced (0 when it announced none). Never after the
    // completion, nor once the transfer was cancelled.
    std::function<void(std::uint64_t received, std::uint64_t total)> OnProgress;
};

enum class WebTransferOutcome {
    // A reply was read, whatever its HTTP status.
    Completed,
    // No reply: the host was not found, refused the connection, the line dropped or the time-out
    // ran out.
    ConnectionError,
    // Anything else (a malformed address, a scheme other than http or https, a reply larger than
    // the transport takes, ...).
    Failed,
};

struct WebTransferResult {
    WebTransferOutcome Outcome = WebTransferOutcome::Failed;
    int HttpStatus = 0;
    std::string Body;
    // A short description of the failure; it names no address.
    std::string Error;
    // A connection error because the time-out ran out.
    bool TimedOut = false;
    // What the transfer's ReplyReader made of the reply; empty when it did not run.
    std::any Reply{};
};

using WebTransferId = std::uint64_t;

// Runs transfers off the main thread. Used from the main thread only: completions run there too,
// at the start of a frame, never from inside Send. A transfer still running when its time-out has
// passed on the engine's real time ends as a ConnectionError with TimedOut.
class IWebTransport {
public:
    using Completion = std::function<void(WebTransferResult)>;

    virtual ~IWebTransport() = default;

    virtual WebTransferId Send(WebTransfer transfer, Completion completion) = 0;
    // Drops a transfer: its completion never runs. Unknown or finished ids are ignored.
    virtual void Cancel(WebTransferId id) = 0;
};

}  // namespace platform
