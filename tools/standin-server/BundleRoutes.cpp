/*
 * Serves bundles over HTTP for a server: a manifest of the published bundles, the bundle files,
 * and a control route that publishes new ones. Add creates the shared state and registers it under
 * the server's address; Publish and Unpublish look it up there, so they have no effect until Add
 * has run. The `mode` parameter of a request makes the manifest and file routes answer with a
 * chosen fault or delay.
 */
#include "BundleRoutes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>

#include "StandinServer.h"
#include "platform/Base64.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"

namespace standin {

namespace {

// Publish computes the hash from these bytes and replaces both together, so the two stay in step.
struct Published {
    std::string Bytes;
    std::string Hash;
};

// The bundles of one server; the routes and the tests' calls meet here.
struct BundleState {
    // Guards both maps below; a manifest request can write to Files, so it needs the lock as much
    // as Publish does.
    std::mutex Mutex;
    std::map<std::string, Published, std::less<>> Bundles;
    // Versions served although no longer published (the "invalid" fault's variants).
    std::map<std::string, std::string, std::less<>> Files;
};

// Guards the registry alone. StateOf copies the shared pointer out and releases this lock before a
// caller takes the state's own mutex, so the two are not held together.
std::mutex RegistryMutex;
std::map<const StandinServer*, std::shared_ptr<BundleState>>& Registry() {
    static std::map<const StandinServer*, std::shared_ptr<BundleState>> registry;
    return registry;
}

// Null when Add has not run for this server.
std::shared_ptr<BundleState> StateOf(const StandinServer& server) {
    std::lock_guard lock(RegistryMutex);
    auto found = Registry().find(&server);
    return found != Registry().end() ? found->second : nullptr;
}

// The manifest entries, the lookup in File and the path given back by Publish all come from here,
// so they agree. The GET pattern in Add has to match whatever this builds.
std::string FilePath(const std::string& name, const std::string& hash) {
    return std::string(BundleRoutes::FilesFolder) + name + "/" + hash + ".bundle";
}

// The replies the manifest fails with; none for any other mode.
std::optional<Reply> Failure(const std::string& mode) {
    Reply reply;
    if (mode == "error") {
        reply.Status = 500;
        reply.Body = StandinServer::Envelope(StandinServer::DefaultErrorCode,
                                             std::string(StandinServer::DefaultErrorText), nullptr);
    } else if (mode == "html") {
        reply.ContentType = "text/html";
        reply.Body = "<!DOCTYPE html><html><body><h1>502 Bad Gateway</h1></body></html>";
    } else if (mode == "hang") {
        reply.Held = true;
    } else if (mode != "empty") {
        // "empty" does not get here: it sends the reply just as it was constructed, with no body
        // set.
        return std::nullopt;
    }
    return reply;
}

std::chrono::milliseconds Delay(const Request& request,
                                int fallback = static_cast<int>(StandinServer::DefaultSlowDelay.count())) {
    return std::chrono::milliseconds(request.IntParam("delay", fallback));
}

nlohmann::json Entry(const std::string& name, const std::string& hash) {
    return {{"name", name},
            {"file", FilePath(name, hash)},
            {"manifest", ""},
            {"AssetFileHash", hash},
            {"fileInfo", ""}};
}

Reply Manifest(BundleState& state, const Request& request) {
    const std::string mode = request.Param("mode", "ok");
    if (auto failure = Failure(mode)) {
        return *failure;
    }
    Reply reply;
    if (mode == "slow") {
        reply.Delay = Delay(request);
    }
    nlohmann::json bundles = nlohmann::json::object();
    nlohmann::json extra = nlohmann::json::object();
    std::lock_guard lock(state.Mutex);
    for (const auto& [name, published] : state.Bundles) {
        nlohmann::json entry = Entry(name, published.Hash);
        if (mode == "badhash") {
            entry["AssetFileHash"] = "not-a-version";
        } else if (mode == "nohash") {
            entry.erase("AssetFileHash");
        } else if (mode == "duplicate") {
            // The same entry is listed a second time under another key: a bundle "Main" also
            // appears as "MainAgain" in the "again" object.
            extra[name + "Again"] = entry;
        } else if (mode == "invalid") {
            // Rebuilds the bundle with its "Job" asset emptied, or added empty if there was none.
            // Parse gives a value here because Publish stores only bytes it has parsed.
            auto archive = platform::BundleArchive::Parse(published.Bytes);
            platform::BundleArchive emptied(name);
            for (const auto& [asset, content] : archive->Assets()) {
                emptied.Add(content.Type, asset, asset == "Job" ? std::string() : content.Bytes);
            }
            if (!emptied.Find("Job")) {
                emptied.Add(platform::BundleArchive::Kind::Text, "Job", "");
            }
            std::string bytes = emptied.Write();
            const std::string hash = platform::BundleHash::Of(bytes).ToString();
            // The variant has a hash of its own, so its entry is consistent and only the content
            // is bad. It is kept in Files because File would not find that path among the
            // published bundles.
            state.Files[FilePath(name, hash)] = std::move(bytes);
            entry = Entry(name, hash);
        }
        bundles[name] = std::move(entry);
    }
    nlohmann::json data{{"bundles", bundles}};
    if (!extra.empty()) {
        data["again"] = extra;
    }
    reply.Body = StandinServer::Envelope(200, std::nullopt, data);
    return reply;
}

Reply File(BundleState& state, const Request& request) {
    const std::string mode = request.Param("mode", "ok");
    Reply reply;
    reply.ContentType = "application/octet-stream";
    if (mode == "hang") {
        reply.Held = true;
        return reply;
    }
    if (mode == "slow") {
        reply.Delay = Delay(request);
    } else if (mode == "trickle") {
        // A chunk size of zero or less is raised to 1, since a negative number would become huge
        // as size_t.
        reply.ChunkSize = static_cast<std::size_t>(std::max(1, request.IntParam("chunk", 1024)));
        reply.ChunkDelay = Delay(request, 20);
    }
    std::lock_guard lock(state.Mutex);
    auto served = state.Files.find(request.Path);
    if (served == state.Files.end()) {
        // Compares against the current hash, so the path of a replaced version is no longer found
        // here.
        for (const auto& [name, published] : state.Bundles) {
            if (FilePath(name, published.Hash) == request.Path) {
                reply.Body = published.Bytes;
                break;
            }
        }
    } else {
        reply.Body = served->second;
    }
    if (reply.Body.empty()) {
        reply.Status = 404;
        reply.ContentType = "text/plain";
        reply.Body = "no such bundle";
    } else if (mode == "mismatch") {
        // Changes only the reply's copy; the body then no longer has the hash named in its path.
        reply.Body += "text Extra 0\n\n";
    }
    return reply;
}

}  // namespace

void BundleRoutes::Add(StandinServer& server) {
    auto state = std::make_shared<BundleState>();
    {
        std::lock_guard lock(RegistryMutex);
        Registry()[&server] = state;
    }
    server.Handle("POST", std::string(ManifestPattern),
                  [state](const Request& request) { return Manifest(*state, request); });
    server.Handle("GET", std::string(FilesFolder) + "[A-Za-z0-9_.-]+/[0-9a-f]+\\.bundle",
                  [state](const Request& request) { return File(*state, request); });
    // This handler goes through Publish and the registry, while the two above hold the state
    // directly.
    server.Handle("POST", std::string(ControlPath), [&server](const Request& request) {
        Reply reply;
        if (request.RemoteAddress != "127.0.0.1" && request.RemoteAddress != "::1" &&
            request.RemoteAddress != "::ffff:127.0.0.1") {
            reply.Status = 403;
            reply.Body =
                StandinServer::Envelope(403, "Bundles are published from this computer only", nullptr);
            return reply;
        }
        // With exceptions turned off, malformed JSON yields a value that is not an object, so it
        // ends in the 400 reply below.
        const nlohmann::json body = nlohmann::json::parse(request.Body, nullptr, false);
        const auto file = body.is_object() ? body.find("file") : body.end();
        std::optional<std::string> bytes;
        if (file != body.end() && file->is_string()) {
            bytes = platform::Base64Decode(file->get<std::string>());
        }
        std::string path;
        if (!bytes || !Publish(server, std::move(*bytes), &path)) {
            reply.Status = 400;
            reply.Body =
                StandinServer::Envelope(400, "Expected {\"file\": Base64 of a bundle file}", nullptr);
            return reply;
        }
        reply.Body = StandinServer::Envelope(200, std::nullopt, {{"file", path}});
        return reply;
    });
}

// Returns false, with `path` untouched, when the server has no state or the bytes do not parse.
// The bundle's name comes from the archive itself, and publishing that name again replaces the
// earlier version.
bool BundleRoutes::Publish(StandinServer& server, std::string bytes, std::string* path) {
    auto state = StateOf(server);
    auto archive = platform::BundleArchive::Parse(bytes);
    if (!state || !archive) {
        return false;
    }
    // The hash has to be taken before the bytes are moved into the map.
    const std::string hash = platform::BundleHash::Of(bytes).ToString();
    if (path != nullptr) {
        *path = FilePath(archive->Name(), hash);
    }
    std::lock_guard lock(state->Mutex);
    state->Bundles[archive->Name()] = Published{std::move(bytes), hash};
    return true;
}

// An unknown name is ignored. Variants that the "invalid" mode put in Files stay available.
void BundleRoutes::Unpublish(StandinServer& server, std::string_view name) {
    if (auto state = StateOf(server)) {
        std::lock_guard lock(state->Mutex);
        if (auto found = state->Bundles.find(name); found != state->Bundles.end()) {
            state->Bundles.erase(found);
        }
    }
}

// Returns how many files were accepted; those that do not parse are skipped, and a folder that
// cannot be opened gives 0. Two files holding the same bundle name count as two, though the later
// one replaces the first.
int BundleRoutes::PublishFolder(StandinServer& server, const std::filesystem::path& folder) {
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != ".bundle") {
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        count += Publish(server, std::move(bytes).str()) ? 1 : 0;
    }
    return count;
}

std::string BundleRoutes::ManifestPath(std::string_view applicationId, std::string_view majorMinor) {
    return "/api/bundles/v3/" + std::string(applicationId) + "/android/" + std::string(majorMinor);
}

}  // namespace standin
