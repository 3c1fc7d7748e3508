/*
 * Runs the achievements list against the whole game core, to check that the records and the best
 * items appear together with real titles and texts. The test completes the life's container, takes
 * items and sets records, then creates the list and lets one tick fill it. It then compares the
 * record lines and the cells' titles with the expected texts.
 */
#include "ui/achievements/BestRecordsBehaviour.h"
#include "ui/items/glossary/Glossary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/best/BestBalanceInfo.h"
#include "core/experience/Experience.h"
#include "engine/Engine.h"
#include "engine/widgets/Text.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/achievements/BestItemsListInstaller.h"
#include "ui/achievements/BestItemsTemplates.h"
#include "ui/items/testing/ItemsCore.h"
#include "values/BigNumber.h"

namespace {

// The whole core on the built-in tables: the records over lives beside this life's best items.
TEST(BestRecordsTest, TheAchievementsShowTheBestJobAndItemsOfThisLifeAndTheRecordsOfAllLives) {
    ItemsViewIntegration::Testing::ItemsCore core;
    di::Container& container = core.Life->Container;
    // The core owns its engine and its container, so these shared pointers get deleters that do
    // nothing.
    container.Bind<engine::Engine>().FromInstance(
        std::shared_ptr<engine::Engine>(&core.Engine, [](auto*) {}));
    container.Bind<di::Container>().FromInstance(std::shared_ptr<di::Container>(&container, [](auto*) {}));
    container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
    // Bound just when the life's container cannot resolve a format context already.
    if (!container.TryResolve<TextUtils::IFormatContext>()) {
        container.Bind<TextUtils::IFormatContext>().FromInstance(core.Context);
    }
    container.Install<BestItemsListInstaller>();
    BestItemsTemplates::Register(core.Engine.GetTemplates());
    core.Take("Food2");
    core.Take("Job1.1");
    // The cells need counted periods as well: the resolver skips an item that has none.
    core.Get<GameCore::Experience>()->ReportItem("Food2", 2);
    core.Get<GameCore::Experience>()->ReportItem("Job1.1", 2);
    // The balances are set directly and differ, so swapped lines would be noticed. The job records
    // are not set by hand.
    core.Get<GameCore::BestBalanceInfo>()->SetBestBalanceInCurrentGame(ProjectUtils::BigNumber(3969.42));
    core.Get<GameCore::BestBalanceInfo>()->SetBestBalanceInAllGames(ProjectUtils::BigNumber(123456.7));

    engine::GameObject* root =
        container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(BestItemsTemplates::ListPath);
    ASSERT_NE(root, nullptr);
    // Start fills both the records and the list, so the labels are read after this tick.
    core.Engine.Tick(0.1f);
    auto text = [&](std::string_view path) {
        return root->Find(path)->GetComponent<engine::widgets::Text>()->GetText();
    };
    // If the title were missing, "?" would match neither the raw name in the record lines nor the
    // empty title in the cell, so the test would fail.
    const std::string job = core.Get<ItemsTexts::Glossary>()->GetTitle("Job1.1").value_or("?");
    // Each record says which it is, the coins in whole coins and their short form.
    EXPECT_EQ(text("Records/JobInCurrentGame"), "Best job in this life: " + job);
    // Job1.1 is the one job taken, so both job records name it.
    EXPECT_EQ(text("Records/JobInAllGames"), "Best job of all lives: " + job);
    EXPECT_EQ(text("Records/BalanceInCurrentGame"), "Most coins in this life: 3969");
    // 123456.7 is about 123.457K; the short form cuts it to 123.45K and does not round up to
    // 123.46K.
    EXPECT_EQ(text("Records/BalanceInAllGames"), "Most coins of all lives: 123.45K");
    engine::GameObject* list = root->Find("List");
    // One cell each for job and food, the two categories with experience. The children are read by
    // index below, so the count is asserted first.
    ASSERT_EQ(list->GetChildCount(), 2);
    // The job comes first although Food2 was taken and reported before it, because the screen's
    // categories set the order.
    EXPECT_EQ(list->GetChild(0)->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), job);
    EXPECT_EQ(list->GetChild(1)->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(),
              core.Get<ItemsTexts::Glossary>()->GetTitle("Food2").value_or("?"));
}

}  // namespace
