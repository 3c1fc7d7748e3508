// The bundle server's manifest and its bundle files come from the network: any manifest must give
// none or entries of the two bundles with valid versions and paths under the server, and any file
// must read as none or as an archive that writes back to bytes reading the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "online/bundles/AssetBundleServerManifest.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void Manifest(std::string_view text) {
    const std::string server = "https://bundles.example";
    auto manifest = RemoteResourcesSystem::AssetBundleServerManifest::ParseText(text, server);
    if (!manifest) {
        return;
    }
    Require(manifest->Count() <= 2);
    for (std::string_view name : {"remotebalance", "remoteresources", "other"}) {
        const auto url = manifest->GetDownloadURL(name);
        Require(url.has_value() == manifest->GetHash(name).IsValid());
        if (url) {
            Require(url->starts_with(server + "/"));
        }
    }
}

void Archive(std::string_view bytes) {
    auto archive = platform::BundleArchive::Parse(bytes);
    if (!archive) {
        return;
    }
    Require(platform::BundleArchive::IsValidName(archive->Name()));
    for (const auto& [name, asset] : archive->Assets()) {
        Require(platform::BundleArchive::IsValidName(name));
    }
    const std::string written = archive->Write();
    auto again = platform::BundleArchive::Parse(written);
    Require(again.has_value() && again->Write() == written);
    // A file is stored only under its own version.
    std::string error;
    Require(platform::BundleCache::Check(archive->Name(), platform::BundleHash::Of(written), written,
                                         error) != nullptr);
    Require(platform::BundleCache::Check(archive->Name(), platform::BundleHash::Of(written + "x"), written,
                                         error) == nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    Manifest(input);
    Archive(input);
    return 0;
}
