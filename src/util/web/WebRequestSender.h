#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "di/Deps.h"
#include "engine/routine/Routine.h"
#include "platform/web/WebTransport.h"
#include "util/web/WebDataConverter.h"
#include "util/web/WebRequest.h"
#include "util/web/WebResponse.h"

namespace ProjectUtils {

using ResponseHandler = std::function<void(const WebResponse&)>;

// JSON over HTTP, one request at a time. Every outcome, transport failures included, reaches the
// handler as a WebResponse on the main thread; nothing is thrown and nothing is retried here.
// A handler may send the next request on the same sender.
class WebRequestSender {
public:
    using Inject = di::Deps<platform::IWebTransport>;

    // 0 or less: no time-out of its own.
    explicit WebRequestSender(std::shared_ptr<platform::IWebTransport> transport, int timeoutInSeconds = 0);
    // A request still in flight is dropped: its handler never runs.
    ~WebRequestSender();
    WebRequestSender(const WebRequestSender&) = delete;
    WebRequestSender& operator=(const WebRequestSender&) = delete;

    bool IsBusy() const { return m_State->Busy; }
    const WebRequest& Request() const { return m_Request; }
    const WebResponse& Response() const { return m_Response; }
    int TimeoutInSeconds() const { return m_TimeoutInSeconds; }

    // A new idle sender with the same time-out.
    std::unique_ptr<WebRequestSender> Clone() const;

    // The operation every overload ends in. A per-call time-out of 0 or less falls back to the
    // sender's. Returns what a routine waits on until the sender is idle again, or none when the
    // sender was busy (the handler has then already had RequestSenderIsBusy).
    template <class T>
    std::optional<engine::WaitWhile> Send(const std::string& url, const std::string& method,
                                          std::optional<std::string> json, int timeoutInSeconds,
                                          ResponseHandler completionHandler) {
        return SendWith(url, method, std::move(json), timeoutInSeconds, WebDataConverterFor<T>(),
                        std::move(completionHandler));
    }

    template <class T>
    std::optional<engine::WaitWhile> Get(const std::string& url, ResponseHandler completionHandler) {
        return Send<T>(url, "GET", std::nullopt, 0, std::move(completionHandler));
    }
    template <class T>
    std::optional<engine::WaitWhile> Get(const std::string& url, int timeoutInSeconds,
                                         ResponseHandler completionHandler) {
        return Send<T>(url, "GET", std::nullopt, timeoutInSeconds, std::move(completionHandler));
    }
    template <class T>
    std::optional<engine::WaitWhile> Post(const std::string& url, ResponseHandler completionHandler) {
        return Send<T>(url, "POST", std::nullopt, 0, std::move(completionHandler));
    }
    template <class T>
    std::optional<engine::WaitWhile> Post(const std::string& url, int timeoutInSeconds,
                                          ResponseHandler completionHandler) {
        return Send<T>(url, "POST", std::nullopt, timeoutInSeconds, std::move(completionHandler));
    }
    // The text is sent as given.
    template <class T>
    std::optional<engine::WaitWhile> Post(const std::string& url, const std::string& json,
                                          ResponseHandler completionHandler) {
        return Send<T>(url, "POST", json, 0, std::move(completionHandler));
    }
    template <class T>
    std::optional<engine::WaitWhile> Post(const std::string& url, const std::string& json,
                                          int timeoutInSeconds, ResponseHandler completionHandler) {
        return Send<T>(url, "POST", json, timeoutInSeconds, std::move(completionHandler));
    }
    // The data written as JSON with the library's default settings.
    template <class T, class TData>
    requires(!std::is_convertible_v<TData, std::string> && !std::is_arithmetic_v<TData>)
        std::optional<engine::WaitWhile> Post(const std::string& url, const TData& data,
                                              ResponseHandler completionHandler) {
        return Send<T>(url, "POST", nlohmann::json(data).dump(), 0, std::move(completionHandler));
    }
    template <class T, class TData>
    requires(!std::is_convertible_v<TData, std::string> && !std::is_arithmetic_v<TData>)
        std::optional<engine::WaitWhile> Post(const std::string& url, const TData& data, int timeoutInSeconds,
                                              ResponseHandler completionHandler) {
        return Send<T>(url, "POST", nlohmann::json(data).dump(), timeoutInSeconds,
                       std::move(completionHandler));
    }

private:
    // What the wait object and the transport's completion reach; outlives nothing but itself.
    struct State {
        bool Busy = false;
    };

    std::optional<engine::WaitWhile> SendWith(const std::string& url, const std::string& method,
                                              std::optional<std::string> json, int timeoutInSeconds,
                                              WebDataConverter converter, ResponseHandler completionHandler);
    void Complete(const platform::WebTransferResult& result);

    std::shared_ptr<platform::IWebTransport> m_Transport;
    int m_TimeoutInSeconds;
    std::shared_ptr<State> m_State = std::make_shared<State>();
    ResponseHandler m_CompletionHandler;
    WebDataConverter m_ExpectingResponseDataType;
    std::optional<platform::WebTransferId> m_InFlight;
    WebRequest m_Request;
    WebResponse m_Response;
};

}  // namespace ProjectUtils
