
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Toggle.h"
#include "shell/navigation/IToggleGroupController.h"
#include "shell/navigation/JobToggleGroupController.h"
#include "shell/navigation/MaritalToggleGroupController.h"
#include "shell/navigation/ToggleGroupInstaller.h"

namespace GameView {
namespace {

using CoreItems::JobItem;
using CoreItems::RequirementsSet;

class HeldItem final : public GameCore::IInventoryItem {
public:
    HeldItem(std::string name, std::string category, std::uint32_t level)
        : m_Name(std::move(name)), m_Category(std::move(category)), m_Level(level) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return m_Level; }

private:
    std::string m_Name;
    std::string m_Category;
    std::uint32_t m_Level;
};

class FakeCars final : public GameCollection::ICarsCollection {
public:
    unsigned TotalItemsCount() const override { return static_cast<unsigned>(Collected.size()); }
    bool IsCollected(unsigned index) const override { return index < Collected.size() && Collected[index]; }
    std::vector<bool> Collected{false, false};
};

std::shared_ptr<const JobItem> Job(std::string name, std::uint32_t level, RequirementsSet requirements = {}) {
    auto job = std::make_shared<JobItem>();
    job->Name = std::move(name);
    job->Level = level;
    job->Section = "Main";
    job->Requirements = std::move(requirements);
    return job;
}

// A small career: two jobs of level 1, two of level 2, one of level 4 (no level 3 job), with
// partner, lover and car requirements.
class ToggleGroupControllersTest : public ::testing::Test {
protected:
    void Hold(const std::string& name, const std::string& category, std::uint32_t level = 1) {
        Inventory->AddItem(std::make_shared<HeldItem>(name, category, level));
    }
    int JobTab() { return Job_->GetActiveToggleIndex("Job"); }
    int MaritalTab() { return Job_->GetActiveToggleIndex("Marital"); }

    std::shared_ptr<CoreItems::JobLibrary> Library = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{
            Job("Job1.1", 1),
            Job("Job1.2", 1, {{"Marital", 1}}),
            Job("Job2.1", 2, {{"Lovers", 1}}),
            Job("Job2.2", 2, {{"Collection", 2}, {"Marital", 2}, {"Lovers", 2}}),
            Job("Job4.1", 4, {{"Collection", 3}}),
        },
        std::vector<std::string>{"", "Job1", "Job2", "Job3", "Job4"});
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::NextJobDetector> Detector =
        std::make_shared<GameCore::NextJobDetector>(Library, Inventory);
    std::shared_ptr<FakeCars> Cars = std::make_shared<FakeCars>();
    std::shared_ptr<MaritalToggleGroupController> Marital_ =
        std::make_shared<MaritalToggleGroupController>(Detector, Inventory, nullptr);
    std::shared_ptr<JobToggleGroupController> Job_ =
        std::make_shared<JobToggleGroupController>(Detector, Library, Cars, Marital_);
};

TEST_F(ToggleGroupControllersTest, JobTabFollowsTheNextJob) {
    // No job held: the first job's level.
    EXPECT_EQ(JobTab(), 0);
    Hold("Job1.1", "Job");
    EXPECT_EQ(JobTab(), 0);
    Hold("Job1.2", "Job");
    EXPECT_EQ(JobTab(), 1);
    // The final job held: the last level, even with no job of the level before it.
    Hold("Job4.1", "Job");
    EXPECT_EQ(JobTab(), 3);
    // Other tags go down the chain; with none left the group keeps its own choice.
    EXPECT_EQ(Job_->GetActiveToggleIndex("Education"), -1);
    EXPECT_EQ(Marital_->GetActiveToggleIndex("Job"), -1);
}

TEST_F(ToggleGroupControllersTest, JobTabStaysBehindANextJobWaitingForACar) {
    struct Case {
        const char* Held;
        std::vector<bool> Collected;
        bool WithCars;
        int Tab;
    };
    const std::vector<Case> cases{
        // Job2.2 needs the second car: not collected, so the tab of Job2.1 before it...
        {"Job2.1", {false, false}, true, 1},
        // ...which here is the same level; Job4.1 needs a third car the collection lacks: no wait.
        {"Job2.2", {false, false}, true, 3},
        {"Job2.1", {false, true}, true, 1},
        // Without the collections feature no job waits for a car.
        {"Job2.1", {false, false}, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Held);
        Inventory->Clear();
        Hold(c.Held, "Job");
        Cars->Collected = c.Collected;
        JobToggleGroupController controller(Detector, Library, c.WithCars ? Cars : nullptr, nullptr);
        EXPECT_EQ(controller.GetActiveToggleIndex("Job"), c.Tab);
    }

    // A car that sits on a level boundary: the job before it is of a lower level.
    auto library = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{Job("Job1.1", 1), Job("Job2.1", 2, {{"Collection", 1}})},
        std::vector<std::string>{"", "Job1", "Job2"});
    auto inventory = std::make_shared<GameCore::Inventory>();
    inventory->AddItem(std::make_shared<HeldItem>("Job1.1", "Job", 1));
    auto detector = std::make_shared<GameCore::NextJobDetector>(library, inventory);
    Cars->Collected = {false};
    EXPECT_EQ(JobToggleGroupController(detector, library, Cars, nullptr).GetActiveToggleIndex("Job"), 0);
    Cars->Collected = {true};
    EXPECT_EQ(JobToggleGroupController(detector, library, Cars, nullptr).GetActiveToggleIndex("Job"), 1);
    // The first job of the table waiting for a car has no job before it: its own level.
    inventory->Clear();
    auto carFirst = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{Job("Job2.1", 2, {{"Collection", 1}})},
        std::vector<std::string>{"", "Job1", "Job2"});
    Cars->Collected = {false};
    EXPECT_EQ(JobToggleGroupController(std::make_shared<GameCore::NextJobDetector>(carFirst, inventory),
                                       carFirst, Cars, nullptr)
                  .GetActiveToggleIndex("Job"),
              1);
}

