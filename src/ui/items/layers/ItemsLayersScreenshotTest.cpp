#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/experience/Experience.h"
#include "currencies/stars/IItemsStarUserAction.h"
#include "currencies/stars/MetaInstaller.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "engine/widgets/EventSystem.h"
#include "frame/objects/GameObjectFactory.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/scene/layers/GameLayerState.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "shell/scene/layers/WelfareLayerFactory.h"
#include "ui/items/cells/icons/IconBehaviourInstaller.h"
#include "ui/items/cooldown/SpriteAtlas.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/jobs/HiddenJobItemBehaviour.h"
#include "ui/items/layers/ItemsLayerTemplates.h"
#include "ui/items/layers/ItemsLayersInstaller.h"
#include "ui/items/lists/ItemsListBehaviour.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListSectionsResolver.h"
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"
#include "ui/items/lists/builders/ItemsListSectionsResolver.h"
#include "ui/items/lists/focus/ItemsListFocusInstaller.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/requirements/views/RequirementItemTemplate.h"
#include "ui/items/requirements/views/RequirementsBehaviourInstaller.h"
#include "ui/items/requirements/views/RequirementsListBehaviourInstaller.h"
#include "ui/items/stars/MetaStarBehaviourInstaller.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/items/welfare/WelfareInfoItemInstaller.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using State = ItemsView::InventoryItem::State;

class ItemsLayersScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    // The real cells, lists and layers over the core, drawn offscreen.
    void Wire() {
        ItemsView::CellTemplates::Register(core.Engine.GetTemplates());
        RequirementsView::RequirementItemTemplate::Register(core.Engine.GetTemplates());
        ItemsLayerTemplates::Register(core.Engine.GetTemplates());
        container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(&core.Engine, [](engine::Engine*) {}));
        container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
        container.Bind<PopUpHintManager>().AsSingle();
        container.Install<ItemsView::IconBehaviourInstaller>();
        container.Install<RequirementsView::RequirementsBehaviourInstaller>();
        container.Install<RequirementsView::RequirementsListBehaviourInstaller>();
        container.Install<ItemsView::ItemsFactoryInstaller>();
        container.Install<ItemsView::WelfareInfoItemInstaller>();
        // The tools at work on a held job's icon, as the game draws them.
        container.Bind<ItemsCooldownView::SpriteAtlas>()
            .FromMethod([](di::Container&) { return ItemsCooldownView::SpriteAtlas::CreateDefault(); })
            .AsSingle();
        auto cache = std::make_shared<ProjectUtils::GameObjectsCache>();
        engine::GameObject* parked = core.Engine.GetScenes().GetActiveScene().CreateObject("Cache");
        parked->SetActive(false);
        cache->SetContainer(parked);
        container.Bind<ProjectUtils::GameObjectsCache>().FromInstance(cache);
        container.Bind<ItemsListView::IItemsListBuilder>()
            .FromMethod([](di::Container& context) -> std::shared_ptr<ItemsListView::IItemsListBuilder> {
                return context.Instantiate<ItemsListView::ItemsListBuilderFactory>()
                    ->CreateItemsListBuilder();
            })
            .AsSingle();
        container.Bind<ItemsListView::IItemsListSectionsResolver>()
            .To<ItemsListView::ItemsListSectionsResolver>()
            .AsSingle();
        container.Install<ItemsListView::ItemsListFocusInstaller>();
        container.Install<ItemsLayersInstaller>();
        core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(container));
        // Lays the rows of requirement icons out, as the game's event system does every frame.
        events = std::make_unique<engine::widgets::EventSystem>(core.Engine, m_Widgets.get());
        core.Engine.SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(core.Engine.GetScenes());
        });
    }
    engine::GameObject* Show(const std::string& path, GameLayer layer, const std::string& section,
                             const std::string& item = {}) {
        engine::GameObject* object = core.Engine.GetTemplates().Instantiate(path);
        if (object) {
            container.Resolve<IGameLayerNavigator>()->OpenLocation(
                object->GetRectTransform(), GameLayerState::Created,
                InventoryGameLocation(layer, section, item));
            for (int i = 0; i < 30; ++i) {
                core.Engine.Tick(1.0f / 60.0f);
            }
        }
        return object;
    }
    // Whether something other than the layer's panel is drawn on the line at y.
    static bool DrawnAcross(const SDL_Surface& shot, float y) {
        if (y < 0.0f || y >= static_cast<float>(shot.h)) {
            ADD_FAILURE() << "line " << y << " is off the screen";
            return false;
        }
        const engine::Rgba panel = PixelAt(shot, 4.0f, 844.0f - 4.0f);
        for (float x = 20.0f; x < 370.0f; x += 10.0f) {
            if (!NearColour(PixelAt(shot, x, y), panel, 10)) {
                return true;
            }
        }
        return false;
    }

    ItemsViewIntegration::Testing::ItemsCore core;
    di::Container container{core.Life->Container};
    std::unique_ptr<engine::widgets::EventSystem> events;
};

