/*
 * Opens the real job layer over a working items core and checks it at three levels: the states of
 * the items, the objects made for rows in sight, and the pixels drawn. The container is wired by
 * hand, and the templates, bindings, injector and renderer are all in place before the layer is
 * instantiated. The layer then runs for a number of frames before anything is read from it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/WidgetRenderer.h"
#include "engine/render/testing/OffscreenWidgetTest.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/hints/PopUpHint.h"
#include "ui/items/CellComponents.h"
#include "ui/items/factories/CellTemplates.h"
#include "ui/items/factories/ItemsFactoryInstaller.h"
#include "ui/items/lists/ItemsListBuilders.h"
#include "ui/items/lists/ItemsListView.h"
#include "ui/items/testing/ItemsCore.h"
#include "ui/layers/ItemsLayers.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;
using State = ItemsView::InventoryItem::State;

class ItemsLayersScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(ItemsLayersScreenshotTest, JobLayerWithAHeldALockedAndAHiddenJob) {
    ItemsViewIntegration::Testing::ItemsCore core;
    di::Container container(core.Life->Container);
    ItemsView::CellTemplates::Register(core.Engine.GetTemplates());
    ItemsLayerTemplates::Register(core.Engine.GetTemplates());
    // The core owns the engine, so this shared pointer gets a deleter that does nothing; a normal
    // one would destroy the engine a second time. The core is declared before the container and so
    // outlives it.
    container.Bind<engine::Engine>().FromInstance(
        std::shared_ptr<engine::Engine>(&core.Engine, [](engine::Engine*) {}));
    container.BindInterfacesTo<ProjectUtils::GameObjectFactory>().AsSingle();
    container.Bind<PopUpHintManager>().AsSingle();
    container.Install<ItemsView::IconBehaviourInstaller>();
    container.Install<ItemsView::ItemsFactoryInstaller>();
    auto cache = std::make_shared<ProjectUtils::GameObjectsCache>();
    engine::GameObject* parked = core.Engine.GetScenes().GetActiveScene().CreateObject("Cache");
    // The cache's container object is inactive, so objects parked below it are inactive in the
    // hierarchy too.
    parked->SetActive(false);
    cache->SetContainer(parked);
    container.Bind<ProjectUtils::GameObjectsCache>().FromInstance(cache);
    container.Bind<ItemsListView::IItemsListBuilder>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ItemsListView::IItemsListBuilder> {
            return context.Instantiate<ItemsListView::ItemsListBuilderFactory>()->CreateItemsListBuilder();
        })
        .AsSingle();
    container.Bind<ItemsListView::IItemsListSectionsResolver>()
        .To<ItemsListView::ItemsListSectionsResolver>()
        .AsSingle();
    container.Install<ItemsListView::ItemsListFocusInstaller>();
    container.Install<ItemsLayersInstaller>();
    // The injector is set once the bindings exist and before the layer is instantiated, so that
    // the layer's components can be given their dependencies.
    core.Engine.SetInjector(ProjectUtils::MakeComponentInjector(container));
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    // The callback captures locals by reference, so frames may be ticked only while the widget
    // renderer and the core are alive.
    core.Engine.SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(core.Engine.GetScenes());
    });

    // Job1.1 passed (locked), Job1.2 held, the far jobs of the level hidden.
    core.Take("Job1.1");
    core.Take("Job1.2");
    engine::GameObject* layer = core.Engine.GetTemplates().Instantiate("Prefabs/JobLayer");
    ASSERT_NE(layer, nullptr);
    // The location carries the section "Job" itself, so the navigator does not have to derive it
    // from the layer, and it asks the list for "Job1.1".
    container.Resolve<IGameLayerNavigator>()->OpenLocation(
        layer->GetRectTransform(), GameLayerState::Created,
        InventoryGameLocation(GameLayer::Job, "Job", "Job1.1"));
    // Thirty frames of 1/60 second make half a second.
    for (int i = 0; i < 30; ++i) {
        core.Engine.Tick(1.0f / 60.0f);
    }

    auto& lazy = *layer->GetComponentInChildren<ItemsListView::ItemsLazyList>();
    // Searches the keys of all rows, including those without an object. The result is null when no
    // row has the name or when the key is not an inventory item, which is why the three names are
    // asserted before they are used.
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
    // A held job may report either state, so both are accepted.
    EXPECT_TRUE(stateOf("Job1.2")->GetState() == State::Active ||
                stateOf("Job1.2")->GetState() == State::SpeedUp);
    EXPECT_TRUE(stateOf("Job1.6")->IsHidden());
    // Rows exist only for what is in sight, each a real cell; the far job's cell draws its hidden look.
    ASSERT_NE(lazy.GetItem(1), nullptr);
    EXPECT_TRUE(lazy.GetItem(1)->IsActiveInHierarchy());
    // The count covers all rows, not just those with an object. The last row is out of sight, so
    // its object is null.
    EXPECT_EQ(lazy.GetItem(lazy.GetItemsCount() - 1), nullptr);
    // The first hidden job in sight.
    engine::GameObject* far = nullptr;
    for (int i = 0; i < lazy.GetItemsCount() && !far; ++i) {
        auto item = std::dynamic_pointer_cast<const ItemsView::InventoryItem>(lazy.GetItems()[i].Key);
        // Rows that are not inventory items give null and are passed over. So is a hidden job out
        // of sight, since GetItem has no object for it, and the search goes on to the next row.
        far = item && item->IsHidden() ? lazy.GetItem(i) : nullptr;
    }
    ASSERT_NE(far, nullptr);
    auto* hidden = far->GetComponentInChildren<ItemsViewIntegration::HiddenJobItemBehaviour>(true);
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->IsHidden());

    auto shot = m_Renderer->ReadPixels();
    // The picture is written only when the variable is set; the checks do not depend on it.
    if (const char* out = std::getenv("LIFESIM_JOB_LAYER_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // The first job cell draws over the layer's panel.
    const float cellTop =
        ItemsLayerTemplates::HeaderHeight + lazy.GetItems()[1].TopBound - lazy.GetScrollOffset();
    // The reference colour comes from a point 4 units in from the bottom left corner. Here y is
    // counted from the top, unlike in the layout code.
    const engine::Rgba panel = PixelAt(*shot, 4.0f, 844.0f - 4.0f);
    bool drawn = false;
    for (float x = 20.0f; x < 370.0f && !drawn; x += 10.0f) {
        drawn = !NearColour(PixelAt(*shot, x, cellTop + 20.0f), panel, 10);
    }
    EXPECT_TRUE(drawn);
}

}  // namespace
}  // namespace GameView
