#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// One HTTP(S) exchange as the game asks for it.
struct WebTransfer {
    std::string Method = "GET";
    std::string Url;
    // Sent as the request body with ContentType when set.
    std::optional<std::string> Body;
    std::string ContentType = "application/json";
    // Zero or less: no time-out.
    std::chrono::milliseconds Timeout{0};
};

enum class WebTransferOutcome {
    // A reply was read, whatever its HTTP status.
    Completed,
    // No reply: the host was not found, refused the connection, the line dropped or the time-out
    // ran out.
    ConnectionError,
    // Anything else (a malformed address, a scheme other than http or https, ...).
    Failed,
};

struct WebTransferResult {
    WebTransferOutcome Outcome = WebTransferOutcome::Failed;
    int HttpStatus = 0;
    std::string Body;
    // A short description of the failure; it names no address.
    std::string Error;
};

using WebTransferId = std::uint64_t;

// Runs transfers off the main thread. Used from the main thread only: completions run there too,
// at the start of a frame, never from inside Send.
class IWebTransport {
public:
    using Completion = std::function<void(WebTransferResult)>;

    virtual ~IWebTransport() = default;

    virtual WebTransferId Send(WebTransfer transfer, Completion completion) = 0;
    // Drops a transfer: its completion never runs. Unknown or finished ids are ignored.
    virtual void Cancel(WebTransferId id) = 0;
};

}  // namespace platform
