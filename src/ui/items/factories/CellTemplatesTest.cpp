/*
 * Builds item cells from their templates and checks, by child path, which parts show for each
 * state of an item. The shared fixture registers the templates, fills a container on top of the
 * game core, resolves the items factory and puts a hint label in the scene; its two variants
 * differ only in whether a stars source is bound. A test sets up state through Core or Stars, has
 * the factory create or refill a cell, lets the engine tick or pending work post where the cell
 * needs it, and then reads the cell. Presses go straight to a button's click event.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "currencies/stars/IItemsStarUserAction.h"
#include "currencies/stars/IStarsItemsInfo.h"
#include "currencies/stars/IStarsStateInfo.h"
#include "currencies/stars/ItemStarState.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/jobs/JobQuitStatus.h"
#include "ui/items/stars/MetaStarViews.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsView {
namespace {

// One object stands behind all four star interfaces, so a press that reaches Activate changes what
// the cell reads next through the others. The answers are worked out on each call from Count,
// Collected and Reached. It announces no change, so a test posts through Core after altering it.
class FakeStars final : public Meta::IStarsItemsInfo,
                        public Meta::IStarsStateInfo,
                        public Meta::IItemsStarUserAction,
                        public MetaStarBehaviour::IReward {
public:
    // A name with no entry has zero stars. The count stays the same after collecting; only
    // GetValue drops then.
    std::uint32_t GetStarsCount(std::string_view name) const override {
        auto it = Count.find(std::string(name));
        return it != Count.end() ? it->second : 0;
    }
    // The order of the checks matters: no stars gives Idle whatever the other fields say, and
    // collected wins over reached. With a count of 3 the state goes from Idle to Available once
    // Reached is set, and to Activated after Activate.
    Meta::ItemStarState GetState(std::string_view name) const override {
        if (GetStarsCount(name) == 0) {
            return Meta::ItemStarState::Idle;
        }
        if (Collected.count(std::string(name)) != 0) {
            return Meta::ItemStarState::Activated;
        }
        return Reached ? Meta::ItemStarState::Available : Meta::ItemStarState::Idle;
    }
    // Takes any name in any state without checking, so Activations shows whether the cell itself
    // held a press back. A second call for the same name leaves one entry in Collected but still
    // raises the counter.
    void Activate(std::string_view name) override {
        Collected[std::string(name)] = true;
        ++Activations;
    }
    // What is still to be collected: 3 for a job with three stars, 0 once its name is in
    // Collected.
    std::uint32_t GetValue(std::string_view name) const override {
        return Collected.count(std::string(name)) != 0 ? 0 : GetStarsCount(name);
    }

    std::map<std::string, std::uint32_t> Count;
    // Only the presence of a key is read, so an entry set to false would still count as collected.
    std::map<std::string, bool> Collected;
    // One flag for all names: setting it makes every uncollected item with stars Available.
    bool Reached = false;
    int Activations = 0;
};

class CellTemplatesFixture : public ::testing::Test {
protected:
    // The order in the body matters: templates and bindings come first, then the installers, then
    // the factory is resolved from them. The stars must be bound before that point for the factory
    // to be resolved with them. Stars itself is ready here because member initializers run before
    // the constructor body.
    explicit CellTemplatesFixture(bool withStars) : Container(Core.Life->Container) {
        CellTemplates::Register(Core.Engine.GetTemplates());
        // The engine belongs to Core, so the shared pointer gets a deleter that does nothing; a
        // normal one would delete a member of Core.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&Core.Engine, [](engine::Engine*) {}));
        Container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<GameView::PopUpHintManager>().AsSingle();
        if (withStars) {
            Container
                .Bind<Meta::IStarsItemsInfo, Meta::IStarsStateInfo, Meta::IItemsStarUserAction,
                      MetaStarBehaviour::IReward>()
                .FromInstance(Stars);
        }
        Container.Install<IconBehaviourInstaller>();
        Container.Install<ItemsFactoryInstaller>();
        Factory = Container.Resolve<IItemsFactory>();

        // The pop-up hint of the main screen, with its label.
        engine::GameObject* layer = Core.Engine.GetScenes().GetActiveScene().CreateObject("HintsLayer");
        // The manager is bound as a single instance, so the hint set here is the one the cells'
        // presses write to, and HintLabel can read the result.
        engine::GameObject* hint = layer->CreateChild("PopUpHint");
        HintLabel = hint->CreateChild("Label")->AddComponent<engine::widgets::Text>();
        Container.Resolve<GameView::PopUpHintManager>()->SetHint(&hint->GetRectTransform());
    }

    // Builds a bare cell from a template path, without the factory's choice of template and
    // without an item. Tests use it to put an item into a template of their own choosing.
    engine::GameObject* Make(std::string_view path) {
        return Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path);
    }

    // Looks at the whole chain of parents, so a child of a switched-off parent counts as hidden. A
    // missing child counts as hidden too; where absence itself matters, the tests compare Find
    // with nullptr instead.
    static bool IsShown(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    }

    // Invokes the event directly, so the handler runs even when the button is in its disabled
    // state, which the star tests rely on. A failed assertion leaves only this helper, and the
    // calling test goes on.
    static void Click(engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::widgets::Button>()->OnClick.Invoke();
    }

    // Declared before Container, which is constructed from it and, as members are destroyed in
    // reverse order, goes away before it.
    ItemsViewIntegration::Testing::ItemsCore Core;
    di::Container Container;
    std::shared_ptr<FakeStars> Stars = std::make_shared<FakeStars>();
    std::shared_ptr<IItemsFactory> Factory;
    engine::widgets::Text* HintLabel = nullptr;
};

class CellTemplatesTest : public CellTemplatesFixture {
protected:
    CellTemplatesTest() : CellTemplatesFixture(true) {}
};

class CellTemplatesWithoutStarsTest : public CellTemplatesFixture {
protected:
    CellTemplatesWithoutStarsTest() : CellTemplatesFixture(false) {}
};

TEST_F(CellTemplatesTest, EveryTemplateBuildsWithThePathsItsComponentsUse) {
    const std::vector<std::string> item{"Icon",
                                        "Content/Title",
                                        "Content/Details",
                                        "Content/Payment/OneTime",
                                        "Content/Payment/Monthly",
                                        "Requirements",
                                        "Actions/TakeButton",
                                        "Actions/Timer",
                                        "Actions/SpeedUp/SpeedUpButton"};
    // Takes the extra paths by value and appends the common ones, so the shared list stays
    // unchanged for the next case.
    auto with = [&item](std::vector<std::string> more) {
        more.insert(more.end(), item.begin(), item.end());
        return more;
    };
    const std::vector<std::string> job{"Actions/QuitButton", "Actions/CheckIcon", "CompletedFrame"};
    // Adds the job parts and then the common parts: one extra path such as HiddenState gives 1 + 3
    // + 9 = 13 paths to look up.
    auto jobWith = [&](std::vector<std::string> more) {
        more.insert(more.end(), job.begin(), job.end());
        return with(more);
    };
    const std::map<std::string_view, std::vector<std::string>> cases{
        {CellTemplates::InventoryItem, item},
        {CellTemplates::PremiumInventoryItem, item},
        {CellTemplates::InventoryItemTransport, item},
        {CellTemplates::PremiumInventoryItemTransport, item},
        {CellTemplates::InventoryItemWithCharacter, item},
        {CellTemplates::PremiumInventoryItemWithCharacter, item},
        {CellTemplates::InvestmentItem, item},
        {CellTemplates::PremiumInvestmentItem, item},
        {CellTemplates::SpecialItemEducation, item},
        {CellTemplates::SpecialItemJob, jobWith({})},
        {CellTemplates::HiddenJobItem, jobWith({"HiddenState"})},
        {CellTemplates::ItemJobWithStar, jobWith({"StarsBadge", "StarsBadge/Label", "Actions/StarsButton"})},
        {CellTemplates::HiddenJobWithStarItem, jobWith({"HiddenState", "StarsBadge", "Actions/StarsButton"})},
        {CellTemplates::ItemRichestPerson, jobWith({})},
        {CellTemplates::HiddenItemRichestPerson, jobWith({"HiddenState"})},
        {CellTemplates::Delimiter, {"Title"}},
        {CellTemplates::WelfareVideoItem, {"Icon", "Title", "TakeButton"}},
        {CellTemplates::WelfareGroupItem1, {"Item0/Icon", "Item0/Title", "Item0/TakeButton"}},
        {CellTemplates::WelfareGroupItem2, {"Item0/Title", "Item1/Icon", "Item1/Title", "Item1/TakeButton"}},
        {CellTemplates::StoreTransferItem, {"Icon", "Title", "OpenButton"}},
        {CellTemplates::WelfareInfoItem, {"Icon", "Title", "Details"}},
        {CellTemplates::LostItem, {"Icon", "Title"}},
        {CellTemplates::PaymentItem, {"Icon", "Label", "Value"}},
    };
    // A template that yields no cell ends the test, since nothing more can be asked of it; a
    // missing child or a zero height is only recorded, so one run lists them all.
    for (const auto& [path, children] : cases) {
        engine::GameObject* cell = Make(path);
        ASSERT_NE(cell, nullptr) << path;
        EXPECT_GT(cell->GetRectTransform().GetSizeDelta().Y, 0.0f) << path;
        for (const std::string& child : children) {
            EXPECT_NE(cell->Find(child), nullptr) << path << " " << child;
        }
    }
    // The rows of a welfare group are nothing but their slots.
    EXPECT_EQ(Make(CellTemplates::WelfareGroupItem2)->GetChildCount(), 2);
}

TEST_F(CellTemplatesTest, AnInventoryCellShowsItsItemAndTheButtonsOfItsState) {
    engine::GameObject* cell = Factory->Create(Core.Cell("Food2"));
    ASSERT_NE(cell, nullptr);
    Core.Engine.Tick(0.0f);
    // A missing translation turns the expected text into a question mark, so a lookup that finds
    // nothing shows up as a mismatch instead of an exception.
    EXPECT_EQ(cell->Find("Content/Title")->GetComponent<engine::widgets::Text>()->GetText(),
              Core.Localization->Translate("ItemsTitles/Food2").value_or("?"));
    EXPECT_NE(cell->Find("Icon")->GetComponent<engine::widgets::Image>()->GetSprite(), "");
    EXPECT_TRUE(IsShown(*cell, "Actions/TakeButton"));
    EXPECT_FALSE(IsShown(*cell, "Actions/ActiveMark"));

    // Taken, the same pooled cell shows its check mark and no take button.
    Core.Take("Food2");
    // The item is taken before the cell is set again, so the refill already sees the new state.
    // Set reuses the same object, which shows that parts left over from the earlier state are
    // switched off.
    Factory->Set(*cell, Core.Cell("Food2"));
    Core.Post();
    EXPECT_FALSE(IsShown(*cell, "Actions/TakeButton"));
    EXPECT_TRUE(IsShown(*cell, "Actions/ActiveMark"));
}

// Stands for the store's buy button: keeps the names the cells hand it.
class RecordingStoreButton final : public engine::Behaviour, public GameView::IStoreItemHolder {
public:
    // Stores its own copy of the text, so the list stays valid after the caller's view is gone.
    // Names must be set before the first call.
    void SetItemName(std::string_view itemName) override { Names->emplace_back(itemName); }
    // Shared with the test, which reads the list from outside the component.
    std::shared_ptr<std::vector<std::string>> Names;
};

TEST_F(CellTemplatesTest, APremiumCellSellsItsItemThroughTheStoresButtonInPlaceOfTakingIt) {
    auto names = std::make_shared<std::vector<std::string>>();
    // Must come before the cell is created, because the button is built along with the cell. The
    // builder hands over the list right after adding the component, before any cell can pass it a
    // name.
    Core.Engine.GetTemplates().Register(
        std::string(GameView::SharedViewParts::StoreItemButtonPath),
        [names](engine::GameObject& root) { root.AddComponent<RecordingStoreButton>()->Names = names; });
    engine::GameObject* cell = Factory->Create(Core.Cell("PremiumTransport1"));
    ASSERT_NE(cell, nullptr);
    Core.Engine.Tick(0.0f);
    EXPECT_TRUE(IsShown(*cell, "Actions/StoreItemButton"));
    EXPECT_FALSE(IsShown(*cell, "Actions/TakeButton")) << "not bought: only the store sells it";
    EXPECT_EQ(*names, std::vector<std::string>{"PremiumTransport1"});
    // A pooled cell sells the item it is given next.
    Factory->Set(*cell, Core.Cell("PremiumTransport2"));
    // Checks only the last name, which leaves open how often a refill passes it on.
    EXPECT_EQ(names->back(), "PremiumTransport2");

    engine::GameObject* plain = Factory->Create(Core.Cell("Food2"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Find("Actions/StoreItemButton"), nullptr) << "what coins buy has no store button";
}

TEST_F(CellTemplatesTest, WithoutAStoreAPremiumCellKeepsItsTakeButton) {
    engine::GameObject* cell = Factory->Create(Core.Cell("PremiumTransport1"));
    ASSERT_NE(cell, nullptr);
    Core.Engine.Tick(0.0f);
    // Nothing is registered under the store button's path in this test, so the child must be
    // absent and not merely hidden.
    EXPECT_EQ(cell->Find("Actions/StoreItemButton"), nullptr);
    EXPECT_TRUE(IsShown(*cell, "Actions/TakeButton"));
}

// A held job that may be quit shows its quit button and no check mark; a passed job shows the
// completed frame and nothing that reads as locked.
TEST_F(CellTemplatesTest, AHeldJobShowsQuitOrItsMarkAndAPassedJobItsCompletedFrame) {
    // The order makes the two cases: taking Job1.2 after Job1.1 leaves the first one passed and
    // the second one held.
    Core.Take("Job1.1");
    Core.Take("Job1.2");
    // Guards the setup: the quit button is expected below only because this job may be quit.
    ASSERT_TRUE(Core.Get<ItemsViewIntegration::JobQuitStatus>()->IsQuitAvailable("Job1.2"));
    engine::GameObject* held = Factory->Create(Core.Cell("Job1.2"));
    engine::GameObject* passed = Factory->Create(Core.Cell("Job1.1"));
    ASSERT_NE(held, nullptr);
    ASSERT_NE(passed, nullptr);
    // A passed job has the same Locked state as one not yet open, so the cell can't tell them
    // apart by state alone. This is why the lock mark is checked below.
    ASSERT_EQ(Core.Cell("Job1.1")->GetState(), InventoryItem::State::Locked);
    Core.Engine.Tick(0.0f);
    Core.Post();

    EXPECT_TRUE(IsShown(*held, "Actions/QuitButton"));
    EXPECT_FALSE(IsShown(*held, "Actions/CheckIcon"));
    EXPECT_FALSE(IsShown(*held, "CompletedFrame"));
    EXPECT_TRUE(IsShown(*passed, "CompletedFrame"));
    EXPECT_FALSE(IsShown(*passed, "Actions/QuitButton"));
    EXPECT_FALSE(IsShown(*passed, "Actions/CheckIcon"));
    // No mark of the item cells' own stands in for the job's parts.
    for (engine::GameObject* cell : {held, passed}) {
        for (const char* mark : {"Actions/ActiveMark", "Actions/Lock"}) {
            EXPECT_FALSE(IsShown(*cell, mark)) << cell->GetName() << " " << mark;
        }
    }
}

TEST_F(CellTemplatesTest, AHiddenJobCellHidesItsDetails) {
    ASSERT_TRUE(Core.Get<ItemsViewIntegration::JobHiddenState>()->IsHidden("Job5.1"));
    engine::GameObject* cell = Factory->Create(Core.Cell("Job5.1"));
    ASSERT_NE(cell, nullptr);
    // The cell carries the last part of its template path as its name, which shows which template
    // the factory picked.
    EXPECT_EQ(cell->GetName(), "HiddenJobItem");
    Core.Engine.Tick(0.0f);
    Core.Post();
    EXPECT_TRUE(IsShown(*cell, "HiddenState"));
    // Switching off Content hides the title, details and payment below it in one step.
    EXPECT_FALSE(IsShown(*cell, "Content"));
}

TEST_F(CellTemplatesTest, TheStarBadgeAndButtonFollowTheJobsStars) {
    // Set before the cell is created, since the factory picks the template then; the name check
    // below confirms that it took the star one.
    Stars->Count = {{"Job1.1", 3}};
    engine::GameObject* cell = Factory->Create(Core.Cell("Job1.1"));
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->GetName(), "ItemJobWithStar");
    Core.Engine.Tick(0.0f);
    Core.Post();

    EXPECT_TRUE(IsShown(*cell, "StarsBadge"));
    EXPECT_EQ(cell->Find("StarsBadge/Label")->GetComponent<engine::widgets::Text>()->GetText(), "3");
    EXPECT_EQ(cell->Find("Actions/StarsButton/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Collect 3 stars");
    auto* button = cell->Find("Actions/StarsButton")->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    EXPECT_TRUE(button->IsDisabled());

    // Not reached yet: a press explains instead of collecting.
    Click(*cell, "Actions/StarsButton");
    EXPECT_EQ(Stars->Activations, 0);
    EXPECT_EQ(HintLabel->GetText(), Core.Localization->Translate("GUI/CollectStarsHint").value_or("?"));

    // Moves the job from Idle to Available. The cell is read again only after the post, as the
    // fake sends no signal of its own.
    Stars->Reached = true;
    Core.Post();
    EXPECT_FALSE(button->IsDisabled());
    // Clears the text of the first press, so an empty label after the second one proves that
    // collecting showed no hint.
    HintLabel->SetText("");
    Click(*cell, "Actions/StarsButton");
    EXPECT_EQ(Stars->Activations, 1);
    EXPECT_EQ(HintLabel->GetText(), "");

    // Collected: no badge, no button.
    Core.Post();
    // The star count is still 3 here, so the badge must follow the collected state and not the
    // count.
    EXPECT_FALSE(IsShown(*cell, "StarsBadge"));
    EXPECT_FALSE(IsShown(*cell, "Actions/StarsButton"));
}

TEST_F(CellTemplatesTest, AJobWithoutStarsInAStarCellShowsNoBadgeAndOnlyTheHint) {
    // Made straight from the star template, so the star parts are there even though the job has no
    // stars.
    engine::GameObject* cell = Make(CellTemplates::ItemJobWithStar);
    ASSERT_NE(cell, nullptr);
    Factory->Set(*cell, Core.Cell("Job1.1"));
    Core.Engine.Tick(0.0f);
    Core.Post();
    EXPECT_FALSE(IsShown(*cell, "StarsBadge"));
    EXPECT_TRUE(cell->Find("Actions/StarsButton")
                    ->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>()
                    ->IsDisabled());
    Click(*cell, "Actions/StarsButton");
    // With a count of zero the state is Idle, so the press must end in the hint and never reach
    // Activate.
    EXPECT_EQ(Stars->Activations, 0);
    EXPECT_EQ(HintLabel->GetText(), Core.Localization->Translate("GUI/CollectStarsHint").value_or("?"));
}

TEST_F(CellTemplatesWithoutStarsTest, WithoutTheMetaGameJobsShowNoStars) {
    // No stars source: the plain job template, and a star cell shows nothing to collect.
    EXPECT_EQ(Factory->GetCacheID(Core.Cell("Job1.1")), CellTemplates::SpecialItemJob);
    // The factory would pick the plain template here, so the star cell is made by hand to test its
    // parts without a source.
    engine::GameObject* cell = Make(CellTemplates::ItemJobWithStar);
    ASSERT_NE(cell, nullptr);
    Factory->Set(*cell, Core.Cell("Job1.1"));
    Core.Engine.Tick(0.0f);
    Core.Post();
    EXPECT_FALSE(IsShown(*cell, "StarsBadge"));
    // The texts are still filled in with zero while the badge is hidden; Find reaches inactive
    // children too.
    EXPECT_EQ(cell->Find("StarsBadge/Label")->GetComponent<engine::widgets::Text>()->GetText(), "0");
    EXPECT_EQ(cell->Find("Actions/StarsButton/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "Collect 0 stars");
    Click(*cell, "Actions/StarsButton");
    EXPECT_EQ(HintLabel->GetText(), Core.Localization->Translate("GUI/CollectStarsHint").value_or("?"));
}

}  // namespace
}  // namespace ItemsView
