#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "engine/widgets/Text.h"
#include "flow/testing/LessonsFlowTest.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "meta/model/MetaData.h"
#include "meta/model/QuestList.h"
#include "meta/spaceport/SpacePort.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// The rocket's lessons in the window: the story at the career's end, the way into the rocket
// scene, the first part built and a part's change shown, and the closing words.
class RocketLessonsFlowTest : public Testing::LessonsFlowTest {
protected:
    static constexpr std::string_view MetaButton = "Canvas/MainView/Content/MetaButton";
    static constexpr std::string_view Hammers = "Canvas/World/Hammers";
    static constexpr std::string_view Grades = "Canvas/SelectPanel/Grades";

    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }

    // The final job taken, with the spaceport standing from an earlier visit.
    void ReachTheRocket(std::uint32_t stars) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
        Resolve<SpacePortDialog::SpacePort>()->Reset({SpacePortDialog::SpacePortStatus::Built, std::nullopt});
        Resolve<MetaIntegration::StarsBalance>()->Set(stars);
        Game->Tick(PlayerDriver::SettleFrames);
    }
    void EnterMeta() {
        Player->Tap(*Game->Find(MetaButton));
        ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
        Game->Tick(PlayerDriver::SettleFrames);
    }
    std::vector<engine::GameObject*> Shown(std::string_view path) { return Player->ShownChildren(path); }
    std::string HandName() {
        engine::GameObject* pointed = Hand();
        return pointed ? pointed->GetPath() : "<no hand>";
    }
    // The hand must be on the control, and the tap on it goes through.
    void TapWhereTheHandIs(engine::GameObject& control) {
        ASSERT_EQ(HandName(), control.GetPath());
        Player->Tap(control);
        Game->Tick(PlayerDriver::SettleFrames);
    }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
};

// The best job reached: the father's story of the rocket, wherever the player is.
TEST_F(RocketLessonsFlowTest, TheCareersEndBringsTheFathersStory) {
    LeaveOnly({"MetaIntro"});
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Running()) << "the career is not over";

    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(PlayerDriver::SettleFrames);
    ASSERT_EQ(RunningStage(), "MetaIntro");
    EXPECT_EQ(ReadMessages().size(), 13u);
    EXPECT_TRUE(Passed("MetaIntro"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Running());
}

// After the story and the bank's stars: the father's word and the rocket's button, which opens
// the rocket scene. The spaceport, not built yet, comes first there.
TEST_F(RocketLessonsFlowTest, TheStorysEndLeadsIntoTheRocketSceneWhereTheSpaceportComesFirst) {
    LeaveOnly({"MetaIntroEnd"});
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job7.9");
    Resolve<UpdateDispatcher>()->Post();
    Report("MainOnEnter");
    ASSERT_EQ(RunningStage(), "MetaIntroEnd");
    const std::vector<std::string> word = ReadMessages();
    ASSERT_EQ(word.size(), 1u);
    EXPECT_EQ(word.front(), "Tap the rocket button to go to the spaceport.");

    engine::GameObject* button = Game->Find(MetaButton);
    ASSERT_NE(button, nullptr);
    TapWhereTheHandIs(*button);
    ASSERT_TRUE(Game->TickUntilScene("Meta")) << Game->SceneName();
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_TRUE(Passed("MetaIntroEnd"));
    ASSERT_NE(Player->TopDialog(), nullptr);
    EXPECT_EQ(Player->TopDialog()->GetName(), "SpacePortDialogPanel1") << "the spaceport's preview";
    EXPECT_FALSE(Running()) << "the rocket's lessons wait for the spaceport";
}

// On a visit once the spaceport stands: the messages, the hammer, each of the three variants and
// back to the first, the apply button; then the change of a part: the change button, which waits
// while the part is set, the next part's variants after its first, cancel and the way back.
TEST_F(RocketLessonsFlowTest, TheFirstPartIsBuiltThroughEveryVariantAndAChangeIsShownAfter) {
    LeaveOnly({"MetaBuild", "MetaUpgrade"});
    ReachTheRocket(30);
    EnterMeta();
    ASSERT_EQ(RunningStage(), "MetaBuild") << "the mast at rest holds nothing back";
    const std::vector<std::string> intro = ReadMessages();
    ASSERT_EQ(intro.size(), 4u);
    EXPECT_EQ(intro.back(), "Let's build the first part. Tap the hammer!");

    const auto hammers = Shown(Hammers);
    ASSERT_EQ(hammers.size(), 1u);
    TapWhereTheHandIs(*hammers.front());
    const auto variants = Shown(Grades);
    ASSERT_EQ(variants.size(), 3u);
    for (std::size_t variant : {0u, 1u, 2u, 0u}) {
        TapWhereTheHandIs(*variants[variant]);
    }
    EXPECT_TRUE(Running()) << "the apply button is still awaited";
    TapWhereTheHandIs(*Game->Find("Canvas/SelectPanel/Apply"));
    EXPECT_TRUE(Passed("MetaBuild"));
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    ASSERT_NE(meta->FindItem("Nozzles"), nullptr);
    EXPECT_EQ(meta->FindItem("Nozzles")->SelectedGrade, meta->FindItem("Nozzles")->Grades.front().Key)
        << "the walk ends on the first variant";
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 26u);

    // The part's build plays first; the change lesson follows at once.
    Game->Tick(90);
    ASSERT_EQ(RunningStage(), "MetaUpgrade");
    EXPECT_EQ(ReadMessages().size(), 1u);
    TapWhereTheHandIs(*Game->Find("Canvas/BottomMenu/ReplacementButton"));
    EXPECT_FALSE(Game->Find("Canvas/ReplacementWindow/Window")->IsActiveInHierarchy())
        << "no part can be changed while the nozzles are set";
    ASSERT_TRUE(Game->Find(Grades)->IsActiveInHierarchy()) << "the next part's variants instead";
    const auto next = Shown(Grades);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(Game->Find("Canvas/SelectPanel/Bubble/Text")->GetComponent<engine::widgets::Text>()->GetText(),
              "Steel hull");
    TapWhereTheHandIs(*next[1]);
    TapWhereTheHandIs(*next[2]);
    TapWhereTheHandIs(*Game->Find("Canvas/SelectPanel/Cancel"));
    EXPECT_TRUE(Passed("MetaUpgrade")) << "passed before the way out";
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 26u) << "nothing more bought";

    engine::GameObject* back = Game->Find("Canvas/BackButton");
    ASSERT_EQ(HandName(), back->GetPath());
    Player->Tap(*back);
    ASSERT_TRUE(Game->TickUntilScene("Core")) << Game->SceneName();
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Running());
}

