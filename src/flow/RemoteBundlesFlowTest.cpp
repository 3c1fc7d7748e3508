#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "economy/model/Balance.h"
#include "engine/Log.h"
#include "engine/resources/Sprites.h"
#include "flow/bundles/RemoteResourcesGuard.h"
#include "flow/install/frame/RemoteResourcesInstaller.h"
#include "flow/testing/HeadlessGame.h"
#include "online/bundles/AssetBundleServerManifestLoader.h"
#include "online/bundles/IAssetBundleLoader.h"
#include "online/bundles/RemoteHolders.h"
#include "platform/ApplicationInfo.h"
#include "platform/Settings.h"
#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/BundleHash.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/testing/TickUntil.h"
#include "shell/dialogs/DialogManager.h"
#include "standin-server/BundleRoutes.h"
#include "standin-server/StandinServer.h"
#include "ui/character/CharacterFactory.h"
#include "ui/character/ICharacterViewInfo.h"
#include "ui/character/IRemoteResources.h"
#include "ui/inventory/SpriteAtlas.h"

namespace ProjectUtils {
namespace {

using platform::BundleArchive;

// The text comes from the game's data directory, so the bundles built from it stay in step with
// the tables the game ships with.
std::string BuiltIn(const std::string& table) {
    std::ifstream file(std::filesystem::path(LIFESIM_DATA_DIR) / "Balance" / (table + ".csv"));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The built-in business table with the first business at another price.
std::string CheaperBusiness() {
    std::string table = BuiltIn("Business");
    const std::string from = "business_1,2500,";
    // The searched text includes the old price on purpose: if the built-in row stops starting with
    // business_1,2500 then find gives npos and replace throws, so an unchanged table is not
    // published by mistake.
    table.replace(table.find(from), from.size(), "business_1,1234,");
    return table;
}

// Packs the tables as text assets and returns the archive's bytes, ready to be published.
std::string Bundle(const std::string& name,
                   std::initializer_list<std::pair<std::string, std::string>> tables) {
    BundleArchive archive(name);
    for (const auto& [asset, text] : tables) {
        archive.Add(BundleArchive::Kind::Text, asset, text);
    }
    return archive.Write();
}

// Uses the game's own URL builder, so the path follows the application's identifier and version.
// The one-letter host x is cut off again by substr(1), which leaves the path under which the
// server counts requests and sets faults.
std::string ManifestPath() {
    const auto application = platform::ApplicationInfo::Current();
    return RemoteResourcesSystem::AssetBundleServerManifestLoader::MakeManifestURL(
               "x", application.Identifier, application.Version)
        .substr(1);
}

// The whole game against the stand-in bundle server, over one data folder across starts.
class RemoteBundlesFlowTest : public ::testing::Test {
protected:
    RemoteBundlesFlowTest() { Server.Start(); }

    // With a sprite table, as the window binds its own.
    std::unique_ptr<Testing::HeadlessGame> Start(std::shared_ptr<engine::Sprites> sprites = nullptr) {
        auto game = std::make_unique<Testing::HeadlessGame>(
            Folder.Path(), std::initializer_list<std::pair<const std::string, std::string>>{
                               {platform::Settings::EnvironmentVariableFor(
                                    std::string(RemoteResourcesInstaller::ServerURLSetting)),
                                Server.Url("")}});
        // The binding has to be made before Start, because cached pictures join the table during
        // start-up.
        if (sprites) {
            game->Game->GetContexts().Root().Bind<engine::Sprites>().FromInstance(sprites);
        }
        game->Game->Start();
        // An ASSERT would not compile here, since it returns without a value; a start that misses
        // the scene is recorded and the game is still handed back.
        EXPECT_TRUE(game->TickUntilScene("NewGameScene"));
        return game;
    }
    template <class T>
    static std::shared_ptr<T> Resolve(Testing::HeadlessGame& game) {
        return game.Game->GetContexts().Root().Resolve<T>();
    }
    // Frames until every bundle loader has what the manifest names, then those its check takes.
    static bool UntilLatest(Testing::HeadlessGame& game) {
        auto loaders =
            game.Game->GetContexts().Root().ResolveAll<RemoteResourcesSystem::IAssetBundleLoader>();
        // True says that the loaders hold the version named by the manifest, not that the game
        // uses it: a bundle refused by the checks gets this far too.
        const bool latest = platform::testing::TickUntil(game.Engine(), [&] {
            for (const auto& loader : loaders) {
                if (!loader->HasLatestVersion()) {
                    return false;
                }
            }
            return true;
        });
        game.Tick(30);
        return latest;
    }
    // Goes through the game's catalogue and not the bundle, so it shows the price that play would
    // use.
    static double FirstPrice(Testing::HeadlessGame& game) {
        return Resolve<BusinessSystem::Balance>(game)->GetBalance("business_1")->Config().FirstLevelCost;
    }

    // The games are locals of the tests and so end before these members do. All starts of a test
    // share this folder and with it the cached bundles.
    platform::testing::TempFolder Folder;
    standin::StandinServer Server;
};

TEST_F(RemoteBundlesFlowTest, ADownloadedBusinessTableSetsThePricesFromTheNextStartOn) {
    ASSERT_TRUE(
        standin::BundleRoutes::Publish(Server, Bundle("remotebalance", {{"Business", CheaperBusiness()}})));
    {
        auto game = Start();
        EXPECT_EQ(game->Game->GetStartupSteps()[4], 35.0f);
        const double builtIn = FirstPrice(*game);
        EXPECT_EQ(builtIn, 2500.0);
        // Waiting here makes sure the bundle is in the cache before the first game ends.
        ASSERT_TRUE(UntilLatest(*game));
        EXPECT_TRUE(Resolve<RemoteResourcesSystem::RemoteBalance>(*game)->IsAvailable());
        EXPECT_EQ(FirstPrice(*game), builtIn) << "the catalogue read its table at start-up";
        game->Quit();
    }
    EXPECT_EQ(Server.RequestCount(ManifestPath()), 1) << "one manifest request for both bundles";
    auto next = Start();
    EXPECT_TRUE(Resolve<RemoteResourcesSystem::RemoteBalance>(*next)->IsAvailable())
        << "loaded from the cache";
    // The price moves from 2500 to 1234 only on this start, where the cached table is there before
    // the catalogue reads it.
    EXPECT_EQ(FirstPrice(*next), 1234.0);
}

TEST_F(RemoteBundlesFlowTest, WithoutTheServerTheCachedBundleIsUsedAndTheBarMovesThroughItsStep) {
    ASSERT_TRUE(
        standin::BundleRoutes::Publish(Server, Bundle("remotebalance", {{"Business", CheaperBusiness()}})));
    {
        auto game = Start();
        ASSERT_TRUE(UntilLatest(*game));
    }
    // Set after the first game has filled the cache. From here on no manifest arrives, so a price
    // of 1234 can come from the cached bundle alone.
    Server.SetFault(ManifestPath(), {{"mode", "error"}});
    auto game = Start();
    const auto& steps = game->Game->GetStartupSteps();
    // The two indexed reads below need at least five steps; going past the end of a vector is
    // undefined.
    ASSERT_GE(steps.size(), 5u);
    EXPECT_FLOAT_EQ(steps[3], 30.0f);
    EXPECT_FLOAT_EQ(steps[4], 35.0f);
    EXPECT_EQ(FirstPrice(*game), 1234.0);
}

TEST_F(RemoteBundlesFlowTest, BundlesTheGamesTablesRefuseAreNeverUsed) {
    std::string decay = BuiltIn("WelfareDecay");
    // Drops the table from the first LifeTime on, which leaves it without its life-energy periods.
    decay = decay.substr(0, decay.find("LifeTime"));
    // Both bundles also carry the cheaper business table, which is sound in itself. The price
    // staying at 2500 instead of 1234 shows that one refused table rules out the whole bundle.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"an empty job table", Bundle("remotebalance", {{"Job", ""}, {"Business", CheaperBusiness()}})},
        {"no life-energy periods",
         Bundle("remotebalance", {{"WelfareDecay", decay}, {"Business", CheaperBusiness()}})},
    };
    for (const auto& [why, bytes] : cases) {
        SCOPED_TRACE(why);
        // Clears what the case before has cached, so each case starts from no bundle at all.
        std::filesystem::remove_all(Folder.Path() / "Bundles");
        ASSERT_TRUE(standin::BundleRoutes::Publish(Server, bytes));
        {
            auto game = Start();
            ASSERT_TRUE(UntilLatest(*game));
            EXPECT_FALSE(Resolve<RemoteResourcesSystem::RemoteBalance>(*game)->IsAvailable());
        }
        // A second start checks that the refused bundle does not come in by way of the cache
        // either.
        auto next = Start();
        EXPECT_FALSE(Resolve<RemoteResourcesSystem::RemoteBalance>(*next)->IsAvailable());
        EXPECT_EQ(FirstPrice(*next), 2500.0) << "the built-in table";
    }
}

TEST_F(RemoteBundlesFlowTest, ADownloadedArtBundleGivesTheRiggedCharacterAndItemPictures) {
    BundleArchive art("remoteresources");
    art.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman");
    // Names a template that is not a character's. LoadTemplate answers it with an empty string,
    // and the factory below gives no animated man.
    art.Add(BundleArchive::Kind::Data, "AnimatedMan", "template Prefabs/TopBar");
    art.Add(BundleArchive::Kind::Image, "Yacht7", "\xF0\x9F\x9B\xA5,rounded,#FFFFFF");
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, art.Write()));
    auto game = Start();
    auto info = Resolve<CharacterView::ICharacterViewInfo>(*game);
    auto art_ = Resolve<CharacterView::IRemoteResources>(*game);
    EXPECT_FALSE(info->IsAnimatingCharacterAvailable()) << "nothing cached on the first start";
    ASSERT_TRUE(UntilLatest(*game));
    EXPECT_TRUE(info->IsAnimatingCharacterAvailable()) << "art serves as soon as it is held";
    EXPECT_EQ(art_->LoadTemplate("AnimatedWoman"), "Characters/AnimatedWoman");
    EXPECT_EQ(art_->LoadTemplate("AnimatedMan"), "") << "only the game's character builders";
    EXPECT_EQ(art_->LoadTemplate("Missing"), "");
    CharacterView::CharacterFactory characters(art_, Resolve<IGameObjectFactory>(*game));
    CharacterView::Portrait woman;
    woman.Model = "Woman";
    EXPECT_NE(characters.Create(CharacterView::CharacterType::Animated, woman), nullptr)
        << "the rigged character";
    CharacterView::Portrait man;
    man.Model = "Man";
    EXPECT_EQ(characters.Create(CharacterView::CharacterType::Animated, man), nullptr);
    // The null first argument leaves the bundle's art as the one source given, so Yacht7 is found
    // there and Yacht8, which the bundle lacks, gives nothing.
    InventoryView::SpriteAtlas atlas(nullptr, art_);
    EXPECT_EQ(atlas.GetSprite("Transport", "Yacht7"), "Bundle/Yacht7");
    EXPECT_EQ(atlas.GetSprite("Transport", "Yacht8"), std::nullopt);
}

