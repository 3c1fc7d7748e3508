#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "currencies/stars/IStarsObserver.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/stars/StarsDispatcher.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/GameStarter.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"

namespace ProjectUtils {
namespace {

class ActionsHeard final : public MetaIntegration::IStarsObserver {
public:
    void OnStars(std::string_view action, std::uint32_t value) override {
        Heard.push_back(std::string(action) + " " + std::to_string(value));
    }
    std::vector<std::string> Heard;
};

// The star of a job, from the job layer to the top bar. The career up to the starred job Job1.6
// is granted through the core; the player then plays in the window.
class StarsFlowTest : public Testing::NewLifeTest {
protected:
    void SetUp() override {
        NewLifeTest::SetUp();
        Testing::PassLaterLessons(Game->Game->GetContexts().Project());
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
        Resolve<MetaIntegration::StarsDispatcher>()->AddObserver(&Observer);
    }
    void TearDown() override {
        Resolve<MetaIntegration::StarsDispatcher>()->RemoveObserver(&Observer);
        Player.reset();
        NewLifeTest::TearDown();
    }

    void Take(const std::string& job) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(job);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }

    // The months in the job that the next job asks for, as the job table of the life says (a
    // hard-mode life asks more).
    void EarnNextJobsMonths(const std::string& job) {
        auto jobs = Resolve<CoreItems::JobLibrary>();
        const auto& next = jobs->GetItem(static_cast<std::size_t>(jobs->GetOrder(job) + 1));
        Resolve<GameCore::Experience>()->ReportItem(job, next->Experience.Value);
        Resolve<UpdateDispatcher>()->Post();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
    }

    // The top bar's count once its animation has run (a tenth of a second per star, a second at
    // most).
    std::string StarsShown() {
        Player->CloseLayer();
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        // Back on the main screen the stars dialog shows a new star; its button sends it on.
        if (engine::GameObject* collect = Game->Find(StarsDialogCollect)) {
            Player->Tap(*collect);
        }
        Game->Tick(90);
        engine::GameObject* value = Game->Find("Canvas/MainView/TopBar/TopBar/Stars/Value");
        return value ? value->GetComponent<engine::widgets::Text>()->GetText() : "<no stars counter>";
    }

    // A control of the job's cell, through the job layer and the tab of the job's level (the layer
    // opens at the next job's level).
    engine::GameObject* JobControl(const std::string& job, std::string_view control) {
        EXPECT_TRUE(Player->OpenLayer("Job"));
        const std::string level = job.substr(3, job.find('.') - 3);
        if (Player->IndexOf(job) < 0) {
            EXPECT_TRUE(Player->TapTab("Section" + level));
        }
        return Player->Control(job, control);
    }
    engine::GameObject* StarsButton(const std::string& job) { return JobControl(job, "Actions/StarsButton"); }
    bool BadgeShown(const std::string& job) { return JobControl(job, "StarsBadge") != nullptr; }

    static bool IsLit(engine::GameObject& button) {
        return !button.GetComponent<ButtonWithStatesBehaviour>()->IsDisabled();
    }

    // Collects the job's star from its cell; false when there was no button to tap.
    bool Collect(const std::string& job) {
        engine::GameObject* button = StarsButton(job);
        if (button == nullptr) {
            return false;
        }
        Player->Tap(*button);
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        return true;
    }
    static constexpr const char* StarsDialogCollect =
        "Canvas/DialogLayer/PopUpLayer/StarsDialogPanel/Collect";

