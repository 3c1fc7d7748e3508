#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/resources/ITextSource.h"
#include "engine/resources/Resources.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "online/bundles/AssetBundleLoadTask.h"
#include "online/bundles/AssetBundleServerManifestLoader.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/RemoteBalanceValidator.h"
#include "online/bundles/RemoteHolders.h"
#include "online/bundles/ServerAssetBundleLoader.h"
#include "platform/bundles/BundleCache.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/BundleRoutes.h"
#include "standin-server/StandinServer.h"
#include "util/web/WebRequestSender.h"

namespace RemoteResourcesSystem {
namespace {

using platform::BundleArchive;
using platform::BundleHash;

// Goes into the path that faults are set on and into the address the loader asks for, so both
// sides must use the same value.
constexpr std::string_view AppId = "com.kelvashor.lifesim";

// Passes a table with at least one row.
class RowsValidator final : public IRemoteBalanceValidator {
public:
    explicit RowsValidator(std::string fileName) : m_FileName(std::move(fileName)) {}
    const std::string& FileName() const override { return m_FileName; }
    // The table is dereferenced unchecked, so it must not be null; a table without rows has equal
    // begin and end and fails.
    bool Validate(const std::shared_ptr<const ProjectUtils::CSVTable>& table) override {
        return table->begin() != table->end();
    }

private:
    std::string m_FileName;
};

// Stands for the game's own copy of the tables. Its one row is named BuiltIn, while the bundles
// made here use Shop, so the text alone shows which source answered.
class NoTexts final : public engine::ITextSource {
public:
    std::optional<std::string> LoadText(std::string_view path) const override {
        return path == "Balance/Business" ? std::optional<std::string>("Name,Price\nBuiltIn,1\n")
                                          : std::nullopt;
    }
    std::vector<std::string> List(std::string_view) const override { return {}; }
};

// The price goes into both tables, so another price gives other bytes and another hash, and the
// price read back tells which version is held: Balance("2") makes Business read
// "Name,Price\nShop,2\n". The Job row is there to satisfy RowsValidator.
std::string Balance(const std::string& price) {
    BundleArchive archive("remotebalance");
    archive.Add(BundleArchive::Kind::Text, "Business", "Name,Price\nShop," + price + "\n");
    archive.Add(BundleArchive::Kind::Text, "Job", "Name,Salary\nJob1," + price + "\n");
    return archive.Write();
}

// Make sets up a bundle validator for the balance name only, so this archive needs no particular
// content to be accepted.
std::string Art() {
    BundleArchive archive("remoteresources");
    archive.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman");
    return archive.Write();
}

// Both bundles as the game wires them, against the stand-in bundle server.
class RemoteBundlesTest : public ::testing::Test {
protected:
    // The server starts here, before any Make, because Make() reads its address.
    RemoteBundlesTest() {
        Server.Start();
        Engine->GetScenes().Register("Game", [](engine::Scene&) {});
        Engine->GetScenes().Load("Game");
        Worker = ProjectUtils::Worker::Create(*Engine);
        // "1.7" is the part of the version "1.7.6" used in Make that reaches the address; with
        // another value, faults and request counts would miss the path the loader uses.
        ManifestPath = standin::BundleRoutes::ManifestPath(AppId, "1.7");
    }
    ~RemoteBundlesTest() override {
        // A loader's destructor stops a sequence that is still running, so both go while the
        // worker, cache and engine are all alive.
        BalanceLoader.reset();
        ArtLoader.reset();
    }

