#include "online/bundles/AssetBundleServerManifestLoader.h"

#include <utility>

#include "engine/Log.h"
#include "frame/save/SaveJson.h"

namespace RemoteResourcesSystem {

AssetBundleServerManifestLoader::AssetBundleServerManifestLoader(
    std::unique_ptr<ProjectUtils::WebRequestSender> requestSender, std::string manifestURL)
    : m_ServerURL(GetServerURL(manifestURL)),
      m_ManifestURL(std::move(manifestURL)),
      m_RequestSender(std::move(requestSender)) {}

std::string AssetBundleServerManifestLoader::GetServerURL(std::string_view manifestURL) {
    const std::size_t scheme = manifestURL.find("://");
    if (scheme == std::string_view::npos) {
        return std::string(manifestURL);
    }
    const std::size_t slash = manifestURL.find('/', scheme + 3);
    return std::string(manifestURL.substr(0, slash));
}

std::string AssetBundleServerManifestLoader::MakeManifestURL(std::string_view serverBase,
                                                             std::string_view applicationId,
                                                             std::string_view version) {
    if (serverBase.empty()) {
        return {};
    }
    const std::size_t first = version.find('.');
    const std::size_t second = first == std::string_view::npos ? first : version.find('.', first + 1);
    const std::string_view majorMinor =
        second == std::string_view::npos ? version : version.substr(0, second);
    return std::string(serverBase) + "/api/bundles/v3/" + std::string(applicationId) + "/android/" +
           std::string(majorMinor);
}

engine::Routine AssetBundleServerManifestLoader::Load(int timeout) {
    if (!m_RequestSender || m_ManifestURL.empty()) {
        co_return;
    }
    if (m_RequestSender->IsBusy()) {
        engine::WaitWhile busy{[this] { return m_RequestSender->IsBusy(); }};
        co_yield std::move(busy);
        co_return;
    }
    auto wait = m_RequestSender->Post<SaveSystem::Json>(
        m_ManifestURL, timeout, [this](const ProjectUtils::WebResponse& response) {
            const auto* data = response.GetData<SaveSystem::Json>();
            if (!response.IsSuccess() || data == nullptr) {
                engine::Log::Warning("Bundle manifest not received, status " +
                                     std::to_string(response.Status));
                return;
            }
            auto manifest =
                AssetBundleServerManifest::Parse(nlohmann::json::parse(data->dump()), m_ServerURL);
            if (!manifest) {
                engine::Log::Warning(
                    "Bundle manifest refused: not an object of groups, or a bundle named twice");
                return;
            }
            m_Manifest = std::move(manifest);
        });
    if (wait) {
        co_yield std::move(*wait);
    }
}

}  // namespace RemoteResourcesSystem