// A later visit, the first part set: the change button opens the parts that can be changed, and
// the lesson goes on through the first of them.
TEST_F(RocketLessonsFlowTest, OnceThePartIsSetTheChangeLessonGoesThroughTheReplacementWindow) {
    LeaveOnly({"MetaUpgrade"});
    ReachTheRocket(30);
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    meta->FillIfEmpty(*Resolve<Meta::RocketLogic::QuestList>());
    Meta::RocketLogic::GradableItemData* nozzles = meta->FindItem("Nozzles");
    ASSERT_NE(nozzles, nullptr);
    nozzles->Grades.front().IsBought = true;
    nozzles->Grades.front().IsSetted = true;
    nozzles->SelectedGrade = nozzles->Grades.front().Key;
    EnterMeta();
    ASSERT_EQ(RunningStage(), "MetaUpgrade");
    EXPECT_EQ(ReadMessages().size(), 1u);

    TapWhereTheHandIs(*Game->Find("Canvas/BottomMenu/ReplacementButton"));
    ASSERT_TRUE(Game->Find("Canvas/ReplacementWindow/Window")->IsActiveInHierarchy());
    TapWhereTheHandIs(*Game->Find("Canvas/ReplacementWindow/Window/Fields/Nozzles"));
    ASSERT_TRUE(Game->Find(Grades)->IsActiveInHierarchy());
    EXPECT_EQ(Game->Find("Canvas/SelectPanel/Bubble/Text")->GetComponent<engine::widgets::Text>()->GetText(),
              "Simple nozzles");
    const auto variants = Shown(Grades);
    ASSERT_EQ(variants.size(), 3u);
    TapWhereTheHandIs(*variants[1]);
    TapWhereTheHandIs(*variants[2]);
    TapWhereTheHandIs(*Game->Find("Canvas/SelectPanel/Cancel"));
    EXPECT_TRUE(Passed("MetaUpgrade"));
    EXPECT_EQ(nozzles->SelectedGrade, nozzles->Grades.front().Key) << "nothing changed";
    EXPECT_EQ(Resolve<MetaIntegration::StarsBalance>()->Value(), 30u);
    ASSERT_EQ(HandName(), Game->Find("Canvas/BackButton")->GetPath());
}

// Every part bought: the closing words wait in the scene until the last grade is set.
TEST_F(RocketLessonsFlowTest, TheClosingWordsWaitForTheLastGradeToBeSet) {
    LeaveOnly({"MetaFinale"});
    ReachTheRocket(0);
    auto meta = Resolve<Meta::RocketLogic::MetaData>();
    meta->FillIfEmpty(*Resolve<Meta::RocketLogic::QuestList>());
    for (auto& item : meta->GradableItems) {
        Meta::RocketLogic::GradeData& grade = item.Grades.front();
        grade.IsBought = true;
        grade.IsSetted = item.Key != "EngineOn";
        item.SelectedGrade = grade.Key;
    }
    EnterMeta();
    EXPECT_FALSE(Running()) << "the engine start is still being set";
    EXPECT_FALSE(Shown("Canvas/World/Cooldowns").empty());

    // The countdowns look at the server clock each second.
    ServerTime->Advance(48 * 3600.0);
    Game->Tick(2 * 70);
    ASSERT_TRUE(meta->FindItem("EngineOn")->IsFinished());
    ASSERT_EQ(RunningStage(), "MetaFinale");
    const std::vector<std::string> words = ReadMessages();
    EXPECT_EQ(words.size(), 5u);
    EXPECT_TRUE(Passed("MetaFinale"));
    Game->Tick(PlayerDriver::SettleFrames);
    EXPECT_FALSE(Running());
}

}  // namespace
}  // namespace ProjectUtils
