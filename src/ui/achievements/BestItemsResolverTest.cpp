/*
 * Checks the best items from the experience record up to the cells on the screen. The first tests
 * use the resolver, the library's ranking and the provider's ordering without an engine. The last
 * one binds a container, builds the list template and reads the icons and titles back from the
 * cells. The fixture's small catalogue serves them all, and each test reports its own months of
 * experience.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/achievements/BestItemsListInstaller.h"
#include "ui/achievements/BestItemsProviderBehaviour.h"
#include "ui/achievements/BestItemsResolver.h"
#include "ui/achievements/BestItemsTemplates.h"
#include "ui/achievements/ItemsLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/Library.h"
#include "core/experience/Experience.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/Injectable.h"

namespace {

// Sets just the fields that the ranking and the category lookup need; income and the premium flag
// default to none, which suits the items that are not jobs.
GameItemsSettings::Item Make(std::string name, std::string category, std::uint32_t level,
                             double perMonth = 0.0, bool premium = false) {
    GameItemsSettings::Item item;
    item.Name = std::move(name);
    item.Category = std::move(category);
    item.Level = level;
    item.PaymentPerMonth = ProjectUtils::BigNumber(perMonth);
    item.IsPremium = premium;
    return item;
}

// GoogleTest makes a new fixture for each test, so reported months do not carry over from one to
// the next.
class BestItemsTest : public ::testing::Test {
protected:
    BestItemsTest() {
        engine::Log::SetConsoleEnabled(false);
        // The values are chosen so that one criterion at a time decides: Job1.1 and Job1.2 differ
        // in income alone, Job2.1 has a higher level but pays less, and the two transports differ
        // in the premium flag.
        m_Library = std::make_shared<GameItemsSettings::Library>(std::vector<GameItemsSettings::Item>{
            Make("Food2", "Food", 2), Make("Food4", "Food", 4), Make("Education1", "Education", 1),
            Make("Job1.1", "Job", 1, 300), Make("Job1.2", "Job", 1, 500),
            Make("AdditionalJob1.1", "AdditionalJob", 1, 100), Make("Job2.1", "Job", 2, 50),
            Make("Transport3", "Transport", 3), Make("PremiumTransport1", "Transport", 3, 0, true),
            Make("Clothes3", "Clothes", 3)});
        // With both names listed as job categories, "AdditionalJob" items are reported under
        // "Job".
        m_Items = std::make_shared<BestItemsView::ItemsLibrary>(
            m_Library, std::vector<std::string>{"Job", "AdditionalJob"});
    }
    // The console setting belongs to the log as a whole, so it is turned back on for the tests
    // that follow.
    ~BestItemsTest() override { engine::Log::SetConsoleEnabled(true); }

    // Makes a new resolver each time, so a test can report more months and ask again.
    std::vector<BestItem> Best() const { return BestItemsResolver(m_Items, m_Experience).GetItems(); }

    std::shared_ptr<GameItemsSettings::Library> m_Library;
    std::shared_ptr<BestItemsView::ItemsLibrary> m_Items;
    std::shared_ptr<GameCore::Experience> m_Experience = std::make_shared<GameCore::Experience>();
};

TEST_F(BestItemsTest, TheBestOfEachCategoryWithCountedMonths) {
    m_Experience->ReportItem("Food2", 3);
    // One month of Food4 beats three of Food2: the level decides, 4 against 2, not the time spent.
    m_Experience->ReportItem("Food4", 1);
    m_Experience->ReportItem("Education1", 12);
    m_Experience->ReportItem("Transport3", 0);
    m_Experience->ReportItem("Unknown", 5);
    const std::vector<BestItem> best = Best();
    // Education1 comes first although it was reported after the food: the order is that of the
    // record, not of the calls.
    EXPECT_EQ(best, (std::vector<BestItem>{{"Education1", "Education"}, {"Food4", "Food"}}))
        << "no month in transport, an unknown name is skipped";
}

TEST_F(BestItemsTest, JobsRankByLevelThenAdditionalThenIncome) {
    m_Experience->ReportItem("Job1.1", 2);
    m_Experience->ReportItem("AdditionalJob1.1", 1);
    // Both jobs are of level 1, and the additional one wins with an income of 100 against 300, so
    // its kind counts before income.
    EXPECT_EQ(Best(), (std::vector<BestItem>{{"AdditionalJob1.1", "Job"}}));
    EXPECT_EQ(m_Items->GetCategory("AdditionalJob1.1"), "Job");
    m_Experience->ReportItem("Job2.1", 1);
    // Job2.1 pays just 50, yet its level 2 beats both jobs of level 1.
    EXPECT_EQ(Best(), (std::vector<BestItem>{{"Job2.1", "Job"}})) << "a higher level wins over both";
    EXPECT_GT(m_Items->Compare("Job1.2", "Job1.1"), 0) << "the higher income at equal level";
    EXPECT_EQ(m_Items->Compare("Job1.1", "Job1.1"), 0);
}

// Both transports are of level 3, so the premium flag alone decides. A name missing from the
// library ranks below a known one, and two missing names are equal.
TEST_F(BestItemsTest, APremiumItemWinsAtEqualLevelAndAMissingOneLoses) {
    EXPECT_GT(m_Items->Compare("PremiumTransport1", "Transport3"), 0);
    EXPECT_LT(m_Items->Compare("Gone", "Transport3"), 0);
    EXPECT_GT(m_Items->Compare("Transport3", "Gone"), 0);
    EXPECT_EQ(m_Items->Compare("Gone", "Lost"), 0);
    EXPECT_EQ(m_Items->GetCategory("Gone"), "");
}

TEST_F(BestItemsTest, TheScreenCategoriesFilterAndOrderTheList) {
    const std::vector<BestItem> items{{"Food4", "Food"}, {"Education1", "Education"}, {"Job2.1", "Job"}};
    // Job moves from last to first, Food is dropped because it is not listed, and Transport is
    // listed but has no item and so adds nothing.
    EXPECT_EQ(BestItemsProviderBehaviour::Arrange(items, {"Job", "Education", "Transport"}),
              (std::vector<BestItem>{{"Job2.1", "Job"}, {"Education1", "Education"}}));
    // An empty category list returns the items unchanged.
    EXPECT_EQ(BestItemsProviderBehaviour::Arrange(items, {}), items);
}

// No glossary is bound here, so the icons are filled in while the titles stay empty.
TEST_F(BestItemsTest, TheAchievementsScreenShowsOneCellPerBestItemWithItsIcon) {
    auto engine = std::make_shared<engine::Engine>();
    di::Container container;
    container.Bind<engine::Engine>().FromInstance(engine);
    // The container lives on the stack, so the shared pointer gets a deleter that does nothing;
    // otherwise it would be deleted a second time.
    container.Bind<di::Container>().FromInstance(std::shared_ptr<di::Container>(&container, [](auto*) {}));
    container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
    container.Bind<GameItemsSettings::Library>().FromInstance(m_Library);
    container.Bind<GameCore::Experience>().FromInstance(m_Experience);
    // The model "Woman" becomes the extra folder in the path of the clothes icon.
    container.Bind<GameView::CharacterState>().FromInstance(
        std::make_shared<GameView::CharacterState>(GameView::CharacterState{"Kim", "Woman"}));
    container.Install<BestItemsListInstaller>();
    BestItemsTemplates::Register(engine->GetTemplates());
    // The months must be on record before the tick, since the provider reads them once in Start.
    m_Experience->ReportItem("Food2", 3);
    m_Experience->ReportItem("Job1.1", 3);
    m_Experience->ReportItem("Clothes3", 3);

    engine::GameObject* root =
        container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(BestItemsTemplates::ListPath);
    // Creating the root does not fill the list by itself; the provider's Start has run once this
    // tick is over.
    engine->Tick(0.1f);
    engine::GameObject* list = root->Find("List");
    std::vector<std::string> icons;
    for (int i = 0; i < list->GetChildCount(); ++i) {
        // The cell's root has an Image of its own for the background, so the icon is read from the
        // "Icon" child.
        icons.push_back(list->GetChild(i)->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite());
    }
    // Clothes are drawn per model, as the item cells show them.
    EXPECT_EQ(icons, (std::vector<std::string>{"Icons/Job/Job1.1", "Icons/Food/Food2",
                                               "Icons/Clothes/Woman/Clothes3"}));
    EXPECT_EQ(list->GetChild(1)->Find("Title")->GetComponent<engine::widgets::Text>()->GetText(), "")
        << "no glossary, no title";
    // The list holds the object factory, which holds the engine that owns the list.
    root->DestroyImmediate();
}

}  // namespace
