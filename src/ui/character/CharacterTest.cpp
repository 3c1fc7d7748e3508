/*
 * Tests the character from its lookup tables and sprite paths up to the complete main screen
 * object. The screen tests share a fixture that binds real installers over fakes for the art
 * bundle, the alert level and the dialogs. They follow one pattern: change the state objects, post
 * an update, then read the sprites or the playing state. Posted updates arrive at once, whereas
 * tweens, clips and waiting times advance only with engine frames, which the fixture's helpers
 * run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/tween/TweenManager.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "platform/culture/Culture.h"
#include "ui/character/CharacterAnimatedBehaviour.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/CharacterBehaviourInstaller.h"
#include "ui/character/CharacterCreatingBehaviour.h"
#include "ui/character/CharacterCreatingBehaviourInstaller.h"
#include "ui/character/CharacterFactory.h"
#include "ui/character/CharacterSelectiveCreatingBehaviour.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/ICharacterViewInfo.h"
#include "ui/character/IRemoteResources.h"
#include "ui/character/SpriteAtlas.h"
#include "ui/character/animation/AnimationController.h"
#include "ui/character/animation/AnimationName.h"
#include "ui/character/animation/AnimationTask.h"
#include "ui/character/animation/CharacterAnimationInstaller.h"
#include "ui/character/animation/CharacterAnimationPlayer.h"
#include "ui/character/animation/CharacterMoodAnimationBehaviour.h"
#include "ui/character/animation/CharacterPlayAnimationBehaviour.h"
#include "ui/character/animation/IWelfareAlertLevel.h"
#include "ui/character/portrait/CharacterAgeProvider.h"
#include "ui/character/portrait/CharacterMoodProvider.h"
#include "ui/character/portrait/Portrait.h"
#include "ui/character/portrait/PortraitProviderBehaviour.h"
#include "ui/character/portrait/PortraitProviderInstaller.h"
#include "ui/character/portrait/SettingsReader.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace CharacterView {
namespace {

using CharacterViewIntegration::PortraitProviderBehaviour;

// Stands for a garment in the inventory. The tests hold one garment at a time, so the fixed level
// never has to decide between two.
class HeldItem final : public GameCore::IInventoryItem {
public:
    HeldItem(std::string name, std::string category)
        : m_Name(std::move(name)), m_Category(std::move(category)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return 1; }

private:
    std::string m_Name;
    std::string m_Category;
};

// One flag answers for both interfaces, so the choice of the animated character and the template
// behind it change together, as they would with one bundle.
class FakeBundle final : public IRemoteResources, public ICharacterViewInfo {
public:
    bool Loaded = false;
    bool IsAvailable() const override { return Loaded; }
    bool IsAnimatingCharacterAvailable() const override { return Loaded; }
    std::string LoadTemplate(std::string_view assetName) const override {
        // "AnimatedMan" becomes "Characters/AnimatedMan". The name is not checked against the
        // registered templates.
        return Loaded ? std::string(CharacterTemplates::AnimatedFolder) + std::string(assetName)
                      : std::string();
    }
    // The character's art comes as templates only.
    std::optional<std::string> LoadSprite(std::string_view) const override { return std::nullopt; }
};

// Level can be changed after the controller has received the object, which lets one controller be
// tested at several levels.
class FakeAlertLevel final : public IWelfareAlertLevel {
public:
    std::uint32_t Level = 0;
    std::uint32_t GetLevel() const override { return Level; }
};

// Only whether a dialog shows matters to the character.
class FakePresenter final : public GameView::IDialogPresenter {
public:
    bool Opened = false;
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {}
    void Clear() override {}
};

// Once started it never completes, so the queue stays busy for the rest of the test.
class EndlessTask final : public GameTasks::ITask {
public:
    int Priority() const override { return 0; }
    bool IsReady(std::string_view) override { return true; }
    void Start(std::string_view) override {}
    bool IsCompleted() override { return false; }
    bool DoNotRemove() const override { return false; }
};

TEST(CharacterPictureTest, MoodFollowsHappinessAndAgeLookFollowsYears) {
    const CharacterViewIntegration::SettingsReader reader;
    const auto moods = reader.GetCharacterMoodByHappinessTable();
    // Values on both sides of each limit. The limit itself belongs to the higher mood: 49.9 is
    // still Sad, 50.0 is Neutral, and 80.0 is Happy.
    const std::vector<std::pair<double, Mood>> moodCases{{0.0, Mood::Sad},      {49.9, Mood::Sad},
                                                         {50.0, Mood::Neutral}, {79.9, Mood::Neutral},
                                                         {80.0, Mood::Happy},   {100.0, Mood::Happy}};
    for (const auto& [happiness, mood] : moodCases) {
        EXPECT_EQ(moods.Get(happiness), mood) << "happiness " << happiness;
    }
    const auto ages = reader.GetCharacterAgeByYearsTable();
    // Here the limit belongs to the younger look: 30 is still Young and 50 still Mature; the
    // change comes with 31 and 51.
    const std::vector<std::pair<std::uint32_t, Age>> ageCases{{17, Age::Young},  {30, Age::Young},
                                                              {31, Age::Mature}, {50, Age::Mature},
                                                              {51, Age::Old},    {90, Age::Old}};
    for (const auto& [years, age] : ageCases) {
        EXPECT_EQ(ages.Get(years), age) << "age " << years;
    }
}

TEST(CharacterPictureTest, SpritePathsAndTheBackgroundOfSpecialClothes) {
    auto sprites = std::make_shared<engine::Sprites>();
    ASSERT_TRUE(sprites->Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR))));
    const SpriteAtlas atlas("Clothes0", {"Clothes8", "Clothes9"}, sprites);
    struct Case {
        Portrait Picture;
        std::string Head;
        std::string Body;
        bool Background;
    };
    // A portrait without clothes gets Clothes0. The Robot has no pictures, so both paths come back
    // empty, yet its background shows, because that depends on the clothes alone.
    const std::vector<Case> cases{
        {{"Man", Age::Mature, Mood::Happy}, "Images/Man/Head/MatureHappy", "Images/Man/Body/Clothes0", false},
        {{"Woman", "Clothes3", Age::Old, Mood::Sad},
         "Images/Woman/Head/OldSad",
         "Images/Woman/Body/Clothes3",
         false},
        {{"Person", "Clothes8", Age::Young, Mood::Neutral},
         "Images/Person/Head/YoungNeutral",
         "Images/Person/Body/Clothes8",
         true},
        {{"Robot", "Clothes9", Age::Young, Mood::Neutral}, "", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atlas.GetHeadSprite(c.Picture), c.Head);
        EXPECT_EQ(atlas.GetBodySprite(c.Picture), c.Body);
        EXPECT_EQ(atlas.IsBackgroundVisible(c.Picture), c.Background);
    }
    EXPECT_TRUE(sprites->Find("Images/Man/Body/PremiumClothes1")) << "every clothes item has a body";
}

// Each mood has a face of its own, drawn in the emoji's colours: a tinted face would read as
// another skin tone.
TEST(CharacterPictureTest, EveryMoodHasItsOwnUntintedFace) {
    engine::Sprites sprites;
    ASSERT_TRUE(sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR))));
    // An emoji drawn in its own colours, used as the measure of an untinted one.
    const engine::SpriteInfo* plainEmoji = sprites.Find("CharacterIcons/Man");
    ASSERT_NE(plainEmoji, nullptr);
    // Three models, three ages and three moods: 27 faces must exist.
    for (std::string_view model : CharacterTemplates::Models) {
        for (Age age : {Age::Young, Age::Mature, Age::Old}) {
            std::vector<std::string> faces;
            for (Mood mood : {Mood::Sad, Mood::Neutral, Mood::Happy}) {
                const std::string path = SpriteAtlas::HeadPath(Portrait(std::string(model), age, mood));
                SCOPED_TRACE(path);
                const engine::SpriteInfo* head = sprites.Find(path);
                ASSERT_NE(head, nullptr);
                EXPECT_FALSE(head->Glyph.empty());
                EXPECT_EQ(head->Colour, plainEmoji->Colour) << "no tint";
                faces.push_back(head->Glyph);
            }
            EXPECT_NE(faces[0], faces[1]);
            EXPECT_NE(faces[1], faces[2]);
            // Needed beside the other two: sad and happy could share a face even though both
            // differ from neutral.
            EXPECT_NE(faces[0], faces[2]);
        }
    }
}

TEST(CharacterPictureTest, PortraitsAreEqualByAllFourFields) {
    const Portrait a("Man", "Clothes1", Age::Young, Mood::Happy);
    EXPECT_EQ(a, Portrait("Man", "Clothes1", Age::Young, Mood::Happy));
    // Model names are compared with regard to case.
    EXPECT_NE(a, Portrait("man", "Clothes1", Age::Young, Mood::Happy));
    // No clothes is a value of its own and does not match a named garment.
    EXPECT_NE(a, Portrait("Man", Age::Young, Mood::Happy));
    // Equal portraits must hash alike or a hashed container would miss them. Different ones may
    // collide, so that is not tested.
    EXPECT_EQ(PortraitHash{}(a), PortraitHash{}(Portrait("Man", "Clothes1", Age::Young, Mood::Happy)));
}

// The main screen's character composed through the container, as the game scene makes it.
class CharacterScreenTest : public ::testing::Test {
protected:
    // The start shared by the screen tests is a young man with a neutral mood (17 years, happiness
    // 60), without clothes and without the bundle, so the static character shows unless a test
    // loads the bundle.
    CharacterScreenTest() {
        engine::Log::SetConsoleEnabled(false);
        m_State->Model = "Man";
        m_LifeTime->Set(17, 996);
        m_Welfare->Happiness()->Set(60);
        m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
        // The container is a member of the fixture, so the pointer to it must not delete it.
        m_Container.Bind<di::Container>().FromInstance(
            std::shared_ptr<di::Container>(&m_Container, [](auto*) {}));
        m_Container.Bind<engine::Resources>().FromInstance(
            std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
        m_Container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
        m_Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(m_Dispatcher);
        m_Container.Bind<GameView::CharacterState>().FromInstance(m_State);
        m_Container.Bind<GameCore::LifeTime>().FromInstance(m_LifeTime);
        m_Container.Bind<GameCore::WelfareGroup>().FromInstance(m_Welfare);
        m_Container.Bind<GameCore::Inventory>().FromInstance(m_Inventory);
        // One object behind both interfaces, so that setting Loaded reaches every user of either.
        m_Container.Bind<IRemoteResources, ICharacterViewInfo>().FromInstance(m_Bundle);
        m_Container.Bind<IWelfareAlertLevel>().FromInstance(m_Alert);
        m_Container.Bind<GameView::IDialogPresenter>().FromInstance(m_Presenter);
        m_Container.Install<CharacterBehaviourInstaller>();
        m_Container.Install<CharacterCreatingBehaviourInstaller>();
        m_Container.Install<CharacterViewIntegration::PortraitProviderInstaller>();
        m_Container.Install<CharacterAnimationInstaller>();
        // Has to come before Build, which creates the character by its template path.
        CharacterTemplates::Register(m_Engine->GetTemplates());
    }
    ~CharacterScreenTest() override {
        // The tree's components hold the object factory, which holds the engine that owns the tree.
        if (m_Root) {
            m_Root->DestroyImmediate();
        }
        // The console switch is shared by the whole process, so it is restored for the tests that
        // follow.
        engine::Log::SetConsoleEnabled(true);
    }

    // Creates the character and runs one frame, so a test meets it already started. The root is
    // remembered for the lookups below and for the destructor; a test calls this once.
    engine::GameObject* Build() {
        m_Root = m_Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
            CharacterTemplates::CharacterPath);
        Frame();
        return m_Root;
    }
    void Frame(float dt = 1.0f / 30.0f) { m_Engine->Tick(dt); }
    void Seconds(float seconds) {
        // Time runs in steps of a tenth of a second. Adding a half rounds to the nearest count, so
        // 1.3 seconds gives 13 frames even if the product comes out slightly below 13.
        const int frames = static_cast<int>(seconds * 10.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Frame(0.1f);
        }
    }

    // Null when the static creator has no character at the moment, which is how the tests see
    // which of the two shows. The root must have been built.
    CharacterBehaviour* Static() const {
        auto* creator = m_Root->Find("Static")->GetComponent<CharacterCreatingBehaviour>();
        return dynamic_cast<CharacterBehaviour*>(creator->GetCharacter());
    }
    CharacterAnimatedBehaviour* Animated() const {
        auto* creator = m_Root->Find("Animated")->GetComponent<CharacterCreatingBehaviour>();
        return dynamic_cast<CharacterAnimatedBehaviour*>(creator->GetCharacter());
    }
    // Needs a static character; with the animated one showing, AnimatedPart is the one to use.
    std::string Head() const { return Static()->m_Head->GetSprite(); }
    std::string Body() const { return Static()->m_Body->GetSprite(); }
    // The part is a path below the character, such as "Rig/Head".
    std::string AnimatedPart(std::string_view part) const {
        return Animated()->GetGameObject().Find(part)->GetComponent<engine::widgets::Image>()->GetSprite();
    }
    // The name of the state on the animator's first layer.
    std::string Playing() const {
        return Animated()->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).Name;
    }

    // Declared first and therefore released last among the members, after the container and the
    // services that refer to the engine.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    di::Container m_Container;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<GameView::CharacterState> m_State = std::make_shared<GameView::CharacterState>();
    std::shared_ptr<GameCore::LifeTime> m_LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<GameCore::WelfareGroup> m_Welfare = std::make_shared<GameCore::WelfareGroup>();
    std::shared_ptr<GameCore::Inventory> m_Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<FakeBundle> m_Bundle = std::make_shared<FakeBundle>();
    std::shared_ptr<FakeAlertLevel> m_Alert = std::make_shared<FakeAlertLevel>();
    std::shared_ptr<FakePresenter> m_Presenter = std::make_shared<FakePresenter>();
    engine::GameObject* m_Root = nullptr;
};

TEST_F(CharacterScreenTest, TheStaticPictureFollowsAgeMoodAndClothesOnEveryUpdate) {
    Build();
    ASSERT_NE(Static(), nullptr);
    EXPECT_EQ(Animated(), nullptr) << "no bundle, no animated character";
    EXPECT_EQ(Head(), "Images/Man/Head/YoungNeutral");
    EXPECT_EQ(Body(), "Images/Man/Body/Clothes0");
    EXPECT_FALSE(Static()->m_Background->IsActiveSelf());

    m_LifeTime->Set(31, 600);
    m_Welfare->Happiness()->Set(85);
    m_Inventory->AddItem(std::make_shared<HeldItem>("Clothes8", "Clothes"));
    // Post runs the refresh before it returns, so the sprites can be read with no frame in
    // between.
    m_Dispatcher->Post();
    EXPECT_EQ(Head(), "Images/Man/Head/MatureHappy");
    EXPECT_EQ(Body(), "Images/Man/Body/Clothes8");
    EXPECT_TRUE(Static()->m_Background->IsActiveSelf());

    CharacterBehaviour* before = Static();
    // A new age and mood, with the clothes left on: 51 is the first year of the Old look and 10 is
    // Sad.
    m_LifeTime->Set(51, 300);
    m_Welfare->Happiness()->Set(10);
    m_Dispatcher->Post();
    EXPECT_EQ(Static(), before) << "a static character is never recreated";
    EXPECT_EQ(Head(), "Images/Man/Head/OldSad");
}

// A mood set directly on a creator outlasts both the lack of a character and later portraits:
// happiness 5 would give Sad, but the face stays happy.
TEST_F(CharacterScreenTest, AMoodOverrideBeforeTheFirstCharacterHoldsForEveryLaterPortrait) {
    auto* creator = Build()->Find("Static")->GetComponent<CharacterCreatingBehaviour>();
    creator->Clear();
    creator->Set(Mood::Happy);
    m_Welfare->Happiness()->Set(5);
    m_Dispatcher->Post();
    EXPECT_EQ(Head(), "Images/Man/Head/YoungHappy");
}

TEST_F(CharacterScreenTest, TheOverriddenMoodStaysThatOfTheDefaultPortrait) {
    Build();
    auto* provider = m_Root->GetComponent<PortraitProviderBehaviour>();
    provider->m_OverrideMood = true;
    // Only the mood is taken from this portrait. The model stays Man and 40 years gives Mature,
    // while the Sad here wins over the Happy that 95 would bring.
    provider->m_DefaultValue = Portrait("Woman", Age::Old, Mood::Sad);
    m_LifeTime->Set(40, 600);
    m_Welfare->Happiness()->Set(95);
    m_Dispatcher->Post();
    EXPECT_EQ(Head(), "Images/Man/Head/MatureSad");
}

TEST_F(CharacterScreenTest, OnceTheBundleLoadsTheNextRefreshShowsTheAnimatedCharacter) {
    Build();
    // Loading the bundle alone changes nothing on screen; the switch comes with the next posted
    // update.
    m_Bundle->Loaded = true;
    m_Inventory->AddItem(std::make_shared<HeldItem>("Clothes2", "Clothes"));
    m_Dispatcher->Post();
    EXPECT_EQ(Static(), nullptr) << "the static one is destroyed";
    ASSERT_NE(Animated(), nullptr);
    EXPECT_EQ(Animated()->GetGameObject().GetName(), "AnimatedMan");
    EXPECT_EQ(AnimatedPart("Rig/Body"), "Images/Man/Body/Clothes2");
    // The happiness of 60 is Neutral, but the animated character's library has only happy faces;
    // its mood shows in the pose.
    EXPECT_EQ(AnimatedPart("Rig/Head"), "Images/Man/Head/YoungHappy");
    EXPECT_EQ(m_Container.Resolve<CharacterAnimationPlayer>()->Target(),
              Animated()->GetComponent<CharacterPlayAnimationBehaviour>());

    // Ordinary clothes relabel the same object; a special outfit has a template of its own.
    CharacterAnimatedBehaviour* first = Animated();
    m_Inventory->RemoveItem("Clothes2");
    m_LifeTime->Set(60, 100);
    m_Dispatcher->Post();
    EXPECT_EQ(Animated(), first);
    EXPECT_EQ(AnimatedPart("Rig/Body"), "Images/Man/Body/Clothes0") << "label Entry";
    EXPECT_EQ(AnimatedPart("Rig/Head"), "Images/Man/Head/OldHappy");
    m_Inventory->AddItem(std::make_shared<HeldItem>("Clothes9", "Clothes"));
    m_Dispatcher->Post();
    // A frame passes before the children are counted, so a removal left to the end of the frame
    // has taken place.
    Frame();
    ASSERT_NE(Animated(), nullptr);
    EXPECT_EQ(Animated()->GetGameObject().GetName(), "AnimatedManClothes9");
    EXPECT_EQ(m_Root->Find("Animated")->GetChildCount(), 1) << "the old object is gone";
}

TEST_F(CharacterScreenTest, TheAnimatedCharacterIdlesThenGesturesAndPlaysTheWelfareAnimationOfATask) {
    m_Bundle->Loaded = true;
    // A source that returns zero picks the shortest wait, 7 seconds, and the first gesture. It is
    // set before Build so that the first wait already uses it.
    m_Engine->GetModule<engine::tween::TweenManager>().SetRandomSource([] { return std::uint64_t{0}; });
    Build();
    ASSERT_NE(Animated(), nullptr);
    EXPECT_EQ(Playing(), "Character_Idle");
    // With the frame of Build this comes to about 6.83 seconds, just short of the wait; the next
    // 0.4 go past it.
    Seconds(6.8f);
    EXPECT_EQ(Playing(), "Character_Idle");
    Seconds(0.4f);
    EXPECT_EQ(Playing(), "Character_ScratchesBeard") << "the wait is 7 s and the first gesture drawn";
    // The extra tenth carries the clip past its end, since the gesture starts on a frame and not
    // exactly at 7 seconds.
    Seconds(CharacterTemplates::GestureLength + 0.1f);
    EXPECT_EQ(Playing(), "Character_Idle");

    auto player = m_Container.Resolve<CharacterAnimationPlayer>();
    GameTasks::TasksQueue queue;
    // Level 2 stands for "Character_Halth_25". The task works through the shared player, which
    // already has the animated character as its target.
    queue.AddTask(std::make_shared<AnimationTask>(player, std::string(AnimationTask::ForWelfareLevel(2))));
    queue.StartNextTask("Global");
    EXPECT_EQ(Playing(), "Character_Idle") << "only the main screen starts it";
    queue.StartNextTask("Main");
    EXPECT_EQ(Playing(), "Character_Halth_25");
    EXPECT_FALSE(queue.HasTasks()) << "removed when started";
    EXPECT_FALSE(queue.IsRunning()) << "done at once";
    Seconds(CharacterTemplates::HealthLength + 0.1f);
    EXPECT_EQ(Playing(), "Character_Idle") << "back to automatic play";
}

TEST_F(CharacterScreenTest, ARequestWhileDisabledWaitsAndOneWhileInactiveIsLost) {
    m_Bundle->Loaded = true;
    Build();
    auto player = m_Container.Resolve<CharacterAnimationPlayer>();
    auto* behaviour = Animated()->GetComponent<CharacterPlayAnimationBehaviour>();
    // A disabled behaviour keeps the request and plays it when enabled. On an inactive object the
    // player is not ready and the request is dropped, so nothing plays on return.
    behaviour->SetEnabled(false);
    player->Play("Character_Halth_50");
    EXPECT_EQ(behaviour->GetQueuedAnimationName(), std::optional<std::string>("Character_Halth_50"));
    behaviour->SetEnabled(true);
    EXPECT_EQ(Playing(), "Character_Halth_50");
    EXPECT_FALSE(behaviour->GetQueuedAnimationName().has_value());

    m_Root->SetActive(false);
    EXPECT_FALSE(player->IsReady());
    player->Play("Character_Halth_25");
    m_Root->SetActive(true);
    EXPECT_EQ(Playing(), "Character_Idle") << "the request was dropped";
}

TEST(CharacterAnimationTest, TheGesturesOnOfferFollowTheWelfareLevelAndTheBusyScreen) {
    auto alert = std::make_shared<FakeAlertLevel>();
    auto presenter = std::make_shared<FakePresenter>();
    auto queue = std::make_shared<GameTasks::TasksQueue>();
    const AnimationController controller{std::shared_ptr<IWelfareAlertLevel>(alert),
                                         std::shared_ptr<GameView::IDialogPresenter>(presenter), queue};
    // The order counts in the comparison: the two gestures come first and the welfare animation is
    // added after them.
    const std::vector<std::string> gestures{"Character_ScratchesBeard", "Character_ScratchesHead"};
    struct Case {
        std::uint32_t Level;
        std::vector<std::string> Extra;
    };
    // Level 0 adds nothing, and level 3 offers the same animation as level 2.
    for (const Case& c : std::vector<Case>{{0, {}},
                                           {1, {"Character_Halth_50"}},
                                           {2, {"Character_Halth_25"}},
                                           {3, {"Character_Halth_25"}}}) {
        alert->Level = c.Level;
        std::vector<std::string> expected = gestures;
        expected.insert(expected.end(), c.Extra.begin(), c.Extra.end());
        EXPECT_EQ(controller.GetAvailableAnimationsNames(), expected) << "level " << c.Level;
    }
    presenter->Opened = true;
    EXPECT_TRUE(controller.GetAvailableAnimationsNames().empty());
    // Closed again so that the running task is the only reason for the next empty list.
    presenter->Opened = false;
    queue->AddTask(std::make_shared<EndlessTask>());
    queue->StartNextTask("Main");
    EXPECT_TRUE(controller.GetAvailableAnimationsNames().empty()) << "a task holds the screen";
    EXPECT_EQ(controller.IdleAnimationName(), "Character_Idle");
    // Shortest and longest wait between gestures, in seconds.
    EXPECT_EQ(controller.WaitingDurationRange(), (std::pair<float, float>{7.0f, 10.0f}));
    EXPECT_EQ(AnimationTask::ForWelfareLevel(0), "Character_Idle");
    EXPECT_EQ(AnimationTask::ForWelfareLevel(1), "Character_Halth_50");
    EXPECT_EQ(AnimationTask::ForWelfareLevel(3), "Character_Halth_25");
}

TEST_F(CharacterScreenTest, WithADialogOpenTheCharacterOnlyIdles) {
    m_Bundle->Loaded = true;
    m_Presenter->Opened = true;
    Build();
    // More than twice the longest wait of 10 seconds, so a gesture would have come by now if the
    // dialog did not hold it back.
    Seconds(25.0f);
    EXPECT_EQ(Playing(), "Character_Idle");
    m_Presenter->Opened = false;
    Seconds(10.5f);
    EXPECT_NE(Playing(), "Character_Idle");
}

TEST_F(CharacterScreenTest, ASecondMoodChangeRunsFromWhereTheFirstStood) {
    m_Bundle->Loaded = true;
    m_Welfare->Happiness()->Set(60);
    Build();
    Seconds(0.5f);
    // The position is relative to the rig, so breathing, which scales the rig, does not disturb
    // the numbers read here.
    engine::RectTransform& head = Animated()->GetGameObject().Find("Rig/Head")->GetRectTransform();
    EXPECT_FLOAT_EQ(head.GetAnchoredPosition().Y, 80.0f) << "neutral";
    m_Welfare->Happiness()->Set(90);
    m_Dispatcher->Post();
    // Long enough to leave 80 and too short to reach 88, which catches the head in the middle of
    // the first tween.
    Frame(0.15f);
    const float between = head.GetAnchoredPosition().Y;
    EXPECT_GT(between, 80.0f);
    EXPECT_LT(between, 88.0f);
    m_Welfare->Happiness()->Set(10);
    m_Dispatcher->Post();
    // A tiny step: if the second tween began at 80 or 88 instead of the height reached, the head
    // would jump here.
    Frame(0.01f);
    EXPECT_NEAR(head.GetAnchoredPosition().Y, between, 0.5f) << "the first tween stopped where it stood";
    // By now the second tween has ended, so the sad pose of the template is met exactly: height
    // 70, tilted by -10 degrees.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(head.GetAnchoredPosition().Y, 70.0f);
    EXPECT_FLOAT_EQ(head.GetLocalRotation(), -10.0f);
}

}  // namespace
}  // namespace CharacterView