TEST_F(RemoteBundlesFlowTest, TheArtBundlesPicturesJoinTheWindowsSpriteTable) {
    BundleArchive art("remoteresources");
    // The text after the line break has the form of a second sprite row. Only the first row may
    // enter the table, under the asset's own name; otherwise one picture could bring in or replace
    // other sprites.
    art.Add(BundleArchive::Kind::Image, "Yacht7", "\xF0\x9F\x9B\xA5,rounded,#FF0000\nBundle/Other,x,rect,");
    art.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman");
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, art.Write()));
    {
        auto sprites = std::make_shared<engine::Sprites>();
        // A table with a row of its own, so the test can tell that the bundle's pictures are added
        // and do not replace what was there.
        ASSERT_TRUE(sprites->LoadFromText("Name,Glyph\npanel,\n"));
        auto game = Start(sprites);
        EXPECT_EQ(sprites->Find("Bundle/Yacht7"), nullptr) << "nothing cached on the first start";
        ASSERT_TRUE(UntilLatest(*game));
        InventoryView::SpriteAtlas atlas(nullptr, Resolve<CharacterView::IRemoteResources>(*game));
        const auto picture = atlas.GetSprite("Transport", "Yacht7");
        ASSERT_TRUE(picture.has_value());
        // Looks the name up in the table the game was given, which ties the atlas's answer to a
        // sprite that can really be drawn.
        const engine::SpriteInfo* drawn = sprites->Find(*picture);
        ASSERT_NE(drawn, nullptr) << "the inventory's fallback picture draws";
        EXPECT_EQ(drawn->Glyph, "\xF0\x9F\x9B\xA5");
        EXPECT_EQ(drawn->Colour, (engine::Rgba{0xFF, 0, 0, 0xFF}));
        EXPECT_EQ(sprites->Find("Bundle/Other"), nullptr) << "one row per picture";
        EXPECT_NE(sprites->Find("panel"), nullptr);
        game->Quit();
    }
    // A fresh table without rows: whatever it holds after the start was put there by the game from
    // its cache.
    auto sprites = std::make_shared<engine::Sprites>();
    auto next = Start(sprites);
    EXPECT_NE(sprites->Find("Bundle/Yacht7"), nullptr) << "from the cache at start-up";
}

