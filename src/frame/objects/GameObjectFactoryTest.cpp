/*
 * Checks the factory against a real engine by recording the order in which hooks run. Row
 * components receive a shared journal from the container and append a line for each hook, so a
 * test can compare the whole sequence with what it expects. The fixture loads an empty scene,
 * binds the collaborators and registers two templates, one with rows and one without. The tests
 * cover order, nesting, parents, typed creation, unknown paths and failed injection.
 */
#include "frame/objects/GameObjectFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/Injectable.h"

namespace ProjectUtils {
namespace {

using ::testing::ElementsAre;

struct Journal {
    std::vector<std::string> Lines;
};

class Wallet {
public:
    int Coins = 3;
};

class Calendar {};

// Writes its hooks to the journal the container gives it.
class Row : public engine::Behaviour, public Injectable<Row> {
public:
    using Inject = di::Deps<Journal, Wallet, di::Optional<Calendar>>;

    explicit Row(std::string name) : m_Name(std::move(name)) {}

    void Init(std::shared_ptr<Journal> journal, std::shared_ptr<Wallet> wallet,
              di::Optional<Calendar> calendar) {
        m_Journal = std::move(journal);
        m_Wallet = std::move(wallet);
        HasCalendar = calendar != nullptr;
        Add("Init");
    }

    std::shared_ptr<Wallet> GetWallet() const { return m_Wallet; }
    // Starts true so that a false value proves Init ran and was given an empty optional, since no
    // test binds a Calendar.
    bool HasCalendar = true;

protected:
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update(float) override {
        // Only the first update is recorded, which keeps the expected lines the same however many
        // ticks run.
        if (!m_Updated) {
            m_Updated = true;
            Add("Update");
        }
    }

private:
    void Add(const std::string& hook) {
        // A hook that runs before Init has no journal and leaves no line, so waking a tree ahead
        // of its injection shows up as missing entries rather than a crash.
        if (m_Journal) {
            m_Journal->Lines.push_back(m_Name + "." + hook);
        }
    }

