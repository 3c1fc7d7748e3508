/*
 * Keeps bundle files on disk by name and version, and fetches those it lacks. Get first tries the
 * disk through Load; failing that, it sends a transfer whose reply is checked in ReadReply, and
 * the completion stores the bytes and finishes the request the caller already holds. Load and the
 * download share Check, so both accept a file by the same rules. List, Has and Remove go to the
 * disk on each call. The state kept between calls is the ids of running transfers, which the
 * destructor cancels.
 */
#include "platform/bundles/BundleCache.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {

namespace {

// What the transfer thread made of a reply.
struct Checked {
    // Null when the reply was refused; Error then holds the reason and Bytes stays empty.
    std::shared_ptr<const BundleArchive> Archive;
    std::string Bytes;
    std::string Error;
};

}  // namespace

BundleCache::BundleCache(std::filesystem::path folder, std::shared_ptr<IWebTransport> transport)
    : m_Folder(std::move(folder)), m_Transport(std::move(transport)) {}

BundleCache::~BundleCache() {
    // A cache without a transport is allowed: it serves what is on disk and Get fails for the
    // rest.
    if (m_Transport) {
        for (WebTransferId id : m_Running) {
            m_Transport->Cancel(id);
        }
    }
}

std::filesystem::path BundleCache::PathOf(std::string_view name, const BundleHash& hash) const {
    // Does no checking itself. Callers must have passed the name through IsValidName, since a name
    // like "../x" would lead out of the folder.
    return m_Folder / std::string(name) / (hash.ToString() + std::string(Extension));
}

