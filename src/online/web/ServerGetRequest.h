#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/web/WebTransport.h"

namespace ProjectUtils {

// One GET at a time to one address of a server of the game, with its time-out: a newer request
// drops the older, and the end of the object drops the one in flight. Only the reply body decides:
// the reader gets it on the transfer's thread, or an empty one when no reply came.
class ServerGetRequest {
public:
    // A request in flight; done once its completion has run or the request was dropped.
    class Operation {
    public:
        bool IsDone() const { return m_Done; }
        // Done because no reply came within the time-out.
        bool IsTimedOut() const { return m_TimedOut; }

    private:
        friend class ServerGetRequest;
        bool m_Done = false;
        bool m_TimedOut = false;
    };

    // An empty URL sends nothing. A time-out of 0 or less leaves the transport's. owner names the
    // request in the error of a missing transport.
    ServerGetRequest(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                     int timeoutInSeconds, const char* owner);
    ~ServerGetRequest();
    ServerGetRequest(const ServerGetRequest&) = delete;
    ServerGetRequest& operator=(const ServerGetRequest&) = delete;

    const std::string& Url() const { return m_URL; }
    int TimeoutInSeconds() const { return m_TimeoutInSeconds; }
    bool HasUrl() const { return !m_URL.empty(); }

    // Sends the request; the completion gets what the reader made of the reply. Without a URL
    // nothing is sent: the operation is done at once and the completion is not called.
    template <class T>
    std::shared_ptr<const Operation> Send(T (*read)(const std::string& body),
                                          std::function<void(T)> completion) {
        return SendTransfer(
            [read](const platform::WebTransferResult& reply) { return std::any(read(reply.Body)); },
            [read, completion = std::move(completion)](const platform::WebTransferResult& result) {
                const auto* value = std::any_cast<T>(&result.Reply);
                T reply = value != nullptr ? *value : read(result.Body);
                if (completion) {
                    completion(std::move(reply));
                }
            });
    }

private:
    std::shared_ptr<const Operation> SendTransfer(
        platform::ReplyReader reader, std::function<void(const platform::WebTransferResult&)> done);

    std::shared_ptr<platform::IWebTransport> m_Transport;
    std::string m_URL;
    int m_TimeoutInSeconds;
    std::optional<platform::WebTransferId> m_InFlight;
    std::shared_ptr<Operation> m_Operation;
};

}  // namespace ProjectUtils
