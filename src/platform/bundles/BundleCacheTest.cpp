/*
 * Runs the cache against a temporary folder and a local server reached through the curl transport.
 * Store plants files straight into the folder, for the tests of listing and rechecking; Download
 * publishes bytes on the server, asks the cache for them and ticks the engine until the request is
 * done. GoogleTest builds a new fixture for each test, so folder, server and cache are not shared
 * between them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/Engine.h"
#include "platform/bundles/BundleCache.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/BundleRoutes.h"
#include "standin-server/StandinServer.h"

namespace platform {
namespace {

// Changing only the table text changes the bytes and so the version, which is how the tests get
// several versions of one bundle.
std::string BundleFile(const std::string& name, const std::string& table) {
    BundleArchive archive(name);
    archive.Add(BundleArchive::Kind::Text, "Business", table);
    return archive.Write();
}

class BundleCacheTest : public ::testing::Test {
protected:
    void SetUp() override { Server.Start(); }

    // Stores a version as a download would.
    BundleHash Store(const std::string& name, const std::string& bytes,
                     std::filesystem::file_time_type::duration age = {}) {
        // The name is not compared with the one inside the bytes, so a test can plant a file under
        // the wrong bundle.
        const BundleHash hash = BundleHash::Of(bytes);
        const auto path = Folder.Path() / name / (hash.ToString() + ".bundle");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        // Set explicitly because files written one right after another might carry equal times. A
        // larger age means an older file.
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - age);
        return hash;
    }

    std::shared_ptr<BundleRequest> Download(const std::string& name, const std::string& bytes, bool load,
                                            const std::string& mode = "") {
        std::string path;
        EXPECT_TRUE(standin::BundleRoutes::Publish(Server, bytes, &path));
        if (!mode.empty()) {
            Server.SetFault(path, {{"mode", mode}});
        }
        // The version comes from the bytes as published, so a reply the server alters on the way
        // no longer matches it.
        auto request = Cache.Get(name, BundleHash::Of(bytes), Server.Url(path), load);
        EXPECT_TRUE(testing::TickUntil(*Engine, [&] { return request->IsDone(); }));
        return request;
    }

    // The order of these members matters. Cache is built last because it needs the folder's path
    // and the engine, and destroyed first, so its destructor cancels transfers while server and
    // engine still exist.
    testing::TempFolder Folder;
    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    BundleCache Cache{Folder.Path(), std::make_shared<CurlWebTransport>(Engine)};
};

TEST_F(BundleCacheTest, ListsVersionsOldestFirstAndRemovesThem) {
    // Stored with ages of 1, 3 and 2 hours, so neither the order of creation nor its reverse
    // matches the expected list.
    const BundleHash newest = Store("remotebalance", BundleFile("remotebalance", "a"), std::chrono::hours(1));
    const BundleHash oldest = Store("remotebalance", BundleFile("remotebalance", "b"), std::chrono::hours(3));
    const BundleHash middle = Store("remotebalance", BundleFile("remotebalance", "c"), std::chrono::hours(2));
    Store("remoteresources", BundleFile("remoteresources", "d"));
    // Dropped for its extension, before its stem is tried as a version.
    std::ofstream(Folder.Path() / "remotebalance" / "notes.txt") << "not a version";

    EXPECT_EQ(Cache.List("remotebalance"), (std::vector<BundleHash>{oldest, middle, newest}));
    EXPECT_TRUE(Cache.Has("remotebalance", middle));
    EXPECT_TRUE(Cache.Remove("remotebalance", middle));
    EXPECT_FALSE(Cache.Has("remotebalance", middle));
    EXPECT_EQ(Cache.List("remotebalance"), (std::vector<BundleHash>{oldest, newest}));
    EXPECT_TRUE(Cache.List("../remotebalance").empty()) << "names are checked before any path is built";
    // A valid name this time, but with no folder behind it.
    EXPECT_TRUE(Cache.List("missing").empty());
}

TEST_F(BundleCacheTest, ADamagedCachedFileIsRemovedWhenLoaded) {
    const std::string bytes = BundleFile("remotebalance", "Name\nShop\n");
    const BundleHash hash = Store("remotebalance", bytes);
    ASSERT_TRUE(Cache.Load("remotebalance", hash));
    // One appended byte changes the digest while the file name still states the old version.
    std::ofstream(Folder.Path() / "remotebalance" / (hash.ToString() + ".bundle"), std::ios::app) << "x";
    EXPECT_FALSE(Cache.Load("remotebalance", hash));
    // Load itself removed the file; the test did not.
    EXPECT_FALSE(Cache.Has("remotebalance", hash));
}

TEST_F(BundleCacheTest, AFileOfAnotherBundleIsNotLoadedUnderThisName) {
    // The digest matches and the archive parses, so the name comparison is the one check left to
    // refuse it.
    const BundleHash hash = Store("remotebalance", BundleFile("remoteresources", "x"));
    EXPECT_FALSE(Cache.Load("remotebalance", hash));
}

TEST_F(BundleCacheTest, ADownloadIsCheckedStoredAndLoaded) {
    const std::string bytes = BundleFile("remotebalance", "Name,Price\nShop,10\n");
    auto request = Download("remotebalance", bytes, true);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    ASSERT_TRUE(request->Archive());
    EXPECT_EQ(request->Archive()->Get(BundleArchive::Kind::Text, "Business"), "Name,Price\nShop,10\n");
    EXPECT_FLOAT_EQ(request->GetProgress(), 1.0f);
    EXPECT_TRUE(Cache.Has("remotebalance", BundleHash::Of(bytes)));

    // Cached now: no second download.
    const int before =
        Server.RequestCount("/bundles/remotebalance/" + BundleHash::Of(bytes).ToString() + ".bundle");
    // This address is not the test server's, so success can only come from the disk. The request
    // is also done at once, without a tick.
    auto again = Cache.Get("remotebalance", BundleHash::Of(bytes), "http://127.0.0.1:1/none", false);
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->Succeeded());
    EXPECT_FALSE(again->Archive()) << "only caching was asked for";
    EXPECT_EQ(Server.RequestCount("/bundles/remotebalance/" + BundleHash::Of(bytes).ToString() + ".bundle"),
              before);
}

TEST_F(BundleCacheTest, ASlowDownloadReportsItsProgressOnTheWay) {
    BundleArchive archive("remoteresources");
    // Large enough that a trickled reply is still under way over many ticks.
    archive.Add(BundleArchive::Kind::Data, "Model", std::string(40000, 'm'));
    const std::string bytes = archive.Write();
    std::string path;
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, bytes, &path));
    Server.SetFault(path, {{"mode", "trickle"}, {"chunk", "2000"}, {"delay", "10"}});
    auto request = Cache.Get("remoteresources", BundleHash::Of(bytes), Server.Url(path), false);
    std::vector<float> seen;
    ASSERT_TRUE(testing::TickUntil(*Engine, [&] {
        // Records a value only when it differs from the last one. It runs before IsDone is
        // returned, so the final 1 is caught too.
        if (seen.empty() || seen.back() != request->GetProgress()) {
            seen.push_back(request->GetProgress());
        }
        return request->IsDone();
    }));
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    // An ASSERT, because the indexes below rely on it: with exactly four entries, size() - 3 is 1,
    // the first step after 0.
    ASSERT_GE(seen.size(), 4u) << "0, some steps on the way, 1";
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    // Progress must never go backwards, not even when the completion sets it to 1.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen[1], 0.0f);
    EXPECT_LT(seen[seen.size() - 3], 1.0f);
}

TEST_F(BundleCacheTest, AFileThatDoesNotMatchItsVersionIsRefused) {
    const std::string bytes = BundleFile("remotebalance", "Name\nShop\n");
    auto request = Download("remotebalance", bytes, true, "mismatch");
    EXPECT_FALSE(request->Succeeded());
    EXPECT_FALSE(request->Archive());
    // The completion returns on a refused reply before it creates a folder or writes a file.
    EXPECT_TRUE(Cache.List("remotebalance").empty()) << "nothing is stored";
}

TEST_F(BundleCacheTest, AMissingFileOrABadNameFails) {
    // The name and version are well formed, so this request passes the early checks and has to
    // wait for the server's answer.
    auto missing =
        Cache.Get("remotebalance", BundleHash::Of("x"), Server.Url("/bundles/remotebalance/00.bundle"), true);
    ASSERT_TRUE(testing::TickUntil(*Engine, [&] { return missing->IsDone(); }));
    EXPECT_FALSE(missing->Succeeded());
    auto badName = Cache.Get("../etc", BundleHash::Of("x"), Server.Url("/x"), true);
    // No ticks are needed here: Get refuses the name before it builds a path or sends anything.
    EXPECT_TRUE(badName->IsDone());
    EXPECT_FALSE(badName->Succeeded());
    // Joined to the cache folder, "../etc" would name this sibling of it, so its absence shows
    // that nothing was created outside.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path().parent_path() / "etc"));
}

}  // namespace
}  // namespace platform