    // Builds new loaders, so remembered manifests and invalid hashes are gone as after a restart
    // of the game. The folder, the server and the two holders are kept from before.
    void Make(const std::string& serverBase) {
        Transport = std::make_shared<platform::CurlWebTransport>(Engine);
        Cache = std::make_shared<platform::BundleCache>(Folder.Path(), Transport);
        Manifest = std::make_shared<AssetBundleServerManifestLoader>(
            std::make_unique<ProjectUtils::WebRequestSender>(Transport),
            AssetBundleServerManifestLoader::MakeManifestURL(serverBase, AppId, "1.7.6"));
        // Job is the only table with a row check; Business is along to show whether the bundle as
        // a whole is in use.
        std::vector<std::shared_ptr<IRemoteBalanceValidator>> tables{std::make_shared<RowsValidator>("Job")};
        std::vector<std::shared_ptr<IAssetBundleValidator>> bundles{std::make_shared<RemoteBalanceValidator>(
            tables, std::string(RemoteBalanceValidator::RemoteBalanceBundleName))};
        Validator = std::make_shared<AssetBundleValidator>(Worker, bundles);
        // The two loaders differ only in their holder, whose bundle name decides what they load.
        // They share one manifest loader, which is what lets a single manifest request serve both.
        BalanceLoader =
            std::make_shared<ServerAssetBundleLoader>(Manifest, Validator, BalanceHolder, Worker, Cache);
        ArtLoader = std::make_shared<ServerAssetBundleLoader>(Manifest, Validator, ArtHolder, Worker, Cache);
    }
    void Make() { Make(Server.Url("")); }

