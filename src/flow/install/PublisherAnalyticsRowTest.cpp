/*
 * Pins down that the publisher analytics library keeps its row in the installer table while
 * contributing no bindings. One test looks the row up and runs its installer alone on an empty
 * container; the other starts a whole headless game and checks that none of the library's objects
 * can be resolved from the root container. The second also covers bindings that another installer
 * might make, which the first cannot see.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleAnalyticsInstaller.h"
#include "analytics/publisher/BrimbleAnalyticsReporter.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "analytics/publisher/BrimbleAnalyticsSessionHandler.h"
#include "analytics/publisher/BrimbleAnalyticsSessionTask.h"
#include "analytics/publisher/IBrimbleSender.h"
#include "analytics/publisher/IMessageSerializer.h"
#include "analytics/routing/IEventsReporter.h"
#include "flow/install/RootInstaller.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

using Common::BrimbleAnalytics::BrimbleAnalyticsInstaller;

TEST(PublisherAnalyticsRowTest, Entry141IsThePublisherLibraryAndBindsNothing) {
    const auto installers = RootInstaller::InstallersTypes();
    // The row is searched by its Position because the index can differ: without the development
    // tools row 92 is left out, and entry 141 then sits at index 140.
    const auto row = std::find_if(installers.begin(), installers.end(),
                                  [](const RootInstaller::Entry& entry) { return entry.Position == 141; });
    // An ASSERT, not an EXPECT: without a match row is the end iterator, and the next line would
    // dereference it.
    ASSERT_NE(row, installers.end());
    EXPECT_EQ(row->Type, di::TypeIdOf<BrimbleAnalyticsInstaller>());

    // A fresh container holds nothing from other installers, so whatever resolves below could come
    // only from this one.
    di::Container container;
    BrimbleAnalyticsInstaller().InstallBindings(container);
    EXPECT_EQ(container.TryResolve<Common::BrimbleAnalytics::AnalyticController>(), nullptr);
    EXPECT_EQ(container.TryResolve<Common::BrimbleAnalytics::IBrimbleSender>(), nullptr);
    EXPECT_EQ(container.TryResolve<Common::BrimbleAnalytics::BrimbleAnalyticsService>(), nullptr);
    EXPECT_TRUE(container.ResolveAll<Statistics::IEventsReporter>().empty());
}

TEST(PublisherAnalyticsRowTest, AStartOfTheGameMakesNoneOfTheLibrary) {
    platform::testing::TempFolder folder;
    // The folder is declared first and so destroyed last; the game that was given its path is gone
    // by then.
    Testing::HeadlessGame game(folder.Path());
    game.Game->Start();
    // The scene has to be reached before the checks: on a game still starting, the null results
    // below would prove nothing.
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    di::Container& root = game.Game->GetContexts().Root();
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::AnalyticController>(), nullptr);
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::BrimbleAnalyticsService>(), nullptr);
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::BrimbleAnalyticsReporter>(), nullptr);
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::BrimbleAnalyticsSessionHandler>(), nullptr);
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::BrimbleAnalyticsSessionTask>(), nullptr);
    EXPECT_EQ(root.TryResolve<Common::BrimbleAnalytics::IMessageSerializer>(), nullptr);
    for (const auto& reporter : root.ResolveAll<Statistics::IEventsReporter>()) {
        // Other reporters may be bound to this interface, so the check is on the concrete type;
        // the cast gives null for any other class.
        EXPECT_EQ(dynamic_cast<Common::BrimbleAnalytics::BrimbleAnalyticsReporter*>(reporter.get()), nullptr);
    }
    // The library's files would live here once its serializer started.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Data"));
}

}  // namespace
}  // namespace ProjectUtils
