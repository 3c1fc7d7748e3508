#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "online/web/ServerGetRequest.h"
#include "platform/web/WebTransport.h"

namespace ProjectUtils {

// Asks the geo-IP server for the player's country. Only the body decides: a reply that is
// missing, does not parse as the record, carries a Status other than 0 or has no Data gives none.
class RegionLoader {
public:
    static constexpr std::string_view Path = "/geoip";
    // The geo-IP server's address, e.g. "https://geo.example.com" (no scheme means https; plain
    // http only to this computer); empty or refused: no request is sent and the region stays as
    // saved, or unknown.
    static constexpr std::string_view GeoServerHostSetting = "GeoServerHost";
    // A server that accepts and never answers must not hold the start-up.
    static constexpr int TimeoutInSeconds = 10;

    // The reply's member "countryCode".
    struct Data {
        std::string CountryCode;
    };
    struct Response {
        int Status = 0;
        std::string Error;
        std::optional<RegionLoader::Data> Data;
    };

    // A request in flight; done once its completion has run or the request was dropped.
    using Operation = ServerGetRequest::Operation;

    using Completion = std::function<void(std::optional<std::string> countryCode)>;

    // The geo URL of a host setting: empty for an empty host and for one the server-host rule
    // refuses (platform::ServerBaseUrl).
    static std::string UrlFor(const std::string& host);

    // An empty URL sends nothing. A time-out of 0 or less leaves the transport's. The end of the
    // loader drops a request still in flight: its completion never runs.
    RegionLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url, int timeoutInSeconds);

    const std::string& Url() const { return m_Request.Url(); }
    bool HasUrl() const { return m_Request.HasUrl(); }

    // Sends the request; the completion gets the country code (which may be empty) or none. Without
    // a URL the completion gets none at once.
    std::shared_ptr<const Operation> Load(Completion completion);

    // The country code a reply body carries, or none. Read on the transfer's thread.
    static std::optional<std::string> ReadCountryCode(const std::string& body);

private:
    ServerGetRequest m_Request;
};

}  // namespace ProjectUtils
