/*
 * Turns a host setting into the geo request and reads the country code strictly from the reply
 * body. Load hands ReadCountryCode to the request as its reader, so the completion sees a code or
 * none, not why a reply was turned down.
 */
#include "online/region/RegionLoader.h"

#include <exception>

#include "platform/web/ServerHost.h"
#include "util/web/ReplyJson.h"

namespace ProjectUtils {

std::string RegionLoader::UrlFor(const std::string& host) {
    const std::string base = platform::ServerBaseUrl(GeoServerHostSetting, host);
    // An empty base must stay empty: with the path added it would become "/geoip" and no longer
    // count as having no URL.
    return base.empty() ? std::string() : base + std::string(Path);
}

RegionLoader::RegionLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                           int timeoutInSeconds)
    : m_Request(std::move(transport), std::move(url), timeoutInSeconds, "RegionLoader") {}

std::shared_ptr<const RegionLoader::Operation> RegionLoader::Load(Completion completion) {
    // This answer comes before Load returns, so a caller must have its own state ready before the
    // call.
    if (!m_Request.HasUrl() && completion) {
        completion(std::nullopt);
    }
    return m_Request.Send(&ReadCountryCode, std::move(completion));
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
    // A reply without Status keeps the default 0 and so counts as a success.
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
        // A missing or null code becomes an empty string, not none: {"Status":0,"Data":{}} gives
        // "".
        response.Data =
            Data{code != data->end() && code->is_string() ? code->get<std::string>() : std::string()};
    }
    if (response.Status != 0 || !response.Data) {
        return std::nullopt;
    }
    return response.Data->CountryCode;
}

}  // namespace ProjectUtils