TEST_F(ItemsLayersScreenshotTest, JobLayerWithAHeldALockedAndAHiddenJob) {
    Wire();
    // Job1.1 passed (locked), Job1.2 held, the far jobs of the level hidden.
    core.Take("Job1.1");
    core.Take("Job1.2");
    engine::GameObject* layer = Show("Prefabs/JobLayer", GameLayer::Job, "Job", "Job1.1");
    ASSERT_NE(layer, nullptr);

    auto& lazy = *layer->GetComponentInChildren<ItemsListView::ItemsLazyList>();
    const auto stateOf = [&](const std::string& name) {
        for (const auto& row : lazy.GetItems()) {
            if (row.Key->Name() == name) {
                return std::dynamic_pointer_cast<const ItemsView::InventoryItem>(row.Key);
            }
        }
        return std::shared_ptr<const ItemsView::InventoryItem>();
    };
    ASSERT_TRUE(stateOf("Job1.1") && stateOf("Job1.2") && stateOf("Job1.6"));
    EXPECT_EQ(stateOf("Job1.1")->GetState(), State::Locked);
    EXPECT_TRUE(stateOf("Job1.2")->GetState() == State::Active ||
                stateOf("Job1.2")->GetState() == State::SpeedUp);
    EXPECT_TRUE(stateOf("Job1.6")->IsHidden());
    // Rows exist only for what is in sight, each a real cell; the far job's cell draws its hidden look.
    ASSERT_NE(lazy.GetItem(1), nullptr);
    EXPECT_TRUE(lazy.GetItem(1)->IsActiveInHierarchy());
    EXPECT_EQ(lazy.GetItem(lazy.GetItemsCount() - 1), nullptr);
    // The first hidden job in sight.
    engine::GameObject* far = nullptr;
    for (int i = 0; i < lazy.GetItemsCount() && !far; ++i) {
        auto item = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(lazy.GetItems()[i].Key);
        far = item && item->IsHidden() ? lazy.GetItem(i) : nullptr;
    }
    ASSERT_NE(far, nullptr);
    auto* hidden = far->GetComponentInChildren<ItemsViewIntegration::HiddenJobItemBehaviour>(true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->IsHidden());

    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_JOB_LAYER_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // The first job cell draws over the layer's panel.
    const float cellTop =
        ItemsLayerTemplates::HeaderHeight + lazy.GetItems()[1].TopBound - lazy.GetScrollOffset();
    EXPECT_TRUE(DrawnAcross(*shot, cellTop + 20.0f));
}

// The other list layers with their cells: food with a held and a needed item, courses, partners
// and the health layer's information cell. LIFESIM_LAYER_SCREENSHOTS=<folder> saves them.
TEST_F(ItemsLayersScreenshotTest, InventoryPartnerAndHealthLayersDrawTheirCells) {
    Wire();
    core.Take("Food3");
    struct Case {
        std::string Path;
        GameLayer Layer;
        std::string Section;
        std::string File;
    };
    for (const Case& c :
         std::vector<Case>{{"Prefabs/InventoryLayer", GameLayer::Inventory, "Food", "food"},
                           {"Prefabs/InventoryLayer", GameLayer::Inventory, "Education", "education"},
                           {"Prefabs/MaritalLayer", GameLayer::Marital, "Marital", "marital"},
                           {std::string(WelfareLayerFactory::Path), GameLayer::Health, "Health", "health"}}) {
        engine::GameObject* layer = Show(c.Path, c.Layer, c.Section);
        ASSERT_NE(layer, nullptr) << c.Path;
        auto& lazy = *layer->GetComponentInChildren<ItemsListView::ItemsLazyList>();
        ASSERT_GT(lazy.GetItemsCount(), 0) << c.File;
        auto shot = m_Renderer->ReadPixels();
        if (const char* out = std::getenv("LIFESIM_LAYER_SCREENSHOTS")) {
            engine::render::SavePng(*shot, std::string(out) + "/" + c.File + ".png");
        }
        // The first cell in sight draws over the panel.
        int first = 0;
        while (first < lazy.GetItemsCount() && !lazy.GetItem(first)) {
            ++first;
        }
        ASSERT_LT(first, lazy.GetItemsCount()) << c.File;
        const float header = c.Layer == GameLayer::Health ? 0.0f : ItemsLayerTemplates::HeaderHeight;
        // A list opened on a later row shows the first live row partly scrolled above the view.
        const float top = std::max(0.0f, lazy.GetItems()[first].TopBound - lazy.GetScrollOffset());
        EXPECT_TRUE(DrawnAcross(*shot, header + top + 20.0f)) << c.File;
        layer->Destroy();
        core.Engine.Tick(1.0f / 60.0f);
    }
}

