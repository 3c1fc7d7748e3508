#include "online/time/ServerTimeLoader.h"

#include <any>
#include <chrono>
#include <exception>
#include <optional>
#include <stdexcept>

#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTimeInstaller.h"
#include "platform/web/ServerHost.h"
#include "util/web/ReplyJson.h"

namespace TimeUtils {

std::string ServerTimeLoader::UrlFor(const std::string& host) {
    const std::string base =
        platform::ServerBaseUrl(ProjectUtils::ServerTimeInstaller::TimeServerHostSetting, host);
    return base.empty() ? std::string() : base + std::string(Path);
}

ServerTimeLoader::ServerTimeLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                                   int timeoutInSeconds)
    : m_Transport(std::move(transport)), m_URL(std::move(url)), m_TimeoutInSeconds(timeoutInSeconds) {
    if (!m_Transport) {
        throw std::invalid_argument("ServerTimeLoader: the web transport is required");
    }
}

ServerTimeLoader::~ServerTimeLoader() {
    if (m_InFlight) {
        m_Transport->Cancel(*m_InFlight);
    }
}

std::shared_ptr<const ServerTimeLoader::Operation> ServerTimeLoader::Load(Completion completion) {
    auto operation = std::make_shared<Operation>();
    if (m_URL.empty()) {
        operation->m_Done = true;
        return operation;
    }
    if (m_InFlight) {
        // One request at a time: the newer one replaces the older.
        m_Transport->Cancel(*m_InFlight);
        m_Operation->m_Done = true;
    }
    platform::WebTransfer transfer;
    transfer.Method = "GET";
    transfer.Url = m_URL;
    if (m_TimeoutInSeconds > 0) {
        transfer.Timeout = std::chrono::seconds(m_TimeoutInSeconds);
    }
    transfer.ReadReply = [](const platform::WebTransferResult& reply) {
        return std::any(ReadTimeStamp(reply.Body));
    };
    m_Operation = operation;
    m_InFlight = m_Transport->Send(std::move(transfer), [this, operation, completion = std::move(completion)](
                                                            platform::WebTransferResult result) {
        m_InFlight.reset();
        m_Operation.reset();
        operation->m_Done = true;
        operation->m_TimedOut = result.TimedOut;
        const auto* read = std::any_cast<std::int64_t>(&result.Reply);
        const std::int64_t timeStamp = read != nullptr ? *read : ReadTimeStamp(result.Body);
        if (completion) {
            completion(timeStamp);
        }
    });
    return operation;
}

std::int64_t ServerTimeLoader::ReadTimeStamp(const std::string& body) {
    if (body.empty()) {
        return 0;
    }
    nlohmann::json reply;
    try {
        reply = ProjectUtils::ReplyJson::Parse(body);
    } catch (const std::exception&) {
        return 0;  // not JSON, or nested deeper than a reply may be
    }
    if (!reply.is_object()) {
        return 0;
    }
    Responce responce;
    auto status = reply.find("Status");
    if (status != reply.end()) {
        // 4294967296 is no status 0.
        const std::optional<int> read = ProjectUtils::ReplyJson::ToInteger<int>(*status);
        if (!read) {
            return 0;
        }
        responce.Status = *read;
    }
    auto error = reply.find("Error");
    if (error != reply.end() && !error->is_null() && !error->is_string()) {
        return 0;
    }
    auto data = reply.find("Data");
    if (data != reply.end()) {
        const std::optional<std::int64_t> read = ProjectUtils::ReplyJson::ToInteger<std::int64_t>(*data);
        if (!read) {
            return 0;
        }
        responce.Data = *read;
    }
    // A stamp beyond any date the clock can hold is as good as none.
    return responce.Status == 0 && ServerSynchronizedClock::IsPossibleTimeStamp(responce.Data) ? responce.Data
                                                                                               : 0;
}

}  // namespace TimeUtils