    // Stores a version in the cache as an earlier run left it, the oldest first.
    BundleHash Cached(const std::string& bytes, int hoursAgo) {
        // The folder name is taken from the archive itself and the file name from the hash of its
        // bytes, so the entry is found under the same name and hash that a manifest would give.
        auto archive = BundleArchive::Parse(bytes);
        const BundleHash hash = BundleHash::Of(bytes);
        const auto path = Folder.Path() / archive->Name() / (hash.ToString() + ".bundle");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        // The age is set after the write, which would otherwise reset it; the temporary stream is
        // already closed by the end of its own statement. An age of 3 hours places a version
        // before one of 1 hour.
        std::filesystem::last_write_time(
            path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
        return hash;
    }
    BundleHash Publish(const std::string& bytes) {
        // The hash is worked out from the same bytes here, so a test can build the bundle's file
        // path before anything is downloaded.
        EXPECT_TRUE(standin::BundleRoutes::Publish(Server, bytes));
        return BundleHash::Of(bytes);
    }
    // Takes a share of the request, so it can still be asked after the loader has let go of its
    // own pointer on finishing. The result is false if the ticking gives up first, so callers
    // assert it.
    bool Wait(const std::shared_ptr<ILoadRequest>& request) {
        return platform::testing::TickUntil(*Engine, [&] { return request->IsFinished(); });
    }
    // A missing table reads as an empty string, the same as an empty one.
    std::string Table(const std::string& name) { return Resources->LoadText("Balance/" + name).value_or(""); }

    platform::testing::TempFolder Folder;
    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<ProjectUtils::Worker> Worker;
    std::shared_ptr<engine::Resources> Resources =
        std::make_shared<engine::Resources>(std::make_shared<NoTexts>());
    // Wired to the same Resources that Table reads, so holding a bundle shows at once in the text
    // under "Balance/". No table is marked as built-in only.
    std::shared_ptr<RemoteBalance> BalanceHolder = std::make_shared<RemoteBalance>(Resources, "Balance/");
    std::shared_ptr<RemoteResources> ArtHolder = std::make_shared<RemoteResources>();
    std::shared_ptr<platform::CurlWebTransport> Transport;
    std::shared_ptr<platform::BundleCache> Cache;
    std::shared_ptr<AssetBundleServerManifestLoader> Manifest;
    std::shared_ptr<AssetBundleValidator> Validator;
    std::shared_ptr<ServerAssetBundleLoader> BalanceLoader;
    std::shared_ptr<ServerAssetBundleLoader> ArtLoader;
    std::string ManifestPath;
};

TEST(BundleManifestTest, TheManifestAddressUsesTheMajorAndMinorVersion) {
    const std::vector<std::pair<std::string, std::string>> cases{{"1.7.6", "/android/1.7"},
                                                                 {"2.0", "/android/2.0"},
                                                                 {"2.0.13.1", "/android/2.0"},
                                                                 {"3", "/android/3"}};
    for (const auto& [version, ending] : cases) {
        const std::string url =
            AssetBundleServerManifestLoader::MakeManifestURL("https://b.example", AppId, version);
        EXPECT_EQ(url, "https://b.example/api/bundles/v3/com.kelvashor.lifesim" + ending) << version;
    }
    EXPECT_EQ(AssetBundleServerManifestLoader::MakeManifestURL("", AppId, "1.7"), "")
        << "no host, no requests";
    // The scheme, host and port stay and the path goes; a bare host without a scheme comes back
    // unchanged.
    EXPECT_EQ(AssetBundleServerManifestLoader::GetServerURL("https://b.example:8443/api/x"),
              "https://b.example:8443");
    EXPECT_EQ(AssetBundleServerManifestLoader::GetServerURL("b.example"), "b.example");
}

TEST(BundleManifestTest, EntriesAreCollectedFromEveryGroupAndCheckedOneByOne) {
    // A hash has to be 32 characters in the right form to be accepted; the entries here share one
    // because only names and paths are under test.
    const std::string hash(32, 'a');
    auto manifest = AssetBundleServerManifest::ParseText(
        R"({"g1": {"x": {"name": "remotebalance", "file": "b/x.bundle", "AssetFileHash": ")" + hash + R"("}},
            "g2": {"y": {"name": "remoteresources", "file": "/r/y.bundle", "AssetFileHash": ")" +
            hash + R"("},
                   "z": {"name": "other", "file": "o", "AssetFileHash": ")" +
            hash + R"("},
                   "w": {"name": "remotebalance2", "file": "", "AssetFileHash": ")" +
            hash + R"("}}})",
        "https://b.example");
    ASSERT_TRUE(manifest);
    EXPECT_EQ(manifest->Count(), 2u) << "another bundle name and an empty path are dropped";
    // One path comes without a leading slash and the next one with it; both must be joined to the
    // host with exactly one.
    EXPECT_EQ(manifest->GetDownloadURL("remotebalance"), "https://b.example/b/x.bundle");
    EXPECT_EQ(manifest->GetDownloadURL("remoteresources"), "https://b.example/r/y.bundle");
    EXPECT_EQ(manifest->GetHash("remotebalance").ToString(), hash);
    // A name that was dropped yields an invalid hash and no address instead of an error. The
    // loader relies on this: an invalid hash means there is nothing to download.
    EXPECT_FALSE(manifest->GetHash("other").IsValid());
    EXPECT_FALSE(manifest->GetDownloadURL("other"));
}

TEST(BundleManifestTest, ANameListedTwiceOrABadShapeIsRefused) {
    const std::string entry =
        R"({"name": "remotebalance", "file": "f", "AssetFileHash": ")" + std::string(32, 'b') + R"("})";
    // The two entries are identical and sit in different groups, so a name must be unique across
    // the whole manifest, and a repeat refuses all of it even when both agree.
    EXPECT_FALSE(AssetBundleServerManifest::ParseText(
        R"({"a": {"x": )" + entry + R"(}, "b": {"y": )" + entry + "}}", ""));
    // A list at the top, a group that is not an object and text that is not JSON each refuse the
    // whole manifest.
    EXPECT_FALSE(AssetBundleServerManifest::ParseText(R"([1, 2])", ""));
    EXPECT_FALSE(AssetBundleServerManifest::ParseText(R"({"a": 3})", ""));
    EXPECT_FALSE(AssetBundleServerManifest::ParseText("not json", ""));
    // A bad hash only drops its entry.
    auto dropped = AssetBundleServerManifest::ParseText(
        R"({"a": {"x": {"name": "remotebalance", "file": "f", "AssetFileHash": "xyz"},
                  "y": {"name": "remotebalance", "file": "f", "AssetFileHash": ")" +
            std::string(32, '0') + R"("}}})",
        "");
    ASSERT_TRUE(dropped);
    // Both entries carry the same name, yet the manifest is accepted, so a dropped entry does not
    // count as a repeat.
    EXPECT_EQ(dropped->Count(), 0u);
}