// One asset is enough for the guard to report the resources as available.
std::string ArtBundle() {
    BundleArchive art("remoteresources");
    art.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman");
    return art.Write();
}

TEST_F(RemoteBundlesFlowTest, TheLoadDialogJoinsARunningDownloadAndClosesWhenTheArtIsHeld) {
    std::string file;
    // Publish also gives back the path of the bundle file, which serves below to slow that file
    // down and to count its requests.
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, ArtBundle(), &file));
    Server.SetFault(file, {{"mode", "slow"}, {"delay", "1500"}});
    auto game = Start();
    ASSERT_TRUE(game->StartNewLife("Ann"));
    auto guard = Resolve<RemoteResourcesGuard>(*game);
    // The dialog may open only after the file has been asked for. Opened earlier, it could start
    // the download itself, and a count of 1 would say nothing about joining.
    ASSERT_TRUE(platform::testing::TickUntil(game->Engine(), [&] { return Server.RequestCount(file) > 0; }));
    ASSERT_FALSE(guard->IsResourcesAvailable());
    bool completed = false;
    guard->OpenLoadingDialog([&] { completed = true; });
    auto dialogs = Resolve<GameView::DialogManager>(*game);
    EXPECT_TRUE(dialogs->IsOpened());
    ASSERT_TRUE(platform::testing::TickUntil(game->Engine(), [&] { return completed; }));
    EXPECT_TRUE(guard->IsResourcesAvailable());
    EXPECT_EQ(Server.RequestCount(file), 1) << "the dialog joined the session task's download";
    // Completion is reported before the dialog is gone, so it gets some frames to close.
    game->Tick(30);
    EXPECT_FALSE(dialogs->IsOpened());
}

