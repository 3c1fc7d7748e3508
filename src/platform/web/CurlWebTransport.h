#pragma once

#include <memory>
#include <thread>
#include <unordered_map>

#include "engine/Engine.h"
#include "platform/web/WebTransport.h"

namespace platform {

// libcurl on one worker thread of its own, started with the first transfer. Only http and https
// addresses are fetched (redirects included), with the system's certificate checks. Finished
// transfers are handed back through the engine's main-thread queue.
class CurlWebTransport final : public IWebTransport {
public:
    static constexpr long MaxRedirects = 5;

    explicit CurlWebTransport(std::shared_ptr<engine::Engine> engine);
    // Aborts what is still running; no completion runs afterwards.
    ~CurlWebTransport() override;
    CurlWebTransport(const CurlWebTransport&) = delete;
    CurlWebTransport& operator=(const CurlWebTransport&) = delete;

    WebTransferId Send(WebTransfer transfer, Completion completion) override;
    void Cancel(WebTransferId id) override;

private:
    struct Worker;
    // What completions posted to the engine reach; gone with the transport.
    struct Pending {
        std::unordered_map<WebTransferId, Completion> Completions;
    };

    void Run();

    std::shared_ptr<engine::Engine> m_Engine;
    std::unique_ptr<Worker> m_Worker;
    std::shared_ptr<Pending> m_Pending;
    WebTransferId m_NextId = 1;
    std::thread m_Thread;
};

}  // namespace platform