TEST_F(RemoteBundlesTest, AFirstStartOfflineHasNothingCachedAndUsesTheBuiltInTables) {
    // Starting and then stopping a server gives a well-formed address at which nothing answers any
    // more.
    standin::StandinServer closed;
    closed.Start();
    const std::string url = closed.Url("");
    closed.Stop();
    Make(url);
    EXPECT_FALSE(BalanceLoader->HasCachedVersion());
    EXPECT_FALSE(ArtLoader->HasCachedVersion());
    // The manifest step ends without a manifest, the fallback to the cache finds no version, and
    // the request must still finish.
    auto request = BalanceLoader->LoadFromServerIfNeeded();
    ASSERT_TRUE(Wait(request));
    EXPECT_FALSE(BalanceLoader->IsLoaded());
    EXPECT_FALSE(BalanceLoader->HasLatestVersion()) << "no manifest";
    EXPECT_EQ(Table("Business"), "Name,Price\nBuiltIn,1\n");
}

TEST_F(RemoteBundlesTest, ThreeCachedVersionsTryTheManifestsFirstAndDropTheOthers) {
    const BundleHash a = Cached(Balance("1"), 3);
    const BundleHash b = Cached(Balance("2"), 2);
    const BundleHash c = Cached(Balance("3"), 1);
    Publish(Balance("3"));
    Make();
    ASSERT_TRUE(BalanceLoader->HasCachedVersion());
    // The cache lists a, b, c by age. With more than one version the manifest is asked for; it
    // names c, which is swapped to the front and loaded first. As c is the manifest's version,
    // holding it removes the other two.
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromCache()));
    EXPECT_EQ(BalanceHolder->Hash(), c);
    EXPECT_EQ(Table("Business"), "Name,Price\nShop,3\n");
    EXPECT_EQ(Cache->List("remotebalance"), std::vector<BundleHash>{c}) << "a and b go once c is held";
    EXPECT_TRUE(BalanceLoader->HasLatestVersion());
    (void)a;
    (void)b;
}

TEST_F(RemoteBundlesTest, WithoutAManifestTheOldestCachedVersionIsLoaded) {
    const BundleHash a = Cached(Balance("1"), 3);
    Cached(Balance("2"), 2);
    // The failed manifest leaves the list in order of age, so a is tried first and accepted.
    // Without a manifest nothing says which version is the latest, so both files stay.
    Server.SetFault(ManifestPath, {{"mode", "error"}});
    Make();
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromCache()));
    EXPECT_EQ(BalanceHolder->Hash(), a);
    EXPECT_EQ(Cache->List("remotebalance").size(), 2u);
}

TEST_F(RemoteBundlesTest, AHeldVersionStaysInUseWhileTheNewOneDownloadsAndIsReplacedWhenValid) {
    const BundleHash a = Cached(Balance("1"), 1);
    const BundleHash b = Publish(Balance("2"));
    // The delay keeps the download open long enough to look at the holder in the middle of it.
    Server.SetFault("/bundles/remotebalance/" + b.ToString() + ".bundle",
                    {{"mode", "slow"}, {"delay", "300"}});
    Make();
    // With a single cached version the order is settled, so this load does not ask for the
    // manifest.
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromCache()));
    ASSERT_EQ(BalanceHolder->Hash(), a);
    auto request = BalanceLoader->LoadFromServerIfNeeded();
    // Stops as soon as the server has counted the request for b, while its delayed answer is still
    // to come.
    EXPECT_TRUE(platform::testing::TickUntil(*Engine, [&] {
        return Server.RequestCount("/bundles/remotebalance/" + b.ToString() + ".bundle") > 0;
    }));
    EXPECT_EQ(BalanceHolder->Hash(), a) << "A is held while B downloads";
    EXPECT_EQ(Table("Business"), "Name,Price\nShop,1\n");
    ASSERT_TRUE(Wait(request));
    EXPECT_EQ(BalanceHolder->Hash(), b);
    EXPECT_EQ(Table("Business"), "Name,Price\nShop,2\n");
    EXPECT_EQ(Cache->List("remotebalance"), std::vector<BundleHash>{b});
}

