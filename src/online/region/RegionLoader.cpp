#include "online/region/RegionLoader.h"

#include <any>
#include <chrono>
#include <exception>
#include <stdexcept>

#include "platform/web/ServerHost.h"
#include "util/web/ReplyJson.h"

namespace ProjectUtils {

std::string RegionLoader::UrlFor(const std::string& host) {
    const std::string base = platform::ServerBaseUrl(GeoServerHostSetting, host);
    return base.empty() ? std::string() : base + std::string(Path);
}

RegionLoader::RegionLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                           int timeoutInSeconds)
    : m_Transport(std::move(transport)), m_URL(std::move(url)), m_TimeoutInSeconds(timeoutInSeconds) {
    if (!m_Transport) {
        throw std::invalid_argument("RegionLoader: the web transport is required");
    }
}

RegionLoader::~RegionLoader() {
    if (m_InFlight) {
        m_Transport->Cancel(*m_InFlight);
    }
}

std::shared_ptr<const RegionLoader::Operation> RegionLoader::Load(Completion completion) {
    auto operation = std::make_shared<Operation>();
    if (m_URL.empty()) {
        operation->m_Done = true;
        if (completion) {
            completion(std::nullopt);
        }
        return operation;
    }
    if (m_InFlight) {
        m_Transport->Cancel(*m_InFlight);
    }
    platform::WebTransfer transfer;
    transfer.Method = "GET";
    transfer.Url = m_URL;
    if (m_TimeoutInSeconds > 0) {
        transfer.Timeout = std::chrono::seconds(m_TimeoutInSeconds);
    }
    transfer.ReadReply = [](const platform::WebTransferResult& reply) {
        return std::any(ReadCountryCode(reply.Body));
    };
    m_InFlight = m_Transport->Send(std::move(transfer), [this, operation, completion = std::move(completion)](
                                                            platform::WebTransferResult result) {
        m_InFlight.reset();
        operation->m_Done = true;
        const auto* read = std::any_cast<std::optional<std::string>>(&result.Reply);
        std::optional<std::string> code = read != nullptr ? *read : ReadCountryCode(result.Body);
        if (completion) {
            completion(std::move(code));
        }
    });
    return operation;
}

std::optional<std::string> RegionLoader::ReadCountryCode(const std::string& body) {
    if (body.empty()) {
        return std::nullopt;
    }
    nlohmann::json reply;
    try {
        reply = ReplyJson::Parse(body);
    } catch (const std::exception&) {
        return std::nullopt;  // not JSON, or nested deeper than a reply may be
    }
    if (!reply.is_object()) {
        return std::nullopt;
    }
    Response response;
    auto status = reply.find("Status");
    if (status != reply.end()) {
        // 4294967296 is no status 0.
        const std::optional<int> read = ReplyJson::ToInteger<int>(*status);
        if (!read) {
            return std::nullopt;
        }
        response.Status = *read;
    }
    auto error = reply.find("Error");
    if (error != reply.end() && !error->is_null() && !error->is_string()) {
        return std::nullopt;
    }
    auto data = reply.find("Data");
    if (data != reply.end() && !data->is_null()) {
        if (!data->is_object()) {
            return std::nullopt;
        }
        auto code = data->find("countryCode");
        if (code != data->end() && !code->is_null() && !code->is_string()) {
            return std::nullopt;
        }
        response.Data =
            Data{code != data->end() && code->is_string() ? code->get<std::string>() : std::string()};
    }
    if (response.Status != 0 || !response.Data) {
        return std::nullopt;
    }
    return response.Data->CountryCode;
}

}  // namespace ProjectUtils
