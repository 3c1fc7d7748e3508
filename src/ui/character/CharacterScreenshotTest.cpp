/*
 * Renders the main screen's character offscreen and checks single pixels of the result. The test
 * binds real installers and hand-made state, creates the character from its template, ticks the
 * engine and reads the frame, first happy in a special outfit and then sad in plain clothes. No
 * ICharacterViewInfo is bound, so it is the static character that gets drawn. The sampled points
 * follow from the template's layout and have to move with it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/CharacterState.h"
#include "core/items/Inventory.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Container.h"
#include "engine/resources/Resources.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "render/Renderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "ui/character/CharacterBehaviourInstaller.h"
#include "ui/character/CharacterCreatingBehaviourInstaller.h"
#include "ui/character/CharacterTemplates.h"
#include "ui/character/portrait/PortraitProviderInstaller.h"

namespace CharacterView {
namespace {

using engine::Rgba;
using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// A garment with a free name; category and level are fixed to those of a piece of clothing.
class Outfit final : public GameCore::IInventoryItem {
public:
    explicit Outfit(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }
    std::uint32_t Level() const override { return 8; }

private:
    std::string m_Name;
    std::string m_Category = "Clothes";
};

class CharacterScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(CharacterScreenshotTest, TheCharacterStandsOnItsBackgroundWithAFaceThatFollowsTheMood) {
    // The engine is shared with the container without owning it.
    std::shared_ptr<engine::Engine> engine(&m_Engine, [](engine::Engine*) {});
    // The container is a local while the engine belongs to the fixture, so the engine outlives
    // everything bound here.
    di::Container container;
    auto state = std::make_shared<GameView::CharacterState>(GameView::CharacterState{"Ann", "Woman"});
    auto lifeTime = std::make_shared<GameCore::LifeTime>();
    // 35 years falls in the Mature band (31 to 50).
    lifeTime->Set(35, 500);
    auto welfare = std::make_shared<GameCore::WelfareGroup>();
    // 90 is above the Happy limit of 80; the 10 set later is below the Sad limit of 50.
    welfare->Happiness()->Set(90);
    auto inventory = std::make_shared<GameCore::Inventory>();
    inventory->AddItem(std::make_shared<Outfit>("Clothes8"));
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    container.Bind<engine::Engine>().FromInstance(engine);
    // The deleter does nothing because the container would otherwise try to delete itself, a local
    // variable, through its own binding.
    container.Bind<di::Container>().FromInstance(std::shared_ptr<di::Container>(&container, [](auto*) {}));
    container.Bind<engine::Resources>().FromInstance(
        std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
    container.Bind<ProjectUtils::IGameObjectFactory>().To<ProjectUtils::GameObjectFactory>().AsSingle();
    container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(dispatcher);
    container.Bind<GameView::CharacterState>().FromInstance(state);
    container.Bind<GameCore::LifeTime>().FromInstance(lifeTime);
    container.Bind<GameCore::WelfareGroup>().FromInstance(welfare);
    container.Bind<GameCore::Inventory>().FromInstance(inventory);
    container.Install<CharacterBehaviourInstaller>();
    container.Install<CharacterCreatingBehaviourInstaller>();
    container.Install<CharacterViewIntegration::PortraitProviderInstaller>();
    // Templates are looked up by path, so they have to be registered before Create asks for one.
    CharacterTemplates::Register(m_Engine.GetTemplates());

    ASSERT_NE(
        container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(CharacterTemplates::CharacterPath),
        nullptr);
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    auto happy = m_Renderer->ReadPixels();
    // With the variable set, the frame is also written to that path for viewing; without it the
    // test leaves no file.
    if (const char* out = std::getenv("LIFESIM_CHARACTER_SCREENSHOT")) {
        engine::render::SavePng(*happy, out);
    }
    // The tuxedo's stage behind the character: its corner is the background's colour.
    const Rgba stage{0xFF, 0xE0, 0x8A, 0xFF};
    // The 240 by 300 character is centred at (195, 422), so it covers x 75 to 315 and y 272 to
    // 572. This point lies 7 and 8 pixels inside its corner, clear of head and body; x 60 in the
    // next check is 15 pixels outside.
    EXPECT_TRUE(NearColour(PixelAt(*happy, 82.0f, 280.0f), stage));
    EXPECT_FALSE(NearColour(PixelAt(*happy, 60.0f, 280.0f), stage)) << "the stage ends at the character";
    // A face over the stage and a body below it.
    const Rgba face = PixelAt(*happy, 195.0f, 342.0f);
    EXPECT_FALSE(NearColour(face, stage));
    EXPECT_FALSE(NearColour(PixelAt(*happy, 195.0f, 490.0f), stage));

    // Sad: a face of its own in the emoji's colours (a tint would read as another skin tone);
    // plain clothes: no stage.
    welfare->Happiness()->Set(10);
    inventory->RemoveItem("Clothes8");
    // Changing the models alone does not redraw the character; the posted update makes the
    // portrait provider look at them again.
    dispatcher->Post();
    m_Engine.Tick(0.1f);
    auto sad = m_Renderer->ReadPixels();
    if (const char* out = std::getenv("LIFESIM_CHARACTER_SAD_SCREENSHOT")) {
        engine::render::SavePng(*sad, out);
    }
    EXPECT_TRUE(NearColour(PixelAt(*sad, 195.0f, 342.0f), face, 10)) << "the same skin, untinted";
    int changed = 0;
    // The head's square: 130 pixels wide around x 195, and 130 high around y 342, which is 80
    // above the character's centre. Of these 16900 points more than 300 must differ clearly, so
    // slight differences at the edges do not pass for a new face.
    for (float x = 130.0f; x < 260.0f; x += 1.0f) {
        for (float y = 277.0f; y < 407.0f; y += 1.0f) {
            changed += NearColour(PixelAt(*sad, x, y), PixelAt(*happy, x, y), 30) ? 0 : 1;
        }
    }
    EXPECT_GT(changed, 300) << "another face";
    EXPECT_FALSE(NearColour(PixelAt(*sad, 82.0f, 280.0f), stage));
}

}  // namespace
}  // namespace CharacterView