TEST_F(RemoteBundlesTest, AnInvalidNewVersionGivesTheHeldOneBackAndIsNotTriedAgain) {
    const BundleHash a = Cached(Balance("1"), 1);
    Publish(Balance("2"));
    Server.SetFault(ManifestPath, {{"mode", "invalid"}});
    Make();
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromCache()));
    // The new version downloads, the holder is emptied for it and validation fails. The cache then
    // lists two versions; the refused one moves to the front as the manifest's but is skipped as
    // invalid, so a is loaded.
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromServerIfNeeded()));
    EXPECT_EQ(BalanceHolder->Hash(), a) << "A is loaded again from the cache";
    EXPECT_EQ(Table("Business"), "Name,Price\nShop,1\n");
    ASSERT_TRUE(Manifest->GetManifest());
    // Read from the manifest, since in this mode the test does not take the listed hash to be the
    // one Publish returned.
    const BundleHash invalid = Manifest->GetManifest()->GetHash("remotebalance");
    EXPECT_TRUE(BalanceLoader->IsInvalid(invalid));
    EXPECT_TRUE(BalanceLoader->HasLatestVersion()) << "the latest is cached, though invalid";
    const std::string file = "/bundles/remotebalance/" + invalid.ToString() + ".bundle";
    const int downloads = Server.RequestCount(file);
    // The second run finds the hash among the invalid ones and a still held, so it neither
    // downloads nor touches the cache.
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromServerIfNeeded()));
    EXPECT_EQ(Server.RequestCount(file), downloads);
    EXPECT_EQ(BalanceHolder->Hash(), a);
}

// Every fault of the server leaves the held bundle in use.
TEST_F(RemoteBundlesTest, EveryServerFaultLeavesTheHeldVersion) {
    // Each row names the path that gets the fault, the manifest's or the bundle file's, and the
    // fault itself.
    const std::vector<std::pair<std::string, standin::StandinServer::Params>> faults{
        {"manifest", {{"mode", "duplicate"}}}, {"manifest", {{"mode", "badhash"}}},
        {"manifest", {{"mode", "nohash"}}},    {"manifest", {{"mode", "error"}}},
        {"manifest", {{"mode", "html"}}},      {"manifest", {{"mode", "empty"}}},
        {"file", {{"mode", "mismatch"}}},
    };
    for (const auto& [where, params] : faults) {
        SCOPED_TRACE(where + " " + params.begin()->second);
        // The loaders go first, so that no sequence is at work while the holder and the cache
        // folder are emptied.
        BalanceLoader.reset();
        ArtLoader.reset();
        // The holder outlives the loaders; left filled, it would carry the last round's bundle
        // into this one.
        BalanceHolder->Clear(true);
        std::filesystem::remove_all(Folder.Path());
        const BundleHash a = Cached(Balance("1"), 1);
        const BundleHash b = Publish(Balance("2"));
        // Faults stay on the server between rounds, so both paths are reset before this round's
        // fault is set.
        Server.SetFault(ManifestPath, {});
        Server.SetFault("/bundles/remotebalance/" + b.ToString() + ".bundle", {});
        Server.SetFault(
            where == "manifest" ? ManifestPath : "/bundles/remotebalance/" + b.ToString() + ".bundle",
            params);
        Make();
        ASSERT_TRUE(Wait(BalanceLoader->LoadFromCache()));
        ASSERT_TRUE(Wait(BalanceLoader->LoadFromServerIfNeeded()));
        EXPECT_EQ(BalanceHolder->Hash(), a);
        EXPECT_EQ(Table("Business"), "Name,Price\nShop,1\n");
        // Neither a bad manifest nor a bad file may leave anything stored under the hash of b, or
        // a later run would take it for the latest version.
        EXPECT_FALSE(Cache->Has("remotebalance", b));
    }
}

TEST_F(RemoteBundlesTest, ASlowManifestIsGivenUpAfterTenSeconds) {
    Server.SetFault(ManifestPath, {{"mode", "hang"}});
    Make();
    auto request = BalanceLoader->LoadFromServerIfNeeded();
    // 9 * 60 ticks of 1/60 second are 9 seconds of engine time, just short of the loader's
    // ServerManifestTimeout of 10.
    for (int i = 0; i < 9 * 60; ++i) {
        Engine->Tick(1.0f / 60);
    }
    EXPECT_FALSE(request->IsFinished());
    // After the time-out the load goes on to the cache, finds it empty and finishes with nothing
    // held.
    EXPECT_TRUE(platform::testing::TickUntil(*Engine, [&] { return request->IsFinished(); }));
    EXPECT_FALSE(BalanceLoader->IsLoaded());
}