// The stars of the job layer, as the stars feature binds them: the job just reached shows its badge
// and a lit button once the months the next job asks are earned; a star collected in this life
// shows neither. LIFESIM_JOB_STARS_SCREENSHOT=<file> saves the picture.
TEST_F(ItemsLayersScreenshotTest, JobLayerWithAnAvailableAndACollectedStar) {
    container.Install<MetaIntegration::MetaInstaller>();
    container.Install<ItemsView::MetaStarBehaviourInstaller>();
    Wire();
    // Job1.5 gets a star of its own here, collected once the career has passed it.
    container.Resolve<MetaIntegration::StarsItemsInfo>()->SetStarsCount("Job1.5", 1);
    core.Take("Job1.5");
    core.Take("Job1.6");
    container.Resolve<Meta::IItemsStarUserAction>()->Activate("Job1.5");
    core.Get<GameCore::Experience>()->ReportItem("Job1.6", 4);
    engine::GameObject* layer = Show("Prefabs/JobLayer", GameLayer::Job, "Job", "Job1.5");
    ASSERT_NE(layer, nullptr);

    auto& lazy = *layer->GetComponentInChildren<ItemsListView::ItemsLazyList>();
    const auto cellOf = [&](const std::string& name) -> engine::GameObject* {
        for (int i = 0; i < lazy.GetItemsCount(); ++i) {
            if (lazy.GetItems()[i].Key->Name() == name) {
                return lazy.GetItem(i);
            }
        }
        return nullptr;
    };
    const auto shown = [](engine::GameObject& cell, std::string_view path) {
        engine::GameObject* object = cell.Find(path);
        return object != nullptr && object->IsActiveInHierarchy();
    };
    engine::GameObject* available = cellOf("Job1.6");
    engine::GameObject* collected = cellOf("Job1.5");
    ASSERT_NE(available, nullptr);
    ASSERT_NE(collected, nullptr);
    // Both are reached: their details show, not the question mark of a job too far ahead.
    EXPECT_FALSE(shown(*available, "HiddenState"));
    EXPECT_FALSE(shown(*collected, "HiddenState"));

    EXPECT_TRUE(shown(*available, "StarsBadge"));
    EXPECT_EQ(available->Find("StarsBadge/Label")->GetComponent<engine::widgets::Text>()->GetText(), "1");
    ASSERT_TRUE(shown(*available, "Actions/StarsButton"));
    EXPECT_FALSE(available->Find("Actions/StarsButton")
                     ->GetComponent<ProjectUtils::ButtonWithStatesBehaviour>()
                     ->IsDisabled());
    EXPECT_FALSE(shown(*collected, "StarsBadge"));
    EXPECT_FALSE(shown(*collected, "Actions/StarsButton"));

    auto shot = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_JOB_STARS_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // The badge and the lit button are drawn in their colours where they stand.
    const auto colourAt = [&](engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        return PixelAt(*shot, (corners[0].X + corners[2].X) / 2.0f, 844.0f - corners[1].Y + 2.0f);
    };
    EXPECT_TRUE(
        NearColour(colourAt(*available->Find("StarsBadge")), engine::Rgba{0xFF, 0xD5, 0x4F, 0xFF}, 10));
    EXPECT_TRUE(NearColour(colourAt(*available->Find("Actions/StarsButton")),
                           engine::Rgba{0x3A, 0x86, 0xFF, 0xFF}, 10));
}

}  // namespace
}  // namespace GameView
