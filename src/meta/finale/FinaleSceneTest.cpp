#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/IInjectable.h"
#include "frame/save/testing/SaveTesting.h"
#include "frame/session/ICrossPromo.h"
#include "meta/finale/AnimationInfo.h"
#include "meta/finale/FinaleSceneAnimationBehaviour.h"
#include "meta/finale/FinaleSceneBuilder.h"
#include "meta/model/MetaData.h"
#include "meta/model/QuestList.h"
#include "shell/testing/ScreenWorld.h"

namespace FinaleScene {
namespace {

// Keeps each call in order, so comparing with a one-element list checks both the app and that it
// was reported just once.
class RecordingCrossPromo final : public Ads::ICrossPromo {
public:
    void ReportImpression(Ads::CrossPromoApp app) override { Impressions.push_back(app); }
    void OpenStore(Ads::CrossPromoApp app) override { StorePages.push_back(app); }

    std::vector<Ads::CrossPromoApp> Impressions;
    std::vector<Ads::CrossPromoApp> StorePages;
};

// Notes the scene asked for and neither changes scenes nor calls the completion.
class RecordingTransfer final : public ProjectUtils::ISceneTransfer {
public:
    void OpenGameScene(bool, Completion) override { Opened.push_back("Game"); }
    void OpenNewGameScene(bool, Completion) override { Opened.push_back("NewGame"); }
    void OpenGameOverScene(bool, Completion) override { Opened.push_back("GameOver"); }

    std::vector<std::string> Opened;
};

// The finale's scene as the game builds it, over a rocket state, a film record, two
// cross-promotions and a scene flow that only records.
class FinaleSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        World.Container.Bind<IAnimationInfo>().FromInstance(Info);
        World.Container.Bind<Meta::RocketLogic::MetaData>().FromInstance(Meta);
        // Two instances under one interface: the promotion behaviour takes a vector and must reach
        // both.
        World.Container.Bind<Ads::ICrossPromo>().FromInstance(FirstPromo);
        World.Container.Bind<Ads::ICrossPromo>().FromInstance(SecondPromo);
        World.Container.Bind<ProjectUtils::ISceneTransfer>().FromInstance(Transfer);
        Meta::RocketLogic::QuestList quests;
        for (const char* key : {"Nozzles", "Body", "Fins", "Windows", "Nose", "AstronomyCabin", "Antenna",
                                "FuelTank", "EngineOn"}) {
            // Every part gets two grades named after its key, such as "Body1" and "Body2", which
            // are the names the tests choose from.
            quests.QuestConfigs.push_back({key, {std::string(key) + "1", std::string(key) + "2"}, {}});
        }
        // Creates the items that Choose looks up, so it has to come before any choice.
        Meta->FillIfEmpty(quests);
    }
    // Takes away the injector made from the world's container before the fixture's members are
    // destroyed.
    void TearDown() override { World.Engine->SetInjector({}); }

    void Open() {
        // Set before the scene loads, because the components created by the build get their
        // dependencies from it.
        World.Engine->SetInjector(ProjectUtils::MakeComponentInjector(World.Container));
        engine::SceneManager& scenes = World.Engine->GetScenes();
        scenes.Register(std::string(FinaleSceneBuilder::SceneName_),
                        [](engine::Scene& scene) { FinaleSceneBuilder().Build(scene); });
        scenes.Load(FinaleSceneBuilder::SceneName_);
        // This tick lets the scene come up and its behaviours start, so the film or its final
        // picture is already there when Open returns.
        World.Tick();
        Film = World.Find("Canvas")->GetComponent<FinaleSceneAnimationBehaviour>();
    }
    // The key must be one of those filled in SetUp, as the item is used without a null check. The
    // finale's rocket reads only SelectedGrade; the flags go to the item's first grade whichever
    // grade is chosen.
    void Choose(const std::string& key, const std::string& grade) {
        auto* item = Meta->FindItem(key);
        item->SelectedGrade = grade;
        item->Grades.front().IsBought = true;
        item->Grades.front().IsSetted = true;
    }
    engine::RectTransform& Rocket() { return World.Find("Canvas/World/Rocket")->GetRectTransform(); }
    std::string Background() {
        return World.Find("Canvas/World/Background")->GetComponent<engine::widgets::Image>()->GetSprite();
    }
    // A path that finds no object counts as not shown, just like an inactive object or one under
    // an inactive parent.
    bool Shows(std::string_view path) {
        engine::GameObject* object = World.Find(path);
        return object && object->IsActiveInHierarchy();
    }
    // Gives "<hidden>" for a missing or inactive object, so one comparison covers both visibility
    // and sprite.
    std::string Picture(std::string_view path) {
        engine::GameObject* object = World.Find(path);
        return object && object->IsActiveInHierarchy()
                   ? object->GetComponent<engine::widgets::Image>()->GetSprite()
                   : std::string("<hidden>");
    }
    // Reads the frames from the running film, so it works only after Open. With the builder's
    // table it gives 8.7 + 0.5 + 0.5 = 9.7 seconds.
    float FilmSeconds() const {
        float seconds = FinaleSceneAnimationBehaviour::PauseBeforeCharacters +
                        FinaleSceneAnimationBehaviour::CharactersSeconds;
        for (const Frame& frame : Film->Frames) {
            seconds += frame.Duration;
        }
        return seconds;
    }

