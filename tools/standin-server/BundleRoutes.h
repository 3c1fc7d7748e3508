#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace standin {

class StandinServer;

// The bundle server, as the game's remote bundles talk to it:
//   POST "/api/bundles/v3/<app id>/android/<major.minor>"  the manifest: the envelope with
//        {"bundles": {<name>: {"name","file","manifest","AssetFileHash","fileInfo"}}} for every
//        published bundle. "mode" picks a fault: "duplicate" (one bundle listed twice),
//        "badhash" and "nohash" (the hash unreadable or left out), "invalid" (the listed version
//        is the bundle with its "Job" table emptied, which the game must refuse), "error",
//        "html", "empty", "slow" ("delay" ms) and "hang" as elsewhere.
//   GET  "/bundles/<name>/<hash>.bundle"  a published version's file; "mode" "mismatch" serves
//        other bytes than the version names, "trickle" writes the file "chunk" bytes (1024) at a
//        time every "delay" ms (20), "slow" and "hang" as elsewhere; 404 when unknown.
//   POST "/control/bundles" (from this computer) publishes a bundle: {"file": Base64 of a bundle
//        file}; a file that is not a bundle is refused with 400.
// Faults are set for a path through the control request "/control/fault" as for every route.
class BundleRoutes {
public:
    static constexpr std::string_view ManifestPattern = "/api/bundles/v3/[^/]+/android/[^/]+";
    static constexpr std::string_view FilesFolder = "/bundles/";
    static constexpr std::string_view ControlPath = "/control/bundles";

    static void Add(StandinServer& server);

    // Publishes a bundle file on the server (replacing the one of the same name); false when the
    // bytes are not a bundle. Gives the version's file path through `path`.
    static bool Publish(StandinServer& server, std::string bytes, std::string* path = nullptr);
    static void Unpublish(StandinServer& server, std::string_view name);
    // Publishes every "*.bundle" file of the folder; gives how many were taken.
    static int PublishFolder(StandinServer& server, const std::filesystem::path& folder);
    // The manifest's path for an application and a version ("1.7.6" asks for "1.7").
    static std::string ManifestPath(std::string_view applicationId, std::string_view majorMinor);
};

}  // namespace standin
