#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/routine/Routine.h"
#include "platform/Settings.h"
#include "platform/web/WebTransport.h"
#include "util/web/HttpRequest.h"

namespace Ads {

// Learns the version the app store offers.
class IStoreVersionLoader {
public:
    virtual ~IStoreVersionLoader() = default;
    // The last request has finished and its reply was read.
    virtual bool IsLoaded() const = 0;
    // Ends when the request has finished.
    virtual engine::Routine Load() = 0;
    // Empty when there is none.
    virtual std::string GetVersion() const = 0;
};

// The app store's lookup reply: {"resultCount", "results": [{"version"}]}.
struct LookupResult {
    std::string Version;
};
struct LookupResponse {
    std::int32_t ResultCount = 0;
    std::vector<LookupResult> Results;
};
void from_json(const nlohmann::json& json, LookupResult& result);
void from_json(const nlohmann::json& json, LookupResponse& response);

// Our own store-version endpoint's reply: {"status", "data": {"ip", "country_code", "app_version"}}.
struct StoreVersionData {
    std::string Ip;
    std::string CountryCode;
    std::string AppVersion;
};
struct StoreVersionResponse {
    std::int32_t Status = 0;
    StoreVersionData Data;
};
void from_json(const nlohmann::json& json, StoreVersionData& data);
void from_json(const nlohmann::json& json, StoreVersionResponse& response);

// The app store's lookup service: "<host>/lookup?bundleId=<identifier>"; a version only when the
// reply holds exactly one result.
class IOSStoreVersionLoader final : public IStoreVersionLoader {
public:
    static constexpr const char* Path = "/lookup";

    IOSStoreVersionLoader(std::shared_ptr<platform::IWebTransport> transport, std::string baseUrl,
                          std::string bundleId);
    bool IsLoaded() const override;
    engine::Routine Load() override;
    std::string GetVersion() const override;

private:
    std::shared_ptr<platform::IWebTransport> m_Transport;
    std::string m_BaseUrl;
    std::string m_BundleId;
    std::unique_ptr<ProjectUtils::HttpRequest<LookupResponse>> m_Request;
};

// Our endpoint: "<url>?bundle_id=<identifier>"; a version only with the status 0 or 200.
class CustomStoreVersionLoader final : public IStoreVersionLoader {
public:
    // Where our endpoint answers on its host.
    static constexpr const char* Path = "/store-version";

    CustomStoreVersionLoader(std::shared_ptr<platform::IWebTransport> transport, std::string url,
                             std::string bundleId);
    bool IsLoaded() const override;
    engine::Routine Load() override;
    std::string GetVersion() const override;

private:
    std::shared_ptr<platform::IWebTransport> m_Transport;
    std::string m_URL;
    std::string m_BundleId;
    std::unique_ptr<ProjectUtils::HttpRequest<StoreVersionResponse>> m_Request;
};

// The main loader, and the reserve one only when the main one could not load.
class CombinedStoreVersionLoader final : public IStoreVersionLoader {
public:
    CombinedStoreVersionLoader(std::shared_ptr<IStoreVersionLoader> mainLoader,
                               std::shared_ptr<IStoreVersionLoader> reserveLoader)
        : m_MainLoader(std::move(mainLoader)), m_ReserveLoader(std::move(reserveLoader)) {}
    bool IsLoaded() const override { return m_MainLoader->IsLoaded() || m_ReserveLoader->IsLoaded(); }
    engine::Routine Load() override;
    std::string GetVersion() const override {
        return m_MainLoader->IsLoaded() ? m_MainLoader->GetVersion() : m_ReserveLoader->GetVersion();
    }

private:
    std::shared_ptr<IStoreVersionLoader> m_MainLoader;
    std::shared_ptr<IStoreVersionLoader> m_ReserveLoader;
};

// The loader the settings name, for a composition that closes the gate: the app store's lookup
// first and our endpoint as its reserve, each only when its host is set and passes the one rule for
// server hosts; null when neither does.
std::shared_ptr<IStoreVersionLoader> CreateStoreVersionLoader(
    const platform::ISettings& settings, std::shared_ptr<platform::IWebTransport> transport,
    const std::string& bundleId);

}  // namespace Ads