    GameView::Testing::ScreenWorld World;
    std::shared_ptr<AnimationInfo> Info = std::make_shared<AnimationInfo>();
    std::shared_ptr<Meta::RocketLogic::MetaData> Meta = std::make_shared<Meta::RocketLogic::MetaData>();
    std::shared_ptr<RecordingCrossPromo> FirstPromo = std::make_shared<RecordingCrossPromo>();
    std::shared_ptr<RecordingCrossPromo> SecondPromo = std::make_shared<RecordingCrossPromo>();
    std::shared_ptr<RecordingTransfer> Transfer = std::make_shared<RecordingTransfer>();
    // Belongs to the scene: null until Open and not to be used once the canvas is destroyed.
    FinaleSceneAnimationBehaviour* Film = nullptr;
};

TEST_F(FinaleSceneTest, TheFirstVisitPlaysTheFilmThroughEveryFrameAndThenBringsTheCharacters) {
    Open();
    // With at least four frames, the second one used below is neither the first nor the last, so
    // it moves at an even pace.
    ASSERT_GE(Film->Frames.size(), 4u);
    ASSERT_LE(Film->Frames.size(), 6u);
    EXPECT_TRUE(Film->IsPlaying());
    EXPECT_EQ(Background(), Film->Frames.front().Background);
    EXPECT_TRUE(Shows("Canvas/World/Rocket/FlightFlame"));
    EXPECT_FALSE(Shows("Canvas/Characters"));

    // Halfway through the second frame the rocket is on that frame's way.
    const Frame& first = Film->Frames[0];
    const Frame& second = Film->Frames[1];
    // Goes to 1.6 + 1.4 / 2 = 2.3 seconds. The even pace puts the rocket midway, at x = (-260 +
    // 260) / 2 = 0.
    World.TickSeconds(first.Duration + second.Duration / 2.0f);
    EXPECT_EQ(Background(), second.Background);
    // The rocket covers 520 units in 1.4 seconds, so 15 units allow for about 0.04 seconds of
    // ticks, such as the one in Open.
    EXPECT_NEAR(Rocket().GetAnchoredPosition().X, (second.StartPosition.X + second.EndPosition.X) / 2.0f,
                15.0f);
    EXPECT_FLOAT_EQ(Rocket().GetLocalRotation(), second.Rotation);
    EXPECT_FLOAT_EQ(Rocket().GetLocalScale().X, second.Scale);
    EXPECT_TRUE(Info->ShouldPlayAnimation());

    // Brings the total to 9.7 - 1.0 = 8.7 seconds, the end of the last frame's way, before the
    // pause and the characters.
    World.TickSeconds(FilmSeconds() - first.Duration - second.Duration / 2.0f - 1.0f);
    const Frame& last = Film->Frames.back();
    EXPECT_EQ(Background(), last.Background);
    EXPECT_FALSE(Shows("Canvas/World/Rocket/FlightFlame")) << "the landing hides the flight flame";
    // The timer has stopped the particles by now, but their object stays active, so it still
    // counts as shown.
    EXPECT_TRUE(Shows("Canvas/World/Rocket/LandingFlame"));
    EXPECT_TRUE(Info->ShouldPlayAnimation()) << "seen only at its end";

    // Covers the remaining second of pause and growth, with 0.1 to spare for the ticks.
    World.TickSeconds(1.1f);
    EXPECT_FALSE(Film->IsPlaying());
    EXPECT_FALSE(Info->ShouldPlayAnimation());
    EXPECT_TRUE(Shows("Canvas/Characters"));
    EXPECT_FLOAT_EQ(World.Find("Canvas/Characters")->GetRectTransform().GetLocalScale().X, 1.0f);
    EXPECT_EQ(Rocket().GetAnchoredPosition(), last.EndPosition);
    EXPECT_FALSE(
        World.Find("Canvas/World/Rocket/LandingFlame")->GetComponent<engine::ParticleSystem>()->IsEmitting())
        << "the landing flame is out";
}

