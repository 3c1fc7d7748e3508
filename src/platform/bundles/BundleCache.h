#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "platform/web/WebTransport.h"

namespace platform {

// One ask of the cache for a version: loaded from the cache, or downloaded, checked and stored
// first. Done once it has an outcome; the archive is there when it was asked to load.
class BundleRequest final : public engine::AsyncOperation {
public:
    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Progress; }
    bool Succeeded() const { return m_Succeeded; }
    // The loaded archive; none when it failed or only caching was asked for.
    const std::shared_ptr<const BundleArchive>& Archive() const { return m_Archive; }
    // Why it failed; names no address.
    const std::string& Error() const { return m_Error; }

private:
    friend class BundleCache;
    bool m_Done = false;
    bool m_Succeeded = false;
    float m_Progress = 0.0f;
    std::shared_ptr<const BundleArchive> m_Archive;
    std::string m_Error;
};

// The versions of each downloaded bundle, kept in the data folder as
// "<folder>/<bundle name>/<32 hex digits>.bundle". A file is stored only when its digest is its
// version and it reads as an archive of that name, and is checked again whenever it is loaded;
// every path is built from a checked name and a parsed version. Main thread only.
class BundleCache {
public:
    static constexpr std::string_view FolderName = "Bundles";
    static constexpr std::string_view Extension = ".bundle";

    BundleCache(std::filesystem::path folder, std::shared_ptr<IWebTransport> transport);
    ~BundleCache();
    BundleCache(const BundleCache&) = delete;
    BundleCache& operator=(const BundleCache&) = delete;

    // The cache can be asked (it keeps no index to read first).
    bool IsReady() const { return true; }

    // The cached versions of the bundle, oldest stored first.
    std::vector<BundleHash> List(std::string_view name) const;
    bool Has(std::string_view name, const BundleHash& hash) const;
    // True when a file was removed.
    bool Remove(std::string_view name, const BundleHash& hash);
    // The cached version, checked again; none when missing or damaged (a damaged file is removed).
    std::shared_ptr<const BundleArchive> Load(std::string_view name, const BundleHash& hash);

    // A cached version loads from the cache; otherwise it is downloaded from the address, checked
    // and stored. With load false the archive is not kept in the request.
    std::shared_ptr<BundleRequest> Get(std::string name, BundleHash hash, std::string url, bool load,
                                       std::chrono::milliseconds timeout = std::chrono::seconds(30));

    const std::filesystem::path& Folder() const { return m_Folder; }

    // What a downloaded file reads as when it is the version of the bundle; none otherwise, and
    // error tells why.
    static std::shared_ptr<const BundleArchive> Check(std::string_view name, const BundleHash& hash,
                                                      std::string_view bytes, std::string& error);

private:
    std::filesystem::path PathOf(std::string_view name, const BundleHash& hash) const;

    std::filesystem::path m_Folder;
    std::shared_ptr<IWebTransport> m_Transport;
    std::vector<WebTransferId> m_Running;
};

}  // namespace platform
