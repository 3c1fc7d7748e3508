#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "online/web/ServerGetRequest.h"
#include "platform/web/WebTransport.h"

namespace TimeUtils {

// Asks the time server for its Unix time. Only the body decides: a reply that is missing, does
// not parse as the record, or carries a Status other than 0 gives 0.
class ServerTimeLoader {
public:
    static constexpr std::string_view Path = "/api/time";

    // The reply record.
    struct Responce {
        int Status = 0;
        std::string Error;
        std::int64_t Data = 0;
    };

    // A request in flight; done once its completion has run or the request was dropped.
    using Operation = ProjectUtils::ServerGetRequest::Operation;

    using Completion = std::function<void(std::int64_t timeStamp)>;

    // The time URL of a host setting: empty for an empty host and for one the server-host rule
    // refuses (platform::ServerBaseUrl); a host without a scheme is reached over https.
    static std::string UrlFor(const std::string& host);

    // An empty URL sends nothing. A time-out of 0 or less leaves the transport's. The end of the
    // loader drops a request still in flight: its completion never runs.
    ServerTimeLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                     int timeoutInSeconds);

    const std::string& Url() const { return m_Request.Url(); }
    int TimeoutInSeconds() const { return m_Request.TimeoutInSeconds(); }
    bool HasUrl() const { return m_Request.HasUrl(); }

    // Sends the request; the completion gets the server's time stamp or 0. Without a URL the
    // operation is done at once and the completion is not called.
    std::shared_ptr<const Operation> Load(Completion completion);

    // The time stamp a reply body carries, or 0. Read on the transfer's thread.
    static std::int64_t ReadTimeStamp(const std::string& body);

private:
    ProjectUtils::ServerGetRequest m_Request;
};

}  // namespace TimeUtils
