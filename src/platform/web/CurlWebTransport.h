#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/Engine.h"
#include "platform/web/WebTransport.h"

namespace platform {

// libcurl on one worker thread of its own, started with the first transfer, which also opens
// the library (a transfer fails when it cannot). Only http and https
// addresses are fetched (redirects included), with the system's certificate checks. Replies are
// read on the worker thread and handed back through the engine's main-thread queue. Time-outs
// follow the engine's real time, checked once a frame.
class CurlWebTransport final : public IWebTransport {
public:
    static constexpr long MaxRedirects = 5;
    // For a transfer that asks for no time-out of its own.
    static constexpr std::chrono::seconds DefaultTimeout{30};
    // A reply is cut off beyond this many bytes unless the transport is given another cap.
    static constexpr std::size_t DefaultMaxReplyBytes = 1 << 20;
    static constexpr std::string_view ReplyTooLargeError = "The reply is larger than the game accepts";
    // Progress is told at most this often per transfer, and once more when the last byte came.
    static constexpr std::chrono::milliseconds ProgressInterval{50};

    // A cap of 0 takes the default.
    explicit CurlWebTransport(std::shared_ptr<engine::Engine> engine,
                              std::size_t maxReplyBytes = DefaultMaxReplyBytes);
    // Aborts what is still running; no completion runs afterwards.
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    WebTransferId Send(WebTransfer transfer, Completion completion) override;
    void Cancel(WebTransferId id) override;

    std::size_t MaxReplyBytes() const { return m_MaxReplyBytes; }

private:
    struct Worker;
    struct Waiting {
        Completion Done;
        std::function<void(std::uint64_t, std::uint64_t)> Progress;
        // Engine real time.
        double Deadline = 0;
    };
    // What completions posted to the engine reach; gone with the transport.
    struct Pending {
        std::unordered_map<WebTransferId, Waiting> Transfers;
    };

    // The failure of a transfer when libcurl cannot be opened.
    static WebTransferResult Unavailable();
    // Hands the result to the transfer's completion on the main thread, unless it was cancelled,
    // timed out or the transport is gone by then.
    static void Deliver(engine::Engine& engine, std::weak_ptr<Pending> pending, WebTransferId id,
                        WebTransferResult result);
    void Run();
    // Ends the transfers whose time-out has passed; once a frame.
    void EndTimedOut(double now);
    void CancelOnWorker(WebTransferId id);

    std::shared_ptr<engine::Engine> m_Engine;
    std::size_t m_MaxReplyBytes;
    std::unique_ptr<Worker> m_Worker;
    std::shared_ptr<Pending> m_Pending;
    WebTransferId m_NextId = 1;
    std::thread m_Thread;
};

}  // namespace platform
