#include "tutorial/plot/PlotStory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/welfare/SettingsReader.h"
#include "engine/SceneManager.h"
#include "frame/objects/IInjectable.h"
#include "shell/testing/ScreenWorld.h"
#include "tutorial/plot/PlotSceneBuilder.h"
#include "tutorial/plot/PlotTutorialInstaller.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial::Plot {
namespace {

using Names = std::vector<std::string>;

class SceneRequests final : public ProjectUtils::ISceneTransfer {
public:
    void OpenGameScene(bool, Completion) override { ++GameScene; }
    void OpenNewGameScene(bool, Completion) override {}
    void OpenGameOverScene(bool, Completion) override {}
    int GameScene = 0;
};

class FixedModel final : public ICharacterModelInfo {
public:
    explicit FixedModel(std::string model) : m_Model(std::move(model)) {}
    std::string GetModel() const override { return m_Model; }

private:
    std::string m_Model;
};

// The story's scene as the game builds it, over the tutorial's real progress and events, with
// the scene requests counted. A test may set its own states before the first frame.
class PlotWorld : public GameView::Testing::ScreenWorld {
public:
    explicit PlotWorld(std::string model = "Woman") {
        LoadGameTexts();
        UseGameFormatters();
        Container.Bind<ICharacterModelInfo>().FromInstance(std::make_shared<FixedModel>(std::move(model)));
        Container.Bind<TutorialProgress>().FromInstance(Progress);
        Container.Bind<TutorialEventsDispatcher>().FromInstance(std::make_shared<TutorialEventsDispatcher>(
            std::vector<std::shared_ptr<ITutorialHandler>>{Recorder}));
        Container.Bind<GameCore::SettingsReader>().FromInstance(std::make_shared<GameCore::SettingsReader>(
            std::vector<GameCore::WelfareDecay::Period>{}, std::vector<GameCore::WelfareDecay::Period>{},
            std::vector<GameCore::WelfareDecay::Period>{}));
        Container.Bind<ProjectUtils::ISceneTransfer>().FromInstance(Requests);
        Container.Bind<Plot::ITutorialProgress>()
            .To<PlotTutorialInstaller::PlotTutorialProgress>()
            .AsSingle();
        Container.Bind<ArgumentsProvider>().AsSingle();
    }

    void Build(const std::function<void(PlotTutorial&)>& adjust = {}) {
        Engine->SetInjector([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(&component)) {
                injectable->InjectFrom(Container);
            }
        });
        Engine->GetScenes().Register("PlotTutorial", [this, adjust](engine::Scene& scene) {
            PlotSceneBuilder().Build(scene);
            if (adjust) {
                adjust(*scene.Find("Canvas")->GetComponent<PlotTutorial>());
            }
        });
        Engine->GetScenes().Load("PlotTutorial");
        Tick();
    }
    PlotTutorial* Story() { return Find("Canvas")->GetComponent<PlotTutorial>(); }
    bool PromptShown() { return Find("Canvas/Continue")->IsActiveSelf(); }
    // Taps on the prompt whenever it shows, until the story asks for the game scene.
    int PlayThrough(int maxFrames = 1200) {
        int taps = 0;
        for (int i = 0; i < maxFrames && Requests->GameScene == 0; ++i) {
            if (PromptShown()) {
                Tap(*Find("Canvas/Continue"));
                ++taps;
            } else {
                Tick();
            }
        }
        return taps;
    }
    std::string TalkText() {
        return Find("Canvas/TalkBubble/Frame/Text")->GetComponent<engine::widgets::Text>()->GetText();
    }

    std::shared_ptr<TutorialProgress> Progress = std::make_shared<TutorialProgress>();
    std::shared_ptr<Testing::EventsRecorder> Recorder = std::make_shared<Testing::EventsRecorder>();
    std::shared_ptr<SceneRequests> Requests = std::make_shared<SceneRequests>();
};

