/*
 * Runs the components of an item cell on a real engine, with a test item whose state,
 * requirements, hidden flag and timer can be changed directly. Items arrive either by SetItem on
 * one component or through ItemsHelper, which walks the cell and its children. Where a component
 * has to notice a change in an item it already holds, the test posts the update dispatcher before
 * checking. The later tests cover requirement lines, first with a recording factory and then with
 * the registered template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/Injectable.h"
#include "ui/items/baseviews/ItemsHelper.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/cells/RequirementsBehaviour.h"
#include "ui/items/cells/SpeedUpItemBehaviour.h"
#include "ui/items/cells/StateColorComponent.h"
#include "ui/items/cells/StateViewComponent.h"
#include "ui/items/cells/TimerItemBehaviour.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/icons/SpriteAtlas.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Item.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/requirements/views/RequirementIconBehaviour.h"
#include "ui/items/requirements/views/RequirementIconSpriteAtlas.h"
#include "ui/items/requirements/views/RequirementItemTemplate.h"
#include "ui/items/requirements/views/RequirementTextBehaviour.h"
#include "ui/items/requirements/views/RequirementsBehaviourInstaller.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"
#include "ui/items/requirements/views/RequirementsListBehaviourInstaller.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/TimerDurationProviderBehavior.h"

namespace ItemsView {
namespace {

using State = InventoryItem::State;

// A requirement that is never fulfilled. Its description follows from its category, "Age" giving
// "needs Age", so a test can tell from the text which line was shown.
class Line final : public RequirementsView::IRequirement {
public:
    explicit Line(std::string category) : m_Category(std::move(category)) {}
    std::string Category() const override { return m_Category; }
    std::string Description() const override { return "needs " + m_Category; }
    bool IsFullFilled() const override { return false; }

private:
    std::string m_Category;
};

// Timer and speed-up in one object, which lets TestItem find the speed-up by casting its timer.
// Activate only counts; the two months remaining never shrink.
class CountingSpeedUp final : public TimerView::ITimer, public TimerView::ISpeedUp {
public:
    bool IsActive() const override { return true; }
    ProjectUtils::Duration PeriodsRemain() const override { return ProjectUtils::Duration::Months(2); }
    bool IsAvailable() const override { return true; }
    void Activate() override { ++Count; }
    int Count = 0;
};

// A cell item whose answers the test sets.
class TestItem final : public InventoryItem {
public:
    TestItem(std::string name, std::string category) : InventoryItem(std::move(name), std::move(category)) {}
    State GetState() const override { return CurrentState; }
    std::vector<RequirementsView::RequirementPtr> GetRequirements() const override { return Lines; }
    bool IsHidden() const override { return Hidden; }
    std::shared_ptr<TimerView::ITimer> Timer() const override { return TheTimer; }
    std::shared_ptr<TimerView::ISpeedUp> SpeedUp() const override {
        // Null both when no timer is set and when the timer is not a speed-up as well.
        return std::dynamic_pointer_cast<TimerView::ISpeedUp>(TheTimer);
    }
    // Writing to these fields notifies no component. A test has to hand the item over again or
    // post the dispatcher for the change to be seen.
    State CurrentState = State::Available;
    std::vector<RequirementsView::RequirementPtr> Lines;
    bool Hidden = false;
    std::shared_ptr<TimerView::ITimer> TheTimer;
};

// Notes the requested paths and gives back an object that is merely named after the path. Each
// object carries a text component whose event leads back into Texts, so the handing over of a line
// can be observed without a real template.
class RecordingFactory final : public ProjectUtils::IGameObjectFactory {
public:
    explicit RecordingFactory(engine::Engine& engine) : m_Engine(engine) {}
    // The parent argument is not used; the list sets the parent itself after creation.
    engine::GameObject* Create(std::string_view path, engine::GameObject* parent) override {
        Paths.emplace_back(path);
        engine::GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject(std::string(path));
        auto* text = object->AddComponent<RequirementsView::RequirementTextBehaviour>();
        // Attached before the object is returned, so the text raised by the list's first SetItem
        // is caught. The listener captures this factory, which must therefore be alive whenever a
        // text is raised.
        text->m_OnTextChanged.AddListener([this](const std::string& value) { Texts.push_back(value); });
        return object;
    }
    std::vector<std::string> Paths;
    std::vector<std::string> Texts;

private:
    engine::Engine& m_Engine;
};

class CellComponentsTest : public testing::Test {
protected:
    CellComponentsTest() {
        // The console switch is static and outlasts the fixture, so the destructor turns it back
        // on for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        // The table leaves out "Icons/Food/Food3" and the Model2 clothes on purpose of the tests
        // below, which need valid paths that have no sprite.
        m_Sprites->LoadFromText(
            "Name,Glyph,Shape,Colour\n"
            "Icons/Job/AdditionalJob1.1,💼,,\n"
            "Icons/Clothes/Model1/Clothes2,👕,,\n"
            "RequirementsIcons/Job,💼,,\n");
    }
    ~CellComponentsTest() override { engine::Log::SetConsoleEnabled(true); }

    engine::GameObject* Object(const std::string& name) {
        return m_Engine.GetScenes().GetActiveScene().CreateObject(name);
    }
    void Frame() { m_Engine.Tick(1.0f / 60.0f); }

    engine::Engine m_Engine;
    std::shared_ptr<engine::Sprites> m_Sprites = std::make_shared<engine::Sprites>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
};

TEST_F(CellComponentsTest, IconPathsByCategoryAndCharacterModel) {
    struct Case {
        const char* Name;
        const char* Category;
        const char* Model;
        const char* Path;
    };
    // Clothes get a subfolder per character model, AdditionalJob shares the Job folder, and Food
    // uses its category as the folder and ignores the model.
    const Case cases[] = {
        {"Clothes2", "Clothes", "Model1", "Icons/Clothes/Model1/Clothes2"},
        {"Clothes2", "Clothes", "Model2", "Icons/Clothes/Model2/Clothes2"},
        {"AdditionalJob1.1", "AdditionalJob", "Model1", "Icons/Job/AdditionalJob1.1"},
        {"Food3", "Food", "Model1", "Icons/Food/Food3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpriteAtlas::GetIconPath(Item(c.Name, c.Category), c.Model), c.Path);
    }
    auto character = std::make_shared<GameView::CharacterState>();
    character->Model = "Model1";
    SpriteAtlas atlas(character, std::make_shared<BaseItemsView::SpriteResources>(m_Sprites));
    EXPECT_EQ(atlas.GetIconSprite(Item("Clothes2", "Clothes")), "Icons/Clothes/Model1/Clothes2");
    // The atlas shares the character state and reads the model at each request. The same item now
    // maps to "Icons/Clothes/Model2/Clothes2", which has no row in the table.
    character->Model = "Model2";
    EXPECT_EQ(atlas.GetIconSprite(Item("Clothes2", "Clothes")), std::nullopt);

    auto* icon = Object("Icon")->AddComponent<IconBehaviour>();
    icon->m_Icon = icon->GetGameObject().AddComponent<engine::widgets::Image>();
    icon->Init(std::shared_ptr<IconBehaviour::ISpriteAtlas>(std::make_shared<SpriteAtlas>(
        character, std::make_shared<BaseItemsView::SpriteResources>(m_Sprites))));
    icon->SetItem(std::make_shared<Item>("AdditionalJob1.1", "AdditionalJob"));
    EXPECT_EQ(icon->m_Icon->GetSprite(), "Icons/Job/AdditionalJob1.1");
    icon->SetItem(std::make_shared<Item>("Food3", "Food"));
    EXPECT_EQ(icon->m_Icon->GetSprite(), "") << "a missing sprite clears the old one";
}

TEST_F(CellComponentsTest, HandingAnItemReachesInactiveChildren) {
    engine::GameObject* cell = Object("Cell");
    engine::GameObject* child = cell->CreateChild("Hidden");
    // Switched off before the item is handed over, so the test fails if the component search skips
    // inactive objects.
    child->SetActive(false);
    auto* colour = child->AddComponent<StateColorComponent>();
    colour->m_Target = child->AddComponent<engine::widgets::Image>();
    colour->m_Colors = {{State::Locked, {10, 10, 10, 255}}};
    auto item = std::make_shared<TestItem>("Food1", "Food");
    item->CurrentState = State::Locked;
    // The pointer is to a non-const TestItem, so the template overload cannot deduce its T and the
    // overload for item cells is chosen.
    BaseItemsView::ItemsHelper::SetItem(*cell, item);
    EXPECT_EQ(colour->m_Target->GetColour(), (engine::Rgba{10, 10, 10, 255}));
    // The same item changes in place, hence the second SetItem. Premium has no entry in m_Colors
    // and falls back to white.
    item->CurrentState = State::Premium;
    colour->SetItem(item);
    EXPECT_EQ(colour->m_Target->GetColour(), (engine::Rgba{255, 255, 255, 255})) << "no entry: white";
}

TEST_F(CellComponentsTest, StateViewShowsTheTargetsOfTheState) {
    engine::GameObject* cell = Object("Cell");
    // Kept inactive while the dispatcher and the targets are wired, so that nothing run on
    // activation meets a half-built component.
    cell->SetActive(false);
    auto* view = cell->AddComponent<StateViewComponent>();
    view->Init(m_Dispatcher);
    engine::GameObject* take = cell->CreateChild("Take");
    engine::GameObject* held = cell->CreateChild("Held");
    // One object serves two states. With the item Available, the NotAvailable entry must not hide
    // it again, which would happen if each entry simply switched its own target on or off in turn.
    view->m_Targets = {{State::Available, take}, {State::NotAvailable, take}, {State::Active, held}};
    cell->SetActive(true);
    Frame();
    auto item = std::make_shared<TestItem>("Food1", "Food");
    view->SetItem(item);
    EXPECT_TRUE(take->IsActiveSelf());
    EXPECT_FALSE(held->IsActiveSelf());
    item->CurrentState = State::Active;
    // No new SetItem here: the post alone must make the view read the state again from the item it
    // holds.
    m_Dispatcher->Post();
    EXPECT_FALSE(take->IsActiveSelf());
    EXPECT_TRUE(held->IsActiveSelf());
    // No target is listed for Premium, so both objects have to be hidden.
    item->CurrentState = State::Premium;
    m_Dispatcher->Post();
    EXPECT_FALSE(take->IsActiveSelf());
    EXPECT_FALSE(held->IsActiveSelf());
}

TEST_F(CellComponentsTest, AForcedNormalLookNeverShowsAHiddenJob) {
    auto* icon = Object("Icon")->AddComponent<HiddenIconBehaviour>();
    icon->m_Target = icon->GetGameObject().AddComponent<engine::widgets::Image>();
    icon->m_NormalColor = {255, 255, 255, 255};
    icon->m_HiddenColor = {90, 90, 90, 255};
    // Even a request for the normal look gives the hidden colour while there is no item to say
    // otherwise.
    icon->UpdateView(false);
    EXPECT_EQ(icon->m_Target->GetColour(), icon->m_HiddenColor) << "without an inventory item";
    auto item = std::make_shared<TestItem>("Job2.1", "Job");
    icon->SetItem(item);
    EXPECT_EQ(icon->m_Target->GetColour(), icon->m_NormalColor);
    // The forced look works in one direction only: true hides an item that is not hidden, but
    // false cannot reveal one whose own flag is set, as the last step checks.
    icon->SetHidden(true);
    EXPECT_EQ(icon->m_Target->GetColour(), icon->m_HiddenColor);
    item->Hidden = true;
    icon->SetHidden(false);
    EXPECT_EQ(icon->m_Target->GetColour(), icon->m_HiddenColor);
}

TEST_F(CellComponentsTest, TimerAndSpeedUpOfTheCellItem) {
    engine::GameObject* cell = Object("Cell");
    auto* timerItem = cell->AddComponent<TimerItemBehaviour>();
    engine::GameObject* badge = cell->CreateChild("Badge");
    // The duration display sits on an inactive child, so the timer has to reach inactive objects
    // too.
    badge->SetActive(false);
    auto* duration = badge->AddComponent<TimerView::TimerDurationProviderBehavior>();
    // A marker that differs from the timer's two months; if it is still nine days, the listener
    // was never called with another value.
    ProjectUtils::Duration shown = ProjectUtils::Duration::Days(9);
    duration->m_OnValueChanged.AddListener([&](ProjectUtils::Duration value) { shown = value; });
    auto* speedUp = cell->AddComponent<SpeedUpItemBehaviour>();

    // Two ways of having no timer: an inventory item whose timer is null, and a plain Item that is
    // not an inventory item.
    timerItem->SetItem(std::make_shared<TestItem>("Food1", "Food"));
    timerItem->SetItem(std::make_shared<Item>("Store", "StoreTransfer"));
    EXPECT_EQ(shown, ProjectUtils::Duration::Days(9)) << "nothing passed without a timer";

    auto item = std::make_shared<TestItem>("Education1", "Education");
    auto timer = std::make_shared<CountingSpeedUp>();
    item->TheTimer = timer;
    // Handing the item to the whole cell serves both components at once: the timer item passes the
    // timer on to the badge, and the speed-up gets the item it will act on.
    BaseItemsView::ItemsHelper::SetItem(*cell, item);
    EXPECT_EQ(shown, ProjectUtils::Duration::Months(2));
    // False must not activate anything, while true and the default argument each do so once, which
    // makes the final count 0 + 1 + 1 = 2.
    speedUp->SpeedUp(false);
    EXPECT_EQ(timer->Count, 0);
    speedUp->SpeedUp(true);
    speedUp->SpeedUp();
    EXPECT_EQ(timer->Count, 2);
}

TEST_F(CellComponentsTest, RequirementLinesOfACell) {
    RecordingFactory factory(m_Engine);
    engine::GameObject* cell = Object("Cell");
    auto* requirements = cell->AddComponent<RequirementsBehaviour>();
    requirements->m_ContentPanel = cell->CreateChild("Panel");
    auto* list = requirements->m_ContentPanel->AddComponent<RequirementsView::RequirementsListBehaviour>();
    // The list fills the same panel that the requirements component shows and hides.
    list->m_Container = requirements->m_ContentPanel;
    list->m_Tag = "Small";
    requirements->m_RequirementsList = list;
    // The factory lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // list belongs to the engine and may hold this pointer beyond the test body, but it must not
    // call through it by then.
    list->Init(std::shared_ptr<RequirementsView::RequirementsListBehaviour::IItemsFactory>(
        std::make_shared<RequirementsView::RequirementsListBehaviourInstaller::ItemsFactory>(
            std::shared_ptr<ProjectUtils::IGameObjectFactory>(&factory, [](auto*) {}))));

    auto item = std::make_shared<TestItem>("Job2.1", "Job");
    item->Lines = {std::make_shared<Line>("Age"), std::make_shared<Line>("Food")};
    requirements->SetItem(item);
    EXPECT_TRUE(requirements->m_ContentPanel->IsActiveSelf());
    // Two lines ask for the same path twice, because the template depends on the tag and not on
    // the requirement's category.
    EXPECT_EQ(factory.Paths,
              (std::vector<std::string>{"Prefabs/RequirementItemSmall", "Prefabs/RequirementItemSmall"}));
    EXPECT_EQ(factory.Texts, (std::vector<std::string>{"needs Age", "needs Food"}));
    // An assertion that stops the test, since the next line indexes the list.
    ASSERT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(list->Items()[0]->GetParent(), list->m_Container);

    // A plain Item has no requirements to offer. Hiding the panel is not enough; the objects of
    // the previous item must leave the list as well.
    requirements->SetItem(std::make_shared<Item>("Store", "StoreTransfer"));
    EXPECT_FALSE(requirements->m_ContentPanel->IsActiveSelf());
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(CellComponentsTest, LineIconsAndTexts) {
    auto* icon = Object("Icon")->AddComponent<RequirementsView::RequirementIconBehaviour>();
    icon->m_Icon = icon->GetGameObject().AddComponent<engine::widgets::Image>();
    icon->Init(std::shared_ptr<RequirementsView::RequirementIconBehaviour::ISpriteAtlas>(
        std::make_shared<RequirementsView::RequirementIconSpriteAtlas>(
            "RequirementsIcons", std::make_shared<BaseItemsView::SpriteResources>(m_Sprites))));
    // The category AdditionalJob has no row of its own in the table; the icon must come from the
    // Job sprite.
    icon->SetItem(std::make_shared<Line>("AdditionalJob"));
    EXPECT_EQ(icon->m_Icon->GetSprite(), "RequirementsIcons/Job");
    EXPECT_TRUE(icon->m_Icon->IsEnabled());
    // "RequirementsIcons/Food" is not in the table, so the atlas returns none and the image is
    // switched off.
    icon->SetItem(std::make_shared<Line>("Food"));
    EXPECT_FALSE(icon->m_Icon->IsEnabled()) << "a missing sprite disables the icon";
    EXPECT_EQ(icon->m_Icon->GetSprite(), "");

    auto* text = Object("Text")->AddComponent<RequirementsView::RequirementTextBehaviour>();
    // The marker tells an event with an empty text apart from no event at all: a null item must
    // still raise one, or a label would keep its old text.
    std::string shown = "<none>";
    text->m_OnTextChanged.AddListener([&](const std::string& value) { shown = value; });
    text->SetItem(nullptr);
    EXPECT_EQ(shown, "");
}

TEST_F(CellComponentsTest, TheRequirementLineTemplateShowsALine) {
    di::Container container;
    // Reads the real data directory instead of the fixture's table, so this test also depends on
    // the Job requirement sprite being present there.
    container.Bind<engine::Resources>().FromInstance(
        std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
    container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(m_Dispatcher);
    container.Install<RequirementsView::RequirementsBehaviourInstaller>();
    // The template has to be registered before it can be instantiated by its path, and the
    // container filled before the injector draws on it.
    RequirementsView::RequirementItemTemplate::Register(m_Engine.GetTemplates());
    engine::GameObject* line =
        m_Engine.GetTemplates().Instantiate(RequirementsView::RequirementItemTemplate::Path, nullptr,
                                            ProjectUtils::MakeComponentInjector(container));
    ASSERT_NE(line, nullptr);
    Frame();
    // T is named explicitly because it cannot be deduced from a pointer to Line. Line is not an
    // IItem, so the helper stops after the components that take a requirement.
    BaseItemsView::ItemsHelper::SetItem<RequirementsView::IRequirement>(
        *line, std::make_shared<Line>("AdditionalJob"));
    EXPECT_EQ(line->Find("Label")->GetComponent<engine::widgets::Text>()->GetText(), "needs AdditionalJob");
    EXPECT_EQ(line->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(),
              "RequirementsIcons/Job");
    // Line is never fulfilled, so the check mark has to show its unchecked sprite.
    EXPECT_EQ(line->Find("Check")->GetComponent<engine::widgets::Image>()->GetSprite(),
              RequirementsView::RequirementItemTemplate::UncheckSprite);
}

}  // namespace
}  // namespace ItemsView