    std::unique_ptr<Testing::PlayerDriver> Player;
    ActionsHeard Observer;
};

TEST_F(StarsFlowTest, ACollectedStarAddsOneToTheTopBarOncePerLifeAndTwoInHardMode) {
    EXPECT_EQ(StarsShown(), "0");
    Take("Job1.6");
    EXPECT_TRUE(BadgeShown("Job1.6"));
    engine::GameObject* button = StarsButton("Job1.6");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(IsLit(*button)) << "the months the next job asks are not earned yet";
    Player->Tap(*button);
    EXPECT_EQ(StarsShown(), "0");

    EarnNextJobsMonths("Job1.6");
    button = StarsButton("Job1.6");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(IsLit(*button));
    ASSERT_TRUE(Collect("Job1.6"));
    EXPECT_EQ(StarsShown(), "1");
    EXPECT_FALSE(BadgeShown("Job1.6"));
    EXPECT_FALSE(Collect("Job1.6")) << "once per life";
    EXPECT_EQ(StarsShown(), "1");

    // The first hard-mode life keeps the star and doubles the next one.
    Resolve<GameStarter>()->StartInHardMode();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(StarsShown(), "1");
    Take("Job1.6");
    EarnNextJobsMonths("Job1.6");
    ASSERT_TRUE(Collect("Job1.6")) << "a new life can collect every star again";
    EXPECT_EQ(StarsShown(), "3");
    EXPECT_FALSE(Collect("Job1.6"));
    EXPECT_EQ(Observer.Heard, (std::vector<std::string>{"Job1.6 1", "Job1.6 2"}));

    // Every later hard-mode life starts again from the stars the series began with.
    Resolve<GameStarter>()->StartInHardMode();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    EXPECT_EQ(StarsShown(), "1");
}

TEST_F(StarsFlowTest, TakingTheNextJobWithoutCollectingGrantsTheStarAsTheMissedOne) {
    Take("Job1.6");
    EarnNextJobsMonths("Job1.6");
    ASSERT_NE(StarsButton("Job1.6"), nullptr);
    Take("Job2.1");

    EXPECT_EQ(Observer.Heard, (std::vector<std::string>{"MissedStar 1"}));
    EXPECT_EQ(StarsShown(), "1");
    EXPECT_EQ(StarsButton("Job1.6"), nullptr) << "the missed star counts as collected";
}

// An item's star is shown by the stars dialog, which sends it to the counter: it does not fly by
// itself. (The counter was hidden behind the job layer when the star came, so it holds nothing.)
TEST_F(StarsFlowTest, ACollectedStarOpensTheStarsDialogWhoseButtonSendsItToTheCounter) {
    Take("Job1.6");
    EarnNextJobsMonths("Job1.6");
    ASSERT_TRUE(Collect("Job1.6"));
    Player->CloseLayer();
    Game->Tick(Testing::PlayerDriver::SettleFrames);

    const std::string panel = "Canvas/DialogLayer/PopUpLayer/StarsDialogPanel";
    ASSERT_NE(Game->Find(panel), nullptr);
    EXPECT_EQ(Game->Find(panel + "/Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "Icons/Premium/Stars1");
    EXPECT_EQ(Game->Find(panel + "/Message")->GetComponent<engine::widgets::Text>()->GetText(),
              "You got 1 star");
    engine::GameObject* flights = Game->Find("Canvas/AnimationLayer");
    ASSERT_NE(flights, nullptr);
    EXPECT_EQ(flights->GetChildCount(), 0) << "the dialog shows the star";
    engine::GameObject* counter = Game->Find("Canvas/MainView/TopBar/TopBar/Stars/Value");

    Player->Tap(*Game->Find(StarsDialogCollect));
    EXPECT_EQ(flights->GetChildCount(), 1) << "the button sends the star";
    Game->Tick(90);
    EXPECT_EQ(Game->Find(panel), nullptr);
    EXPECT_EQ(flights->GetChildCount(), 0);
    EXPECT_EQ(counter->GetComponent<engine::widgets::Text>()->GetText(), "1");
}

// "Meta" is written before "HardModeMeta", and "HardModeMeta" only while hard-mode lives go on.
TEST_F(StarsFlowTest, TheHardModeSnapshotIsSavedAfterTheStarsAndOnlyWhileItExists) {
    const auto savedKeys = [this] {
        auto processor = Resolve<SaveSystem::SaveProcessor>();
        processor->Save();
        processor->WaitForWrites();
        std::vector<std::string> keys;
        const SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
        for (const auto& [key, value] : save.items()) {
            if (key == "Meta" || key == "HardModeMeta" || key == "Ticket") {
                keys.push_back(key);
            }
        }
        return keys;
    };
    EXPECT_EQ(savedKeys(), (std::vector<std::string>{"Meta", "Ticket"}));
    Resolve<GameStarter>()->StartInHardMode();
    EXPECT_EQ(savedKeys(), (std::vector<std::string>{"Meta", "HardModeMeta", "Ticket"}));
    Resolve<GameStarter>()->Start("Kim", "Woman", false, false);
    EXPECT_EQ(savedKeys(), (std::vector<std::string>{"Meta", "Ticket"}));
}

}  // namespace
}  // namespace ProjectUtils