const Names Ended{"step Intro/tutor_intro_start", "step Intro/tutor_intro_end", "marked Intro"};
const Names Skipped{"step Intro/tutor_intro_start", "marked Intro"};

// The game's story: the father walks in by himself, each next state waits for a tap, and the
// last one's end opens the game scene once.
TEST(PlotStoryTest, TheStoryPlaysStateByStateToTheGameScene) {
    PlotWorld world;
    world.Build();
    auto* story = world.Story();
    ASSERT_GE(story->States.size(), 10u);
    EXPECT_TRUE(world.Find("Canvas/Father")->IsActiveSelf()) << "the first state runs at once";
    EXPECT_FALSE(world.PromptShown()) << "while he walks in";
    world.TickSeconds(1.0f);
    EXPECT_TRUE(world.PromptShown());

    world.Tap(*world.Find("Canvas/Continue"));
    EXPECT_EQ(world.TalkText(), "So, you're all grown up! Time to start a life of your own.");
    world.Tap(*world.Find("Canvas/Continue"));
    EXPECT_NE(world.TalkText().find("take 500 coins"), std::string::npos) << world.TalkText();

    const int taps = world.PlayThrough();
    EXPECT_EQ(std::size_t(taps + 3), story->States.size());
    EXPECT_EQ(world.Requests->GameScene, 1);
    EXPECT_EQ(world.Recorder->Events, Ended);
    EXPECT_TRUE(world.Progress->IsPassed("Intro"));
    EXPECT_FALSE(world.PromptShown());
    world.TickSeconds(2.0f);
    EXPECT_EQ(world.Requests->GameScene, 1);
}

// A story of one state ends with it: no prompt, the end reported, "Intro" marked, the game scene.
TEST(PlotStoryTest, AStoryOfOneStateEndsWithIt) {
    PlotWorld world;
    world.Build([](PlotTutorial& story) { story.States.resize(1); });
    EXPECT_EQ(world.Requests->GameScene, 0);
    world.TickSeconds(1.0f);
    EXPECT_FALSE(world.PromptShown());
    EXPECT_EQ(world.Requests->GameScene, 1);
    EXPECT_EQ(world.Recorder->Events, Ended);
    EXPECT_TRUE(world.Progress->IsPassed("Intro"));
}

// A skip before the last state marks the stage without its end; during the last state it reports
// the end; either way once, whatever the running state does after.
TEST(PlotStoryTest, ASkipEndsTheStoryOnceBeforeOrDuringTheLastState) {
    {
        PlotWorld world;
        world.Build();
        world.Tap(*world.Find("Canvas/Skip"));
        EXPECT_EQ(world.Recorder->Events, Skipped);
        EXPECT_EQ(world.Requests->GameScene, 1);
        EXPECT_FALSE(world.Find("Canvas/Skip")->GetComponent<engine::widgets::Button>()->IsInteractable());
        world.TickSeconds(2.0f);
        EXPECT_FALSE(world.PromptShown()) << "the walk that was running ends without a prompt";
        world.Tap(*world.Find("Canvas/Skip"));
        EXPECT_EQ(world.Requests->GameScene, 1);
        EXPECT_EQ(world.Recorder->Events, Skipped);
    }
    {
        // Two states: the father walks in, then out; the skip comes while he walks out.
        PlotWorld world;
        world.Build([](PlotTutorial& story) { story.States = {story.States.front(), story.States.back()}; });
        world.TickSeconds(1.0f);
        ASSERT_TRUE(world.PromptShown());
        world.Tap(*world.Find("Canvas/Continue"));
        ASSERT_EQ(world.Story()->StateIndex(), 1u);
        world.Tap(*world.Find("Canvas/Skip"));
        EXPECT_EQ(world.Recorder->Events, Ended);
        world.TickSeconds(1.0f);
        EXPECT_EQ(world.Recorder->Events, Ended) << "the walk's own end adds nothing";
        EXPECT_EQ(world.Requests->GameScene, 1);
        EXPECT_TRUE(world.Progress->IsPassed("Intro"));
    }
}