TEST_F(RemoteBundlesFlowTest, TheLoadDialogsBarGrowsWithTheDownload) {
    BundleArchive art("remoteresources");
    art.Add(BundleArchive::Kind::Data, "AnimatedWoman", "template Characters/AnimatedWoman");
    // Filler that makes the file long enough to be seen part-way: 60000 bytes in chunks of 2000
    // are 30 chunks, and 30 delays of 40 ms come to about 1.2 seconds.
    art.Add(BundleArchive::Kind::Data, "Garage", std::string(60000, 'g'));
    std::string file;
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, art.Write(), &file));
    // The session task's first try fails; the dialog's own load then downloads slowly.
    Server.SetFault(ManifestPath(), {{"mode", "error"}});
    // The first try has failed before the fault goes, however late a busy machine gets its reply:
    // a load that started meanwhile would wait for that failing request.
    std::atomic<bool> refused = false;
    // The log message is the sign that the first try is over, so its wording has to match the text
    // searched for here. The flag is atomic because a message may be logged on another thread than
    // the one that ticks the game.
    const engine::Log::ListenerId listener =
        engine::Log::AddListener([&](engine::LogType, std::string_view message) {
            if (message.find("Bundle manifest not received") != std::string_view::npos) {
                refused = true;
            }
        });
    auto game = Start();
    // Both outcomes are kept in variables and asserted after the listener is removed. An ASSERT in
    // between would leave the test with the listener still registered and holding a reference to
    // the dead local flag.
    const bool started = game->StartNewLife("Ann");
    const bool failed =
        started && platform::testing::TickUntil(game->Engine(), [&] { return refused.load(); });
    engine::Log::RemoveListener(listener);
    ASSERT_TRUE(started);
    ASSERT_TRUE(failed);
    // An empty fault lifts the error, so the dialog's own load gets its manifest.
    Server.SetFault(ManifestPath(), {});
    // Thirty chunks over more than a second: frames of a busy machine still see it half-way.
    Server.SetFault(file, {{"mode", "trickle"}, {"chunk", "2000"}, {"delay", "40"}});
    auto dialog = Resolve<GameView::DialogManager>(*game)->Open<RemoteResourcesLoadDialogBehaviour>(
        RemoteResourcesGuard::DialogName);
    ASSERT_NE(dialog, nullptr);
    bool completed = false;
    dialog->Load("remoteresources", [&] { completed = true; });
    engine::widgets::Image* bar = dialog->ProgressBar;
    // The test measures the fill amount, so the bar has to be an image drawn by its fill.
    ASSERT_EQ(bar->GetType(), engine::widgets::Image::ImageType::Filled);
    std::vector<float> fills;
    ASSERT_TRUE(platform::testing::TickUntil(game->Engine(),
                                             [&] {
                                                 // The condition doubles as the sampler and notes the
                                                 // fill each time it is asked. After completion the
                                                 // bar is left alone, as the dialog may be closing.
                                                 if (!completed) {
                                                     fills.push_back(bar->GetFillAmount());
                                                 }
                                                 return completed;
                                             }))
        << "error panel: " << dialog->ErrorPanel->IsActiveSelf();
    std::vector<float> between;
    for (float fill : fills) {
        // Keeps the values strictly between empty and full and skips repeats of the last one kept:
        // 0, 0.2, 0.2, 0.5, 1 becomes 0.2, 0.5. A step back, such as 0.5 to 0.3, is kept as well,
        // so the sorting check below catches it.
        if (fill > 0.0f && fill < 1.0f && (between.empty() || fill != between.back())) {
            between.push_back(fill);
        }
    }
    ASSERT_GE(between.size(), 2u) << "the bar moved on its way, not only from empty to full";
    EXPECT_TRUE(std::is_sorted(between.begin(), between.end())) << "it grows while the file comes in";
}