TEST_F(ToggleGroupControllersTest, MaritalTabAsksForWhatTheNextJobNeeds) {
    struct Case {
        std::vector<std::string> Jobs;
        int Partner;  // level held, 0 for none
        int Lover;
        int Tab;
    };
    const std::vector<Case> cases{
        // Next Job1.1 asks nothing: the group keeps its choice.
        {{}, 0, 0, -1},
        // Next Job1.2 asks a partner of level 1.
        {{"Job1.1"}, 0, 0, 0},
        {{"Job1.1"}, 1, 0, -1},
        {{"Job1.1"}, 2, 0, -1},
        // Next Job2.1 asks a lover.
        {{"Job1.2"}, 1, 0, 1},
        {{"Job1.2"}, 1, 1, -1},
        // Next Job2.2 asks both: the partner first.
        {{"Job2.1"}, 1, 0, 0},
        {{"Job2.1"}, 2, 1, 1},
        {{"Job2.1"}, 2, 2, -1},
        // Every job taken.
        {{"Job4.1"}, 0, 0, -1},
    };
    for (const Case& c : cases) {
        Inventory->Clear();
        for (const auto& job : c.Jobs) {
            Hold(job, "Job");
        }
        if (c.Partner > 0) {
            Hold("Marital" + std::to_string(c.Partner), "Marital", static_cast<std::uint32_t>(c.Partner));
        }
        if (c.Lover > 0) {
            Hold("Lovers" + std::to_string(c.Lover), "Lovers", static_cast<std::uint32_t>(c.Lover));
        }
        SCOPED_TRACE(::testing::Message() << (c.Jobs.empty() ? "-" : c.Jobs[0]) << " partner " << c.Partner
                                          << " lover " << c.Lover);
        EXPECT_EQ(MaritalTab(), c.Tab);
        EXPECT_EQ(Marital_->GetActiveToggleIndex("Marital"), c.Tab);
    }
    EXPECT_EQ(Marital_->GetActiveToggleIndex("Job"), -1);
}

TEST_F(ToggleGroupControllersTest, TheBoundControllerPicksTheTabOfAGroupAsItIsEnabled) {
    di::Container container;
    container.Bind<CoreItems::JobLibrary>().FromInstance(Library);
    container.Bind<GameCore::Inventory>().FromInstance(Inventory);
    container.Bind<GameCore::NextJobDetector>().FromInstance(Detector);
    container.Install<ToggleGroupInstaller>();
    auto controller = container.Resolve<IToggleGroupController>();
    ASSERT_EQ(container.ResolveAll<IToggleGroupController>().size(), 1u);
    Hold("Job1.2", "Job");
    Hold("Marital1", "Marital");

    engine::Engine engine;
    engine.GetScenes().Register("Main", [](engine::Scene&) {});
    engine.GetScenes().Load("Main");
    const auto group = [&](const std::string& tag, int toggles) {
        engine::GameObject* root = engine.GetScenes().GetActiveScene().CreateObject(tag);
        root->SetActive(false);
        auto* tabs = root->AddComponent<ProjectUtils::ToggleGroupBehaviour>();
        for (int i = 0; i < toggles; ++i) {
            tabs->m_Toggles.push_back(
                root->CreateChild("Tab" + std::to_string(i))->AddComponent<engine::widgets::Toggle>());
        }
        tabs->m_Tag = tag;
        tabs->Init(controller);
        root->SetActive(true);
        return tabs;
    };
    // Next Job2.1: the job tab of level 2, and the lovers tab.
    EXPECT_EQ(group("Job", 4)->ActiveToggleIndex(), 1);
    EXPECT_EQ(group("Marital", 2)->ActiveToggleIndex(), 1);
    // A tab the group does not have is ignored.
    EXPECT_EQ(group("Job", 1)->ActiveToggleIndex(), 0);
    // No bound cars collection: the controller still answers.
    EXPECT_EQ(container.TryResolve<GameCollection::ICarsCollection>(), nullptr);
}

}  // namespace
}  // namespace GameView
