/*
 * Tests the gate that holds interstitials back until the store offers at least the running
 * version, from the comparison up to the task that keeps asking the store. The version manager and
 * its saver are tested directly. The loaders talk over real HTTP to a server started inside the
 * test, whose replies are shaped with SetFault, while the number checks use a fake transport with
 * fixed bodies. The loaders are coroutines, so nothing moves on unless an engine is ticked. Two
 * outcomes are kept apart throughout: a reply that could not be read, and a readable reply that
 * gives no version.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ads/gate/StoreVersionLoadTask.h"
#include "ads/gate/StoreVersionLoaders.h"
#include "ads/gate/StoreVersionStateSaver.h"
#include "ads/gate/VersionManager.h"
#include "ads/mediation/AdsSettings.h"
#include "engine/Engine.h"
#include "frame/save/ValueContainers.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "standin-server/StoreVersionRoutes.h"
#include "util/web/testing/FakeWebTransport.h"

namespace Ads {
namespace {

// The gate is open when the application's version is not higher than the store's.
TEST(VersionManagerTest, TheGateComparesVersionsPartByPartAsNumbers) {
    struct Case {
        const char* Application;
        const char* Store;
        bool Open;
    };
    // The pair 1.10 and 1.9 is the telling one: as numbers 10 is above 9 and the gate closes,
    // while a comparison as text would put 1.10 first and open it. 2.0 against 1.99 shows that an
    // earlier part outweighs a later one.
    const Case cases[] = {
        {"1.2", "1.2.0", true},   {"1.10", "1.9", false}, {"1.9", "1.10", true},
        {"1.9.3", "1.9.3", true}, {"2.0", "1.99", false},
    };
    for (const Case& c : cases) {
        VersionManager versions(c.Application);
        versions.SetIgnoreStoreVersion(false);
        versions.SetStoreVersion(c.Store);
        EXPECT_EQ(versions.CouldShowInterstitials(), c.Open) << c.Application << " against " << c.Store;
        EXPECT_EQ(versions.InProduction(), c.Open);
    }
}

// Walks one manager through its states in order, so every check relies on the calls before it.
TEST(VersionManagerTest, TheGateIsOpenUntilATaskClosesItAndThenWantsAStoreVersion) {
    VersionManager versions("1.9.3");
    EXPECT_TRUE(versions.CouldShowInterstitials()) << "open while nothing closes it";
    EXPECT_TRUE(versions.HideUnusedInApps());
    // An open gate alone does not mean production: here it is open only because the store version
    // is being ignored.
    EXPECT_FALSE(versions.InProduction());
    versions.SetIgnoreStoreVersion(false);
    EXPECT_FALSE(versions.CouldShowInterstitials()) << "no store version known";
    // An empty string counts as no version, so a loader that found none can pass its result on
    // without opening the gate.
    versions.SetStoreVersion("");
    EXPECT_FALSE(versions.HasStoreVersion());
    // With no version known the reset does take effect, and 1.9.0 is below 1.9.3, so the gate
    // stays closed.
    versions.ResetStoreVersion("1.9.0");
    EXPECT_FALSE(versions.CouldShowInterstitials());
    versions.ResetStoreVersion("2.0");
    EXPECT_EQ(*versions.StoreVersion(), "1.9.0") << "a reset keeps a known version";
    // Unlike a reset, a set replaces the known version. Equal versions are enough to open the
    // gate.
    versions.SetStoreVersion("1.9.3");
    EXPECT_TRUE(versions.CouldShowInterstitials());
}

TEST(StoreVersionStateSaverTest, AKnownVersionIsKeptAndNoneOrAnEmptyOneWritesAndReadsNothing) {
    auto versions = std::make_shared<VersionManager>("1.9.3");
    StoreVersionStateSaver saver(versions);
    SaveSystem::JsonWriteValueContainer empty;
    saver.Save(empty);
    // With no version the saver leaves out its whole entry instead of writing an empty one.
    EXPECT_EQ(empty.GetRoot().dump(), "{}");

    versions->SetStoreVersion("1.9.1");
    SaveSystem::JsonWriteValueContainer written;
    saver.Save(written);
    EXPECT_EQ(written.GetRoot().dump(), R"({"StoreVersionInfo":{"Version":"1.9.1"}})");

    auto loaded = std::make_shared<VersionManager>("1.9.3");
    // Loads into a fresh manager, so the version can only have come from the JSON written above.
    StoreVersionStateSaver(loaded).Load(SaveSystem::JsonReadValueContainer(written.GetRoot()));
    EXPECT_EQ(*loaded->StoreVersion(), "1.9.1");

    auto blank = std::make_shared<VersionManager>("1.9.3");
    // An entry that exists but holds an empty version must load as if there were none, in line
    // with what saving does.
    const SaveSystem::Json stored = {{"StoreVersionInfo", {{"Version", ""}}}};
    StoreVersionStateSaver(blank).Load(SaveSystem::JsonReadValueContainer(stored));
    EXPECT_FALSE(blank->HasStoreVersion());
}

// Gives each test its own running server, engine and transport, along with helpers that build a
// loader and run it to its end.
class StoreVersionLoadersTest : public ::testing::Test {
protected:
    void SetUp() override { m_Server.Start(); }
    void TearDown() override {
        // The transport's kept connections go first, so the server need not wait for them.
        m_Transport.reset();
        m_Server.Stop();
    }

    // Runs a loader's coroutine to completion and returns only then, so callers can check the
    // result on the next line. The outer routine exists to set the flag once the inner one has
    // ended.
    void Load(IStoreVersionLoader& loader) {
        bool done = false;
        // The loader and flag are passed as parameters and not captured: captures live in the
        // lambda object, which is gone after this statement, while a coroutine keeps its
        // parameters in its own frame. Both are references, so what they refer to must outlive the
        // routine.
        m_Engine->StartRoutine([](IStoreVersionLoader& l, bool& flag) -> engine::Routine {
            co_yield l.Load();
            flag = true;
        }(loader, done));
        ASSERT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return done; }));
    }
    std::shared_ptr<IOSStoreVersionLoader> Lookup() {
        // Takes just the server's base address, whereas the custom loader below is given the full
        // path of its endpoint.
        return std::make_shared<IOSStoreVersionLoader>(m_Transport, m_Server.Url(""),
                                                       "com.kelvashor.lifesim");
    }
    std::shared_ptr<CustomStoreVersionLoader> Custom() {
        return std::make_shared<CustomStoreVersionLoader>(
            m_Transport, m_Server.Url(standin::StoreVersionRoutes::StoreVersionPath),
            "com.kelvashor.lifesim");
    }

    standin::StandinServer m_Server;
    // Has to be declared before the transport, whose initializer uses it, because members are
    // initialized in the order of declaration.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<platform::CurlWebTransport> m_Transport =
        std::make_shared<platform::CurlWebTransport>(m_Engine);
};

// The server offers a version in every case, so an empty result can come only from the number of
// results.
TEST_F(StoreVersionLoadersTest, TheLookupGivesAVersionOnlyForExactlyOneResult) {
    struct Case {
        const char* Results;
        std::string Version;
    };
    const Case cases[] = {{"1", "2.0.1"}, {"2", ""}, {"0", ""}};
    for (const Case& c : cases) {
        m_Server.SetFault(standin::StoreVersionRoutes::LookupPath,
                          {{"results", c.Results}, {"version", "2.0.1"}});
        // A new loader for each case, so that neither the loaded flag nor the version is left over
        // from the previous one.
        auto loader = Lookup();
        EXPECT_FALSE(loader->IsLoaded());
        Load(*loader);
        // Two results or none still count as loaded: the reply was understood and simply gives no
        // version.
        EXPECT_TRUE(loader->IsLoaded()) << c.Results;
        EXPECT_EQ(loader->GetVersion(), c.Version) << c.Results;
    }
}

TEST_F(StoreVersionLoadersTest, OurEndpointGivesTheVersionWithStatus0Or200Only) {
    struct Case {
        const char* Status;
        std::string Version;
    };
    // The status is a field inside the JSON body. With 404 there the reply is still readable, so
    // the loader counts as loaded but keeps the version empty.
    const Case cases[] = {{"0", "2.1"}, {"200", "2.1"}, {"404", ""}};
    for (const Case& c : cases) {
        m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath,
                          {{"status", c.Status}, {"version", "2.1"}});
        auto loader = Custom();
        Load(*loader);
        EXPECT_TRUE(loader->IsLoaded());
        EXPECT_EQ(loader->GetVersion(), c.Version) << c.Status;
    }
}

// Separates a body that is not the expected JSON, which leaves the loader not loaded, from an
// error reply in JSON, which counts as loaded. The version is empty either way.
TEST_F(StoreVersionLoadersTest, AFailingServerGivesNoVersion) {
    struct Case {
        const char* Mode;
        bool Loaded;
    };
    // A server error still answers JSON, just without a version.
    const Case cases[] = {{"html", false}, {"empty", false}, {"error", true}};
    for (const Case& c : cases) {
        m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath, {{"mode", c.Mode}});
        auto loader = Custom();
        Load(*loader);
        EXPECT_EQ(loader->IsLoaded(), c.Loaded) << c.Mode;
        EXPECT_EQ(loader->GetVersion(), "") << c.Mode;
    }
}

// A count or status that is no integer within int spoils the reply: no wrap-around to 1 or 200, and
// so the reserve loader is asked.
TEST(StoreVersionReplyTest, ACountOrStatusBeyondAnIntOrNotWholeSpoilsTheReply) {
    struct Case {
        bool Lookup;
        const char* Body;
        bool Loaded;
        std::string Version;
    };
    // The large numbers are chosen to wrap in 32 bits: 4294967297 is 2^32 + 1 and -4294967295 is
    // -2^32 + 1, so both would become 1, and 4294967496 is 2^32 + 200. Likewise 1.5 and 200.5
    // would pass if cut to whole numbers. A status of -1 fits an int, so that reply loads but
    // gives no version. A missing status is accepted, while an explicit null is not.
    const Case cases[] = {
        {true, R"({"resultCount":1,"results":[{"version":"9.9"}]})", true, "9.9"},
        {true, R"({"resultCount":4294967297,"results":[{"version":"9.9"}]})", false, ""},
        {true, R"({"resultCount":-4294967295,"results":[{"version":"9.9"}]})", false, ""},
        {true, R"({"resultCount":195555555555555555555555555,"results":[{"version":"9.9"}]})", false, ""},
        {true, R"({"resultCount":1.5,"results":[{"version":"9.9"}]})", false, ""},
        {false, R"({"status":200,"data":{"app_version":"9.9"}})", true, "9.9"},
        {false, R"({"status":-1,"data":{"app_version":"9.9"}})", true, ""},
        {false, R"({"status":4294967496,"data":{"app_version":"9.9"}})", false, ""},
        {false, R"({"status":195555555555555555555555555})", false, ""},
        {false, R"({"status":-1e300,"data":{"app_version":"9.9"}})", false, ""},
        {false, R"({"status":200.5,"data":{"app_version":"9.9"}})", false, ""},
        {false, R"({"status":null,"data":{"app_version":"9.9"}})", false, ""},
        {false, R"({"data":{"app_version":"9.9"}})", true, "9.9"},
    };
    for (const Case& c : cases) {
        auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
        std::unique_ptr<IStoreVersionLoader> loader;
        if (c.Lookup) {
            loader = std::make_unique<IOSStoreVersionLoader>(transport, "http://127.0.0.1", "id");
        } else {
            loader = std::make_unique<CustomStoreVersionLoader>(transport, "http://127.0.0.1/v", "id");
        }
        engine::Engine engine;
        engine.StartRoutine(loader->Load());
        // Checked before any Tick, so the request must be sent as soon as the routine starts. An
        // assertion is used because there would be nothing to reply to otherwise.
        ASSERT_EQ(transport->RunningCount(), 1u) << c.Body;
        transport->Reply(200, c.Body);
        // The reply is taken up when the engine next ticks, so the results can be read only after
        // this. One tick has to be enough.
        engine.Tick(1.0f / 60);
        EXPECT_EQ(loader->IsLoaded(), c.Loaded) << c.Body;
        EXPECT_EQ(loader->GetVersion(), c.Version) << c.Body;
    }
}

// The HTML reply makes the lookup fail to load, which is the condition for asking the reserve. A
// lookup that loads without a version is a different case.
TEST_F(StoreVersionLoadersTest, TheReserveLoaderIsAskedOnlyWhenTheMainOneCouldNotLoad) {
    m_Server.SetFault(standin::StoreVersionRoutes::LookupPath, {{"mode", "html"}});
    m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath, {{"version", "3.0"}});
    CombinedStoreVersionLoader combined(Lookup(), Custom());
    Load(combined);
    EXPECT_TRUE(combined.IsLoaded());
    EXPECT_EQ(combined.GetVersion(), "3.0");
    // Exactly one request, which is also the base for the count checked after the second loader.
    EXPECT_EQ(m_Server.RequestCount(standin::StoreVersionRoutes::StoreVersionPath), 1);

    // Makes the lookup answer properly again, in place of the HTML reply.
    m_Server.SetFault(standin::StoreVersionRoutes::LookupPath, {{"version", "4.0"}});
    CombinedStoreVersionLoader second(Lookup(), Custom());
    Load(second);
    EXPECT_EQ(second.GetVersion(), "4.0");
    // The count covers the whole test, so staying at 1 means that the second loader sent nothing
    // to the reserve.
    EXPECT_EQ(m_Server.RequestCount(standin::StoreVersionRoutes::StoreVersionPath), 1)
        << "the reserve was not asked";
}

// Follows the task from closing the gate, through repeated loads of an older version, to its end
// once the store has caught up.
TEST_F(StoreVersionLoadersTest, TheTaskClosesTheGateAndReloadsUntilTheStoreHasThisVersion) {
    m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath, {{"version", "1.9.2"}});
    auto versions = std::make_shared<VersionManager>("1.9.3");
    StoreVersionLoadTask task(Custom(), versions, 0.05f);
    // Building the task is enough to close the gate. It has not been started yet, so there is no
    // moment in which interstitials could slip through before the first reply.
    EXPECT_FALSE(versions->CouldShowInterstitials()) << "closed from the start";
    EXPECT_FALSE(task.ShouldRestartOnResume());
    auto handle = m_Engine->StartRoutine(task.Start());
    // Waiting for a second request proves that the task asks again after a version that is too
    // old.
    ASSERT_TRUE(platform::testing::TickUntil(*m_Engine, [&] {
        return m_Server.RequestCount(standin::StoreVersionRoutes::StoreVersionPath) >= 2;
    }));
    EXPECT_EQ(*versions->StoreVersion(), "1.9.2");
    EXPECT_FALSE(versions->CouldShowInterstitials()) << "the store still offers an older version";
    m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath, {{"version", "1.9.3"}});
    ASSERT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return versions->CouldShowInterstitials(); }));
    // Taken once the gate has opened, as the number of requests up to then depends on timing.
    const int requests = m_Server.RequestCount(standin::StoreVersionRoutes::StoreVersionPath);
    // The condition is never true, so this just keeps the engine ticking for 200 milliseconds. A
    // task that was still running would send further requests in that time and change the count.
    platform::testing::TickUntil(
        *m_Engine, [] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(m_Server.RequestCount(standin::StoreVersionRoutes::StoreVersionPath), requests)
        << "it has ended";
}

TEST_F(StoreVersionLoadersTest, TheSettingsNameTheHostsUnderTheOneHostRule) {
    // Settings held in a map that the test fills step by step. Only strings can be set: the bool
    // and int getters return the fallback they are given.
    struct Settings final : platform::ISettings {
        bool Has(std::string_view key) const override { return Values.contains(std::string(key)); }
        std::string GetString(std::string_view key, std::string_view fallback) const override {
            const auto found = Values.find(std::string(key));
            return found == Values.end() ? std::string(fallback) : found->second;
        }
        bool GetBool(std::string_view, bool fallback) const override { return fallback; }
        int GetInt(std::string_view, int fallback) const override { return fallback; }
        std::map<std::string, std::string> Values;
    } settings;
    // A null result means that no loader could be built, so a caller has to test for it before
    // loading.
    EXPECT_EQ(CreateStoreVersionLoader(settings, m_Transport, "id"), nullptr) << "no host: nothing to ask";
    settings.Values[std::string(AdsSettings::StoreLookupHostSetting)] = "http://store.example.com";
    // The lookup host is set but refused, and the other host is not set, so nothing remains to
    // build a loader from.
    EXPECT_EQ(CreateStoreVersionLoader(settings, m_Transport, "id"), nullptr)
        << "plain http to another computer";

    // The server runs on this computer, and for such an address plain http is accepted.
    const std::string local = "127.0.0.1:" + std::to_string(m_Server.Port());
    settings.Values[std::string(AdsSettings::StoreVersionHostSetting)] = "http://" + local;
    m_Server.SetFault(standin::StoreVersionRoutes::StoreVersionPath, {{"version", "5.1"}});
    // The lookup host is still the refused one, so this also shows that one unusable host does not
    // prevent the use of the other.
    auto reserveOnly = CreateStoreVersionLoader(settings, m_Transport, "id");
    ASSERT_NE(reserveOnly, nullptr);
    Load(*reserveOnly);
    EXPECT_EQ(reserveOnly->GetVersion(), "5.1");

    settings.Values[std::string(AdsSettings::StoreLookupHostSetting)] = "http://" + local;
    m_Server.SetFault(standin::StoreVersionRoutes::LookupPath, {{"version", "5.2"}});
    auto both = CreateStoreVersionLoader(settings, m_Transport, "id");
    Load(*both);
    // The reserve would still answer 5.1, so 5.2 can only have come from the lookup.
    EXPECT_EQ(both->GetVersion(), "5.2") << "the lookup first";
}

}  // namespace
}  // namespace Ads