TEST_F(RemoteBundlesFlowTest, AFailedLoadShowsTheErrorPanelAndRetryLoads) {
    ASSERT_TRUE(standin::BundleRoutes::Publish(Server, ArtBundle()));
    // Set before the start, so neither the session's own try nor the dialog's load can get a
    // manifest.
    Server.SetFault(ManifestPath(), {{"mode", "error"}});
    auto game = Start();
    ASSERT_TRUE(game->StartNewLife("Ann"));
    auto dialog = Resolve<GameView::DialogManager>(*game)->Open<RemoteResourcesLoadDialogBehaviour>(
        RemoteResourcesGuard::DialogName);
    ASSERT_NE(dialog, nullptr);
    bool completed = false;
    dialog->Load("remoteresources", [&] { completed = true; });
    ASSERT_TRUE(
        platform::testing::TickUntil(game->Engine(), [&] { return dialog->ErrorPanel->IsActiveSelf(); }));
    EXPECT_FALSE(dialog->LoadingPanel->IsActiveSelf());
    EXPECT_FALSE(completed);
    // The fault has to go before the retry, or the new request would fail like the first.
    Server.SetFault(ManifestPath(), {});
    dialog->Retry();
    // Checked before any further frame: Retry itself brings the loading panel back.
    EXPECT_TRUE(dialog->LoadingPanel->IsActiveSelf());
    // The callback handed to Load is still the one called after the retry; it is not passed again.
    ASSERT_TRUE(platform::testing::TickUntil(game->Engine(), [&] { return completed; }));
    EXPECT_TRUE(Resolve<RemoteResourcesGuard>(*game)->IsResourcesAvailable());
}

}  // namespace
}  // namespace ProjectUtils