TEST_F(FinaleSceneTest, AVisitAfterTheFilmShowsTheLastPictureWithoutMovement) {
    // Marks the film as seen before the start, which sends the scene straight to its final
    // picture.
    Info->OnAnimationCompleted();
    Open();
    const Frame& last = Film->Frames.back();
    EXPECT_FALSE(Film->IsPlaying());
    EXPECT_EQ(Background(), last.Background);
    EXPECT_EQ(Rocket().GetAnchoredPosition(), last.EndPosition);
    EXPECT_FLOAT_EQ(Rocket().GetLocalRotation(), last.Rotation);
    EXPECT_FLOAT_EQ(Rocket().GetLocalScale().X, last.Scale);
    EXPECT_TRUE(Shows("Canvas/Characters"));
    EXPECT_FALSE(Shows("Canvas/World/Rocket/LandingFlame"));
    // Long enough for a film begun by mistake to have moved the rocket away from its end position.
    World.TickSeconds(3.0f);
    EXPECT_EQ(Rocket().GetAnchoredPosition(), last.EndPosition);
}

TEST_F(FinaleSceneTest, LeavingBeforeTheEndPlaysTheFilmAgainNextTime) {
    Open();
    // At 9.7 - 0.3 = 9.4 seconds the characters are already growing, as they begin at 9.2. Even
    // this late the film does not count as seen.
    World.TickSeconds(FilmSeconds() - 0.3f);
    // Takes the film's behaviour away in the middle of its routine; the tick after it would show a
    // routine that still ran on.
    World.Find("Canvas")->DestroyImmediate();
    World.Tick();
    EXPECT_TRUE(Info->ShouldPlayAnimation());
}

TEST_F(FinaleSceneTest, TheRocketShowsItsChosenGradesFromOutside) {
    Choose("Body", "Body2");
    Choose("Nozzles", "Nozzles1");
    Choose("AstronomyCabin", "AstronomyCabin1");
    Choose("EngineOn", "EngineOn1");
    Open();
    // The body has a picture of its own for the outside view, marked by "_ext", while the nozzles
    // use the plain grade name.
    EXPECT_EQ(Picture("Canvas/World/Rocket/Body"), "Rocket/Body2_ext");
    EXPECT_EQ(Picture("Canvas/World/Rocket/Nozzles"), "Rocket/Nozzles1");
    EXPECT_EQ(Picture("Canvas/World/Rocket/AstronomyCabin"), "<hidden>") << "seen only inside";
    EXPECT_EQ(Picture("Canvas/World/Rocket/Nose"), "<hidden>") << "no grade chosen: its default look";
    EXPECT_TRUE(Shows("Canvas/World/Rocket/BodyLamp")) << "the engine start lights the built parts";
    // The nose has no grade chosen, so its lamp stays dark although the engine's grade is set.
    EXPECT_FALSE(Shows("Canvas/World/Rocket/NoseLamp"));
}

// The final picture activates the characters during Open, so the impression is there without
// playing the film. It must come once to each promotion, and the store opens only on the tap.
TEST_F(FinaleSceneTest, TheCrossPromotionHearsTheImpressionWithTheCharactersAndOpensTheStoreOnATap) {
    Info->OnAnimationCompleted();
    Open();
    const std::vector<Ads::CrossPromoApp> once{Ads::CrossPromoApp::Pellwick};
    EXPECT_EQ(FirstPromo->Impressions, once);
    EXPECT_EQ(SecondPromo->Impressions, once);
    EXPECT_TRUE(FirstPromo->StorePages.empty());

    World.Tap(*World.Find("Canvas/Characters/CrossPromo/Button"));
    EXPECT_EQ(FirstPromo->StorePages, once);
    EXPECT_EQ(SecondPromo->StorePages, once);
    // The promotion's tap must not also lead out of the finale.
    EXPECT_TRUE(Transfer->Opened.empty());
}

TEST_F(FinaleSceneTest, NoImpressionIsReportedBeforeThePromotionShows) {
    Open();
    // One second is still within the first frame of 1.6, long before the characters appear.
    World.TickSeconds(1.0f);
    EXPECT_TRUE(FirstPromo->Impressions.empty());
}

