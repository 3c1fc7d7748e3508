/*
 * Runs the inventory pictures through the real installer, container and object factory, with an
 * in-memory inventory and a fake art bundle. A test changes the inventory, posts the update
 * dispatcher, then reads the plates and images of the created object. The post matters: the checks
 * are made after it, not straight after the inventory changes. Built-in sprite paths are checked
 * against the data directory given at build time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Image.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "frame/objects/ITemplateSource.h"
#include "ui/character/IRemoteResources.h"
#include "ui/inventory/InventoryImageBehaviourInstaller.h"
#include "ui/inventory/InventoryImageTemplates.h"

namespace InventoryView {
namespace {

// The level is the same for each held item, so the tests don't rely on one item outranking
// another.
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

// A downloaded art bundle with pictures of the given name only.
class FakeBundle final : public CharacterView::IRemoteResources {
public:
    // The one asset name the bundle knows. While it is empty the bundle reports itself unavailable
    // and finds no sprite for a real item name.
    std::string Picture;
    bool IsAvailable() const override { return !Picture.empty(); }
    std::string LoadTemplate(std::string_view) const override { return {}; }
    std::optional<std::string> LoadSprite(std::string_view assetName) const override {
        if (assetName != Picture) {
            return std::nullopt;
        }
        // The prefix differs from the built-in "Images/" so that a test can tell which source
        // supplied the sprite.
        return "Bundle/" + std::string(assetName);
    }
};

// The inventory pictures as the game installs them, over the built-in art table.
class InventoryImageTest : public ::testing::Test {
protected:
    InventoryImageTest() {
        m_Engine->GetScenes().Register("Main", [](engine::Scene&) {});
        m_Engine->GetScenes().Load("Main");
        m_Container.Bind<engine::Engine>().FromInstance(m_Engine);
        m_Container.Bind<engine::Resources>().FromInstance(
            std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
        m_Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        m_Container.Bind<GameCore::Inventory>().FromInstance(m_Inventory);
        // One dispatcher instance is bound under both its class and its interface, so a post from
        // a test reaches users of either binding.
        m_Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(m_Dispatcher);
        m_Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(m_Dispatcher);
        m_Container.Bind<CharacterView::IRemoteResources>().FromInstance(m_Bundle);
        m_Container.Install<InventoryImageBehaviourInstaller>();
        // The installer only binds the template sources. They have to be registered with the
        // engine's templates before the factory is asked for the path below.
        for (const auto& source : m_Container.ResolveAll<ProjectUtils::ITemplateSource>()) {
            source->Register(m_Engine->GetTemplates());
        }
        m_Root =
            m_Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(InventoryImageTemplates::Path);
        m_Engine->Tick(0.1f);
    }
    // The body of a destructor runs before the members are destroyed, so the engine, container and
    // inventory still exist while the object is torn down.
    ~InventoryImageTest() override { m_Root->DestroyImmediate(); }

    // Find's result is dereferenced unchecked, so the category must be the name of a plate built
    // by the template.
    engine::GameObject& Plate(const char* category) { return *m_Root->Find(category); }
    engine::widgets::Image& Image(const char* category) {
        return *Plate(category).Find("Image")->GetComponent<engine::widgets::Image>();
    }
    // Adds the item and posts in one step, so the views can be checked as soon as this returns.
    // Removals have no such helper and need their own post.
    void Hold(const char* name, const char* category) {
        m_Inventory->AddItem(std::make_shared<HeldItem>(name, category));
        m_Dispatcher->Post();
    }

    // Members are destroyed in reverse order of declaration, so the container goes before this
    // engine pointer.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    di::Container m_Container;
    std::shared_ptr<GameCore::Inventory> m_Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<FakeBundle> m_Bundle = std::make_shared<FakeBundle>();
    // Not owned through this pointer; the destructor destroys the object explicitly.
    engine::GameObject* m_Root = nullptr;
};

TEST_F(InventoryImageTest, APictureShowsOnlyWhileAnItemOfItsCategoryIsHeld) {
    // With nothing held, both plates keep the inactive state the template gave them, even after
    // the fixture's tick.
    EXPECT_FALSE(Plate("Accommodation").IsActiveSelf());
    EXPECT_FALSE(Plate("Transport").IsActiveSelf());

    Hold("Accommodation3", "Accommodation");
    EXPECT_TRUE(Plate("Accommodation").IsActiveSelf());
    EXPECT_TRUE(Image("Accommodation").IsEnabled());
    // The path is "Images", the category and the item name joined by slashes, and it is returned
    // because the sprite table lists it.
    EXPECT_EQ(Image("Accommodation").GetSprite(), "Images/Accommodation/Accommodation3");
    EXPECT_FALSE(Plate("Transport").IsActiveSelf());

    m_Inventory->RemoveItem("Accommodation3");
    m_Dispatcher->Post();
    // Losing the last item of the category has to reach the listener as an empty name, which both
    // hides the plate and disables the image.
    EXPECT_FALSE(Plate("Accommodation").IsActiveSelf());
    EXPECT_FALSE(Image("Accommodation").IsEnabled());
}

// An item without a built-in picture takes the downloaded art's under its bare name; without
// either the image is disabled, not left with the picture before.
TEST_F(InventoryImageTest, AMissingBuiltInPictureComesFromTheDownloadedArtOrNotAtAll) {
    Hold("Transport2", "Transport");
    ASSERT_EQ(Image("Transport").GetSprite(), "Images/Transport/Transport2");

    // The bundle's picture is set before the item is held, because the lookup happens during the
    // post inside Hold.
    m_Bundle->Picture = "Hoverboard";
    Hold("Hoverboard", "Transport");
    // Both transports are held for a moment at equal level. Removing the first leaves the
    // hoverboard as the only candidate, so the checks don't depend on how ties are settled.
    m_Inventory->RemoveItem("Transport2");
    m_Dispatcher->Post();
    EXPECT_TRUE(Image("Transport").IsEnabled());
    EXPECT_EQ(Image("Transport").GetSprite(), "Bundle/Hoverboard");

    // The bundle still knows only "Hoverboard", so this item has a picture in neither source.
    Hold("Jetpack", "Transport");
    m_Inventory->RemoveItem("Hoverboard");
    m_Dispatcher->Post();
    // The plate follows the item name and the image follows the sprite, so a held item without a
    // picture gives an active plate with a disabled image.
    EXPECT_TRUE(Plate("Transport").IsActiveSelf()) << "an item is held";
    EXPECT_FALSE(Image("Transport").IsEnabled());
    EXPECT_EQ(Image("Transport").GetSprite(), "");
}

}  // namespace
}  // namespace InventoryView