std::vector<BundleHash> BundleCache::List(std::string_view name) const {
    // Pairs sort by time first and by hash second, so files with equal times still come out in a
    // fixed order.
    std::vector<std::pair<std::filesystem::file_time_type, BundleHash>> found;
    if (!BundleArchive::IsValidName(name)) {
        return {};
    }
    std::error_code error;
    // With an error_code, a folder that cannot be opened gives an end iterator, so a bundle never
    // stored lists as empty.
    for (const auto& entry : std::filesystem::directory_iterator(m_Folder / std::string(name), error)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() != Extension || !entry.is_regular_file(error)) {
            continue;
        }
        // Files whose stem is not a usable version are passed over, not reported.
        if (auto hash = BundleHash::Parse(path.stem().string()); hash && hash->IsValid()) {
            found.emplace_back(entry.last_write_time(error), *hash);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<BundleHash> hashes;
    for (const auto& [time, hash] : found) {
        hashes.push_back(hash);
    }
    return hashes;
}

bool BundleCache::Has(std::string_view name, const BundleHash& hash) const {
    std::error_code error;
    // The order matters: the path is built only once name and version have passed. The error_code
    // overload makes a file system failure read as "not there" instead of throwing.
    return BundleArchive::IsValidName(name) && hash.IsValid() &&
           std::filesystem::is_regular_file(PathOf(name, hash), error);
}

bool BundleCache::Remove(std::string_view name, const BundleHash& hash) {
    if (!BundleArchive::IsValidName(name) || !hash.IsValid()) {
        return false;
    }
    std::error_code error;
    return std::filesystem::remove(PathOf(name, hash), error);
}

// Static and free of cache members, which lets the download run it on the transfer thread. error
// is written only on failure.
std::shared_ptr<const BundleArchive> BundleCache::Check(std::string_view name, const BundleHash& hash,
                                                        std::string_view bytes, std::string& error) {
    // Comparing digests first means bytes that are not the wanted version are never parsed.
    if (BundleHash::Of(bytes) != hash) {
        error = "the file does not match its version";
        return nullptr;
    }
    auto archive = BundleArchive::Parse(bytes);
    if (!archive) {
        error = "the file is not a bundle";
        return nullptr;
    }
    // A matching digest does not tell whose bundle it is. A genuine "remoteresources" file asked
    // for as "remotebalance" passes both tests above and stops here.
    if (archive->Name() != name) {
        error = "the file is another bundle";
        return nullptr;
    }
    return std::make_shared<const BundleArchive>(std::move(*archive));
}

std::shared_ptr<const BundleArchive> BundleCache::Load(std::string_view name, const BundleHash& hash) {
    if (!Has(name, hash)) {
        return nullptr;
    }
    const std::filesystem::path path = PathOf(name, hash);
    // Stands as the reason when ReadFile yields nothing; otherwise Check replaces it on refusal.
    std::string error = "the file cannot be read";
    std::shared_ptr<const BundleArchive> archive;
    // A bundle may be as large as the biggest reply the web transport can be set to take.
    if (auto bytes = ReadFile(path, static_cast<std::uint64_t>(std::numeric_limits<int>::max()))) {
        archive = Check(name, hash, *bytes, error);
    }
    if (!archive) {
        engine::Log::Warning("Bundle cache: " + std::string(name) + " " + hash.ToString() +
                             " removed: " + error);
        // Once the file is gone, Has turns false and a later Get can download the version afresh.
        Remove(name, hash);
    }
    return archive;
}

std::shared_ptr<BundleRequest> BundleCache::Get(std::string name, BundleHash hash, std::string url, bool load,
                                                std::chrono::milliseconds timeout) {
    auto request = std::make_shared<BundleRequest>();
    // Hands back a request that is already finished, so the caller sees the failure without
    // waiting for a tick.
    auto fail = [&request](std::string error) {
        request->m_Error = std::move(error);
        request->m_Done = true;
        request->m_Progress = 1.0f;
        return request;
    };
    if (!BundleArchive::IsValidName(name) || !hash.IsValid()) {
        return fail("not a bundle version");
    }
    if (Has(name, hash)) {
        // Loaded even when only caching was asked for, because that is what checks the file. A
        // damaged one is removed by Load, and control falls through to the download.
        auto archive = Load(name, hash);
        if (archive) {
            request->m_Succeeded = true;
            if (load) {
                request->m_Archive = std::move(archive);
            }
            request->m_Done = true;
            request->m_Progress = 1.0f;
            return request;
        }
    }
    if (!m_Transport || url.empty()) {
        return fail("not cached");
    }
    WebTransfer transfer;
    transfer.Url = std::move(url);
    transfer.Timeout = timeout;
    // The share of the announced size; a reply that announces none moves the bar only at its end.
    transfer.OnProgress = [request](std::uint64_t received, std::uint64_t total) {
        // 500 of 2000 bytes gives 0.25. The m_Done test keeps a late report from pulling the bar
        // back from 1.
        if (total > 0 && !request->m_Done) {
            request->m_Progress = std::min(
                1.0f, static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
        }
    };
    // Captures copies of name and hash and not the cache, so hashing and parsing share no state
    // with the main thread.
    transfer.ReadReply = [name, hash](const WebTransferResult& reply) {
        Checked checked;
        if (reply.HttpStatus != 200) {
            checked.Error = "HTTP " + std::to_string(reply.HttpStatus);
            return std::any(std::move(checked));
        }
        checked.Archive = Check(name, hash, reply.Body, checked.Error);
        if (checked.Archive) {
            checked.Bytes = reply.Body;
        }
        return std::any(std::move(checked));
    };
    const std::filesystem::path path = PathOf(name, hash);
    // The completion needs the transfer's id, which is known only after Send returns, so it reads
    // it from this shared cell. It must run after the cell is filled and the id is listed; until
    // then the cell holds 0.
    auto ids = std::make_shared<WebTransferId>(0);
    // The cache outlives no transfer it started (the destructor cancels them), so the completion
    // may reach it.
    const WebTransferId id = m_Transport->Send(
        std::move(transfer), [this, request, path, load, ids, name, hash](WebTransferResult result) {
            std::erase(m_Running, *ids);
            // Set ahead of the branches so that each early return leaves a finished request.
            // Callers on the main thread cannot look in between.
            request->m_Progress = 1.0f;
            request->m_Done = true;
            // The pointer form of any_cast gives null for an empty or different type, so a
            // transfer that never reached ReadReply ends as a failure. The type must stay the one
            // ReadReply puts in.
            auto* checked = std::any_cast<Checked>(&result.Reply);
            if (result.Outcome != WebTransferOutcome::Completed || checked == nullptr) {
                request->m_Error = result.Error.empty() ? "no reply" : result.Error;
                engine::Log::Warning("Bundle cache: " + name + " not downloaded: " + request->m_Error);
                return;
            }
            if (!checked->Archive) {
                request->m_Error = checked->Error;
                engine::Log::Warning("Bundle cache: " + name + " " + hash.ToString() +
                                     " refused: " + checked->Error);
                return;
            }
            std::error_code error;
            std::filesystem::create_directories(path.parent_path(), error);
            if (!WriteFileAtomically(path, checked->Bytes, error)) {
                request->m_Error = "the file cannot be stored";
                return;
            }
            // Reached only after the write, so success means the version is on disk. A good
            // archive that could not be stored counts as a failure.
            request->m_Succeeded = true;
            if (load) {
                request->m_Archive = std::move(checked->Archive);
            }
        });
    *ids = id;
    m_Running.push_back(id);
    return request;
}

}  // namespace platform
