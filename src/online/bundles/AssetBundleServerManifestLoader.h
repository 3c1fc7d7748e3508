#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "online/bundles/AssetBundleServerManifest.h"
#include "util/web/WebRequestSender.h"

namespace RemoteResourcesSystem {

// Asks the bundle server for its manifest, one request at a time for both bundles: a caller that
// finds a request running waits for it and uses its result.
class AssetBundleServerManifestLoader {
public:
    AssetBundleServerManifestLoader(std::unique_ptr<ProjectUtils::WebRequestSender> requestSender,
                                    std::string manifestURL);

    // The text before the first "/" after "://"; the whole address when there is none.
    static std::string GetServerURL(std::string_view manifestURL);
    // The bundle server's base, "/api/bundles/v3/", the application id, "/android/" and the
    // version cut before its second "." ("1.7.6" gives "1.7"). Empty for an empty base.
    static std::string MakeManifestURL(std::string_view serverBase, std::string_view applicationId,
                                       std::string_view version);

    const std::optional<AssetBundleServerManifest>& GetManifest() const { return m_Manifest; }
    const std::string& ManifestURL() const { return m_ManifestURL; }

    // Sends the request (a POST without a body, the time-out in seconds) and waits for it, or,
    // while one runs, waits for that one. A failure leaves the manifest as it was.
    engine::Routine Load(int timeout);

private:
    std::string m_ServerURL;
    std::string m_ManifestURL;
    std::unique_ptr<ProjectUtils::WebRequestSender> m_RequestSender;
    std::optional<AssetBundleServerManifest> m_Manifest;
};

}  // namespace RemoteResourcesSystem