TEST_F(RemoteBundlesTest, BothLoadersInOneFrameSendOneManifestRequest) {
    Publish(Balance("2"));
    Publish(Art());
    // The delay keeps the first manifest request open while the second loader asks for the same
    // manifest.
    Server.SetFault(ManifestPath, {{"mode", "slow"}, {"delay", "200"}});
    Make();
    auto balance = BalanceLoader->LoadFromServerIfNeeded();
    auto art = ArtLoader->LoadFromServerIfNeeded();
    // The running request is shared even across the two kinds of load: a call for the cache gets
    // the server load already under way.
    EXPECT_EQ(BalanceLoader->LoadFromCache(), balance) << "a second caller gets the running request";
    ASSERT_TRUE(Wait(balance));
    ASSERT_TRUE(Wait(art));
    EXPECT_EQ(Server.RequestCount(ManifestPath), 1);
    EXPECT_TRUE(BalanceLoader->IsLoaded());
    EXPECT_TRUE(ArtLoader->IsLoaded());
    EXPECT_EQ(ArtHolder->Load(BundleArchive::Kind::Data, "AnimatedWoman"),
              "template Characters/AnimatedWoman");
}

TEST_F(RemoteBundlesTest, TheSessionTaskRetriesEveryMinuteUntilTheLatestIsCached) {
    Server.SetFault(ManifestPath, {{"mode", "error"}});
    Make();
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    // The 60 is the pause between attempts in seconds; the tick counts below are built around it.
    AssetBundleLoadTask task(dispatcher, BalanceLoader, 60.0f);
    auto handle = Worker->Start(task.Start());
    ASSERT_TRUE(
        platform::testing::TickUntil(*Engine, [&] { return Server.RequestCount(ManifestPath) == 1; }));
    // 58 * 4 ticks of 0.25 seconds are 58 seconds, still inside the pause, so the count must stay
    // at one.
    for (int i = 0; i < 58 * 4; ++i) {
        Engine->Tick(0.25f);
    }
    EXPECT_EQ(Server.RequestCount(ManifestPath), 1);
    // The server recovers during the pause, so only the next attempt can notice it.
    Publish(Balance("2"));
    Server.SetFault(ManifestPath, {});
    // Another 3 seconds bring the total to 61, past the pause, and the second attempt starts.
    for (int i = 0; i < 3 * 4; ++i) {
        Engine->Tick(0.25f);
    }
    // The task must end by itself once the latest version is cached; the count of 2 then shows
    // that a single retry was enough.
    ASSERT_TRUE(platform::testing::TickUntil(*Engine, [&] { return !handle.IsRunning(); }));
    EXPECT_EQ(Server.RequestCount(ManifestPath), 2);
    EXPECT_TRUE(BalanceLoader->IsLoaded());
    EXPECT_TRUE(BalanceLoader->HasLatestVersion());
}

TEST_F(RemoteBundlesTest, ABundleWithAnEmptyJobTableIsRefused) {
    BundleArchive archive("remotebalance");
    // Only Job is bad. Business has a proper row with price 5, and reading the built-in price
    // afterwards proves that the bundle is refused as a whole and not table by table.
    archive.Add(BundleArchive::Kind::Text, "Job", "");
    archive.Add(BundleArchive::Kind::Text, "Business", "Name,Price\nShop,5\n");
    Publish(archive.Write());
    Make();
    ASSERT_TRUE(Wait(BalanceLoader->LoadFromServerIfNeeded()));
    EXPECT_FALSE(BalanceLoader->IsLoaded());
    EXPECT_EQ(Table("Business"), "Name,Price\nBuiltIn,1\n");
}

}  // namespace
}  // namespace RemoteResourcesSystem