TEST_F(FinaleSceneTest, TheNewLifeButtonGoesOnToTheNewGameScene) {
    Info->OnAnimationCompleted();
    Open();
    World.Tap(*World.Find("Canvas/Characters/NewLifeButton"));
    EXPECT_EQ(Transfer->Opened, std::vector<std::string>{"NewGame"});
}

struct LandingCase {
    const char* Name;
    float Duration;
    float FlameSeconds;  // until the flame stops emitting
};

class FinaleLandingTest : public FinaleSceneTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(FinaleLandingTest, TheLandingFlameStopsASecondBeforeTheEndOrAtOnce) {
    const LandingCase& landing = GetParam();
    // With the film marked as seen, the scene does not call AnimateLanding itself, so the call
    // below is the only landing.
    Info->OnAnimationCompleted();
    Open();
    auto* rocket = World.Find("Canvas/World/Rocket")->GetComponent<FinaleSceneRocketBehaviour>();
    auto* flame = World.Find("Canvas/World/Rocket/LandingFlame")->GetComponent<engine::ParticleSystem>();
    rocket->AnimateLanding(landing.Duration);
    // Lets the timer routine run; with a wait of zero the flame must be out after this tick.
    World.Tick();
    // Looks just before and just after the expected stop: for 1.5 seconds at about 1.45 and 1.55.
    // Cases that stop at once skip this and go to the last check.
    if (landing.FlameSeconds > 0.05f) {
        EXPECT_TRUE(flame->IsEmitting());
        World.TickSeconds(landing.FlameSeconds - 0.05f);
        EXPECT_TRUE(flame->IsEmitting());
        World.TickSeconds(0.1f);
    }
    EXPECT_FALSE(flame->IsEmitting());
}

// The expected time is the duration less one second, but not below zero: 2.5 gives 1.5, 1.0 gives
// exactly 0, and 0.4 would give -0.6 and is held at 0.
INSTANTIATE_TEST_SUITE_P(Durations, FinaleLandingTest,
                         ::testing::Values(LandingCase{"Long", 2.5f, 1.5f},
                                           LandingCase{"OneSecond", 1.0f, 0.0f},
                                           LandingCase{"Short", 0.4f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(FinaleRecordTest, TheRecordIsWrittenOnlyOnceTheFilmWasSeenAndEveryNewLifeClearsIt) {
    AnimationInfo info;
    // GetState returns no state while the flag is false, so the save has no entry at all rather
    // than one that says false.
    EXPECT_FALSE(SaveSystem::testing::SaveOf(info).contains("FinaleScene")) << "nothing before the film";
    info.OnAnimationCompleted();
    EXPECT_EQ(SaveSystem::testing::SaveOf(info)["FinaleScene"],
              SaveSystem::Json::parse(R"({"FinalAnimationCompleted":true})"));

    // Restart does not look at its settings, so both modes must clear the flag alike.
    for (const bool hardMode : {false, true}) {
        AnimationInfo restarted;
        restarted.OnAnimationCompleted();
        SaveSystem::RestartSettings settings;
        settings.HardMode = hardMode;
        restarted.Restart(settings);
        EXPECT_TRUE(restarted.ShouldPlayAnimation()) << "hard mode " << hardMode;
    }
}

struct LoadCase {
    const char* Name;
    const char* Save;
    bool ShouldPlay;
};

class FinaleRecordLoadTest : public ::testing::TestWithParam<LoadCase> {};

TEST_P(FinaleRecordLoadTest, LoadsTheFlag) {
    AnimationInfo info;
    // Sets the flag first, so the cases that expect the film to play prove that loading clears it
    // and does not just leave the default.
    info.OnAnimationCompleted();
    SaveSystem::testing::LoadInto(info, SaveSystem::Json::parse(GetParam().Save));
    EXPECT_EQ(info.ShouldPlayAnimation(), GetParam().ShouldPlay);
}

// A missing record and one of the wrong type, a string in place of an object, both have to end
// like an unseen film.
INSTANTIATE_TEST_SUITE_P(
    Records, FinaleRecordLoadTest,
    ::testing::Values(LoadCase{"Missing", "{}", true},
                      LoadCase{"Seen", R"({"FinaleScene":{"FinalAnimationCompleted":true}})", false},
                      LoadCase{"NotSeen", R"({"FinaleScene":{"FinalAnimationCompleted":false}})", true},
                      LoadCase{"Damaged", R"({"FinaleScene":"x"})", true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace FinaleScene