    std::string m_Name;
    std::shared_ptr<Journal> m_Journal;
    std::shared_ptr<Wallet> m_Wallet;
    bool m_Updated = false;
};

// Not injectable: the factory leaves it alone.
class Label : public engine::Behaviour {};

class GameObjectFactoryTest : public ::testing::Test {
protected:
    GameObjectFactoryTest() {
        engine::Log::SetConsoleEnabled(false);
        engine->GetScenes().Register("Main", [](engine::Scene&) {});
        engine->GetScenes().Load("Main");
        container.Bind<Journal>().FromInstance(journal);
        container.Bind<Wallet>().AsSingle();
        // The fixture keeps ownership of the engine, hence the deleter that does nothing. The
        // engine member is declared before the container and so is destroyed after it.
        container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(engine.get(), [](auto*) {}));
        container.BindInterfacesAndSelfTo<GameObjectFactory>().AsSingle();
        engine->GetTemplates().Register("Prefabs/Row", [](engine::GameObject& root) {
            root.AddComponent<Row>("Root");
            root.CreateChild("Child")->AddComponent<Row>("Child");
            root.AddComponent<Label>();
        });
        engine->GetTemplates().Register("Prefabs/Plain",
                                        [](engine::GameObject& root) { root.AddComponent<Label>(); });
        factory = container.Resolve<IGameObjectFactory>();
    }
    ~GameObjectFactoryTest() override { engine::Log::SetConsoleEnabled(true); }

    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    di::Container container;
    std::shared_ptr<IGameObjectFactory> factory;
};

TEST_F(GameObjectFactoryTest, InjectsTheWholeTreeBeforeItWakesAndStartsLater) {
    engine::GameObject* row = factory->Create("Prefabs/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetName(), "Row");
    // Injection finishes for the whole tree before the first Awake, so a component may rely on its
    // children's collaborators there. Waking then goes object by object, parent first, with Awake
    // directly followed by OnEnable. The Label adds no line because it is not injectable.
    EXPECT_THAT(journal->Lines, ElementsAre("Root.Init", "Child.Init", "Root.Awake", "Root.OnEnable",
                                            "Child.Awake", "Child.OnEnable"));
    journal->Lines.clear();
    engine->Tick(1.0f / 60.0f);
    EXPECT_THAT(journal->Lines, ElementsAre("Root.Start", "Child.Start", "Root.Update", "Child.Update"));
    // Wallet is bound as a single instance, so the row must hold the very object that the
    // container resolves here.
    EXPECT_EQ(row->GetComponent<Row>()->GetWallet(), container.Resolve<Wallet>());
    EXPECT_FALSE(row->GetComponent<Row>()->HasCalendar);
}

TEST_F(GameObjectFactoryTest, NestedTemplateIsInjectedOnceWithItsHost) {
    engine->GetTemplates().Register("Prefabs/Panel", [this](engine::GameObject& root) {
        root.AddComponent<Row>("Panel");
        // The inner call passes no injector. The nested rows are injected and woken as part of the
        // host's tree, so each has one Init line, and all three Init lines come before
        // Panel.Awake.
        engine->GetTemplates().Instantiate("Prefabs/Row", &root);
    });
    ASSERT_NE(factory->Create("Prefabs/Panel"), nullptr);
    EXPECT_THAT(journal->Lines,
                ElementsAre("Panel.Init", "Root.Init", "Child.Init", "Panel.Awake", "Panel.OnEnable",
                            "Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable"));
}

TEST_F(GameObjectFactoryTest, CreatesUnderTheGivenParent) {
    engine::GameObject* list = engine->GetScenes().GetActiveScene().CreateObject("List");
    engine::GameObject* row = factory->Create("Prefabs/Row", list);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetParent(), list);
}

TEST_F(GameObjectFactoryTest, TypedCreateGivesTheRootComponent) {
    Row* row = factory->Create<Row>("Prefabs/Row");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(&row->GetGameObject(), engine->GetScenes().GetActiveScene().Find("Row"));
}

TEST_F(GameObjectFactoryTest, TypedCreateDestroysAnObjectWithoutTheComponent) {
    // The template does build, but its root carries only a Label; the typed overload finds no Row
    // and destroys the object immediately, so the scene is already without it and no tick is
    // needed.
    EXPECT_EQ(factory->Create<Row>("Prefabs/Plain"), nullptr);
    EXPECT_EQ(engine->GetScenes().GetActiveScene().Find("Plain"), nullptr);
    EXPECT_TRUE(journal->Lines.empty());
}

TEST_F(GameObjectFactoryTest, UnknownTemplateGivesNothing) {
    EXPECT_EQ(factory->Create("Prefabs/Missing"), nullptr);
    EXPECT_EQ(factory->Create<Label>("Prefabs/Missing"), nullptr);
    // A path that climbs out with dots is not reduced to the registered Prefabs/Row; it counts as
    // unknown.
    EXPECT_EQ(factory->Create("../Prefabs/Row"), nullptr);
}

TEST_F(GameObjectFactoryTest, FailedInjectionLeavesNothingBehind) {
    // This container has the engine but neither Journal nor Wallet, which Row requires. Resolving
    // them throws in the middle of building, and the half-built tree must not stay in the scene.
    di::Container bare;
    bare.Bind<engine::Engine>().FromInstance(std::shared_ptr<engine::Engine>(engine.get(), [](auto*) {}));
    bare.Bind<GameObjectFactory>().AsSingle();
    auto lacking = bare.Resolve<GameObjectFactory>();
    EXPECT_THROW(lacking->Create("Prefabs/Row"), di::ResolveError);
    EXPECT_EQ(engine->GetScenes().GetActiveScene().Find("Row"), nullptr);
}

TEST_F(GameObjectFactoryTest, EngineInjectorServesSceneObjectsToo) {
    // Here no factory is involved: the engine applies the same injector to objects that a scene's
    // builder creates, and again Init comes before Awake.
    engine->SetInjector(MakeComponentInjector(container));
    engine->GetScenes().Register(
        "Shop", [](engine::Scene& scene) { scene.CreateObject("Counter")->AddComponent<Row>("Counter"); });
    ASSERT_TRUE(engine->GetScenes().Load("Shop"));
    EXPECT_THAT(journal->Lines, ElementsAre("Counter.Init", "Counter.Awake", "Counter.OnEnable"));
    // The injector refers to the container, which is destroyed before the engine, so it is taken
    // out while both still exist.
    engine->SetInjector({});
}

}  // namespace
}  // namespace ProjectUtils
