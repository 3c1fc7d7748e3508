/*
 * Asks for the store's version over HTTP, reads the JSON replies and picks the loaders from the
 * settings. Each Load of the two request-based loaders replaces m_Request, and IsLoaded and
 * GetVersion read that same object, so they speak of the latest request only. A reply that was
 * read but offers no usable version still counts as loaded, with an empty version; the combined
 * loader therefore does not turn to its reserve for it.
 */
#include "ads/gate/StoreVersionLoaders.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "ads/mediation/AdsSettings.h"
#include "platform/web/ServerHost.h"
#include "util/web/ReplyJson.h"
#include "util/web/URLManager.h"

namespace Ads {

namespace {

// The pointer is null until the first Load, which reads as not finished.
template <class T>
bool Finished(const std::unique_ptr<ProjectUtils::HttpRequest<T>>& request) {
    return request && request->IsDone() && request->IsSuccessful();
}

// A count or status: missing reads as 0; null, or anything but an integer within int, spoils the
// reply, so that 4294967297 is no count of 1.
std::int32_t IntegerMember(const nlohmann::json& json, const char* name) {
    // Null is caught here, apart from the missing member, so that it cannot pass for a 0.
    if (const auto found = json.find(name); found != json.end() && found->is_null()) {
        throw std::invalid_argument(std::string("\"") + name + "\" is null");
    }
    return ProjectUtils::ReplyJson::IntegerMember<std::int32_t>(json, name);
}

}  // namespace

// Members that are missing read as empty; a member of the wrong kind spoils the reply.
void from_json(const nlohmann::json& json, LookupResult& result) {
    // The fallback covers an absent key only: a null version throws, and since the results are
    // converted as one list, a single such entry fails the whole lookup reply.
    result.Version = json.value("version", std::string());
}

void from_json(const nlohmann::json& json, LookupResponse& response) {
    response.ResultCount = IntegerMember(json, "resultCount");
    response.Results = json.value("results", std::vector<LookupResult>());
}

void from_json(const nlohmann::json& json, StoreVersionData& data) {
    data.Ip = json.value("ip", std::string());
    data.CountryCode = json.value("country_code", std::string());
    data.AppVersion = json.value("app_version", std::string());
}

void from_json(const nlohmann::json& json, StoreVersionResponse& response) {
    response.Status = IntegerMember(json, "status");
    // Unlike the members inside it, "data" may be null as well as missing; Data then keeps its
    // empty strings and GetVersion has nothing to offer.
    const auto data = json.find("data");
    if (data != json.end() && !data->is_null()) {
        response.Data = data->get<StoreVersionData>();
    }
}

IOSStoreVersionLoader::IOSStoreVersionLoader(std::shared_ptr<platform::IWebTransport> transport,
                                             std::string baseUrl, std::string bundleId)
    : m_Transport(std::move(transport)), m_BaseUrl(std::move(baseUrl)), m_BundleId(std::move(bundleId)) {}

bool IOSStoreVersionLoader::IsLoaded() const {
    return Finished(m_Request);
}

engine::Routine IOSStoreVersionLoader::Load() {
    // The request is a member because its result is read after the routine has ended. The path is
    // added here, while CustomStoreVersionLoader gets a URL that already contains its own.
    m_Request = std::make_unique<ProjectUtils::HttpRequest<LookupResponse>>(
        m_Transport, m_BaseUrl + Path + "?bundleId=" + ProjectUtils::EscapeUrlText(m_BundleId));
    return m_Request->Send();
}

std::string IOSStoreVersionLoader::GetVersion() const {
    if (!IsLoaded()) {
        return {};
    }
    const LookupResponse& reply = m_Request->GetResult();
    // Both checks are needed: a count of 1 beside an empty list would otherwise call front() on an
    // empty vector. A count of 2 gives an empty version, as it does not say which result is ours.
    return reply.ResultCount == 1 && reply.Results.size() == 1 ? reply.Results.front().Version
                                                               : std::string();
}

CustomStoreVersionLoader::CustomStoreVersionLoader(std::shared_ptr<platform::IWebTransport> transport,
                                                   std::string url, std::string bundleId)
    : m_Transport(std::move(transport)), m_URL(std::move(url)), m_BundleId(std::move(bundleId)) {}

bool CustomStoreVersionLoader::IsLoaded() const {
    return Finished(m_Request);
}

engine::Routine CustomStoreVersionLoader::Load() {
    m_Request = std::make_unique<ProjectUtils::HttpRequest<StoreVersionResponse>>(
        m_Transport, m_URL + "?bundle_id=" + ProjectUtils::EscapeUrlText(m_BundleId));
    return m_Request->Send();
}

std::string CustomStoreVersionLoader::GetVersion() const {
    if (!IsLoaded()) {
        return {};
    }
    const StoreVersionResponse& reply = m_Request->GetResult();
    // The two status checks group before the conditional. A reply without a status reads as 0 and
    // is accepted; a status of 404 gives an empty version.
    return reply.Status == 0 || reply.Status == 200 ? reply.Data.AppVersion : std::string();
}

engine::Routine CombinedStoreVersionLoader::Load() {
    // The loads run one after the other, because the main loader's outcome is known only once its
    // routine has ended. When it succeeds, the reserve keeps whatever it loaded earlier, and
    // GetVersion still prefers the main one.
    co_yield m_MainLoader->Load();
    if (!m_MainLoader->IsLoaded()) {
        co_yield m_ReserveLoader->Load();
    }
}

std::shared_ptr<IStoreVersionLoader> CreateStoreVersionLoader(
    const platform::ISettings& settings, std::shared_ptr<platform::IWebTransport> transport,
    const std::string& bundleId) {
    const std::string lookup = platform::ServerBaseUrl(
        AdsSettings::StoreLookupHostSetting, settings.GetString(AdsSettings::StoreLookupHostSetting));
    const std::string custom = platform::ServerBaseUrl(
        AdsSettings::StoreVersionHostSetting, settings.GetString(AdsSettings::StoreVersionHostSetting));
    std::shared_ptr<IStoreVersionLoader> main =
        lookup.empty() ? nullptr : std::make_shared<IOSStoreVersionLoader>(transport, lookup, bundleId);
    std::shared_ptr<IStoreVersionLoader> reserve =
        custom.empty() ? nullptr
                       : std::make_shared<CustomStoreVersionLoader>(
                             transport, custom + CustomStoreVersionLoader::Path, bundleId);
    // The combined loader calls both of its loaders unchecked, so it is built only when both
    // exist; a single one is returned as it is.
    if (main && reserve) {
        return std::make_shared<CombinedStoreVersionLoader>(main, reserve);
    }
    return main ? main : reserve;
}

}  // namespace Ads