// The model picks the father's look as written: "white" in lower case keeps the scene's own.
TEST(PlotStoryTest, TheModelChoosesTheFathersLookAsWritten) {
    struct Case {
        const char* Model;
        const char* Head;
        const char* Hand;
    };
    for (const Case& c : {Case{"White", "Plot/FatherHeadLight", "Plot/HandLeftLight"},
                          Case{"Black", "Plot/FatherHeadDark", "Plot/HandLeftDark"},
                          Case{"white", "Plot/FatherHead", "Plot/HandLeft"},
                          Case{"Woman", "Plot/FatherHead", "Plot/HandLeft"}}) {
        PlotWorld world(c.Model);
        world.Build();
        EXPECT_EQ(world.Find("Canvas/Father/Head")->GetComponent<engine::widgets::Image>()->GetSprite(),
                  c.Head)
            << c.Model;
        EXPECT_EQ(world.Find("Canvas/Father/LeftHand")->GetComponent<engine::widgets::Image>()->GetSprite(),
                  c.Hand)
            << c.Model;
    }
}

// A talk prints its text with the story's arguments: {Coins} is the start balance.
TEST(PlotStoryTest, ATalkPrintsTheStartBalanceForCoins) {
    PlotWorld world;
    world.Build([](PlotTutorial& story) {
        auto* bubble = story.GetGameObject().Find("TalkBubble")->GetComponent<Bubble>();
        story.States = {std::make_shared<Talk>(story.Texts, bubble, "{Coins}", true)};
    });
    EXPECT_EQ(world.TalkText(), "500");
    auto* bubble = world.Find("Canvas/TalkBubble")->GetComponent<Bubble>();
    EXPECT_TRUE(bubble->IsLeftDirection());
    EXPECT_EQ(world.Find("Canvas/TalkBubble/Frame")->GetRectTransform().GetLocalScale().X, -1.0f);
    EXPECT_EQ(world.Find("Canvas/TalkBubble/Frame/Text")->GetRectTransform().GetLocalScale().X, -1.0f)
        << "the text mirrored back";
}

// Groups: an empty one completes at once; a sequential one runs its states in turn; the father's
// hit waits for the animator's "Father_Hit" to play through while the bubble bursts.
TEST(PlotStoryTest, GroupsAndTheHitCompleteWhenTheirStatesHave) {
    int completed = 0;
    MultiAction({}, true).Run([&] { ++completed; });
    EXPECT_EQ(completed, 1);

    PlotWorld world;
    world.Build([](PlotTutorial& story) { story.States.clear(); });
    auto* father = world.Find("Canvas/Father")->GetComponent<Character>();
    auto* dream = world.Find("Canvas/DreamBubble")->GetComponent<Bubble>();
    father->GetGameObject().SetActive(true);
    std::vector<std::string> order;
    MultiAction group(
        {std::make_shared<Dream>(dream, "Plot/Dream"), std::make_shared<HitBubble>(father, dream)}, true);
    group.Run([&] { order.emplace_back("group"); });
    EXPECT_TRUE(order.empty());
    world.TickSeconds(2.0f);
    EXPECT_EQ(order, Names{"group"});
    EXPECT_EQ(
        world.Find("Canvas/DreamBubble/Frame/Image")->GetComponent<engine::widgets::Image>()->GetSprite(),
        "Plot/Dream");
    EXPECT_EQ(father->Animator->GetCurrentAnimatorStateInfo(0).Name, "Father_Hit");
    EXPECT_EQ(world.Find("Canvas/DreamBubble/Frame")->GetRectTransform().GetLocalScale().X, 0.0f)
        << "the bubble burst";
}

}  // namespace
}  // namespace Tutorial::Plot
