/*
 * Builds the whole game scene over a small set of model objects and checks what the main view
 * shows of them. MainScreenWorld fills and binds the models; a test then builds the scene, lets a
 * few frames pass, finds objects by their path and reads their texts, sprites or corners. The
 * tests share the model objects with the views, so a test can change a model, post the dispatcher
 * and read the same widgets again. The last test draws the scene offscreen and samples its pixels,
 * so it also covers what the object tree alone can't tell.
 */
#include "ui/character/MainScreenViewsClient.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/CharacterState.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarReporter.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/text/FallbackTextMeasurer.h"
#include "platform/audio/testing/FakeAudioOutput.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/scene/GameScene.h"
#include "ui/character/CharacterBehaviour.h"
#include "ui/character/CharacterBehaviourInstaller.h"
#include "ui/character/CharacterCreatingBehaviourInstaller.h"
#include "ui/character/portrait/PortraitProviderInstaller.h"
#include "ui/character/profile/CharacterInfoInstaller.h"
#include "ui/main/testing/MainSceneWorld.h"
#include "ui/settings/SettingsDialogTemplates.h"
#include "util/audio/MusicController.h"
#include "util/audio/SoundController.h"
#include "util/audio/SoundState.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// Paths in the tests are relative to this one, apart from the canvas that the settings dialog is
// put on.
constexpr std::string_view ContentPath = "Canvas/MainView/Content";

// The game scene with the character's services over a small core.
struct MainScreenWorld : Testing::MainSceneWorld {
    // The members below are already created when this body runs, so the container gets the very
    // objects a test later changes. The values here are what the tests' expected texts and sprites
    // start from.
    MainScreenWorld() {
        State->Name = "Sam";
        State->Model = "Man";
        // The second number counts months: the views show it divided by twelve and rounded up, so
        // 121 reads as 11 years, 100 as 9 and 12 as 1.
        LifeTime->Set(20, 121);
        LoadGameTexts();
        UseGameFormatters();
        // The tests expect the happy head sprites with this value, at both ages they try.
        Welfare->Happiness()->Set(85);
        Container.Bind<engine::Resources>().FromInstance(
            std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR)));
        Container.Bind<CharacterState>().FromInstance(State);
        Container.Bind<GameCore::LifeTime>().FromInstance(LifeTime);
        Container.Bind<GameCore::WelfareGroup>().FromInstance(Welfare);
        // No member keeps the inventory, as no test here changes it; the character starts with
        // nothing held.
        Container.Bind<GameCore::Inventory>().FromInstance(std::make_shared<GameCore::Inventory>());
        Container.Bind<GameCore::CalendarReporter>().FromInstance(Reporter);
        // Also installs the hints, which MainSceneWorld adds to the base scene's installers.
        InstallScene();
        Container.Install<CharacterView::CharacterBehaviourInstaller>();
        Container.Install<CharacterView::CharacterCreatingBehaviourInstaller>();
        Container.Install<CharacterViewIntegration::PortraitProviderInstaller>();
        Container.Install<CharacterInfoInstaller>();
    }

    std::string Text(std::string_view path) {
        engine::GameObject* object = Find(std::string(ContentPath) + "/" + std::string(path));
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }

    // Held as shared pointers so that the test and the container own the same instance.
    std::shared_ptr<CharacterState> State = std::make_shared<CharacterState>();
    std::shared_ptr<GameCore::LifeTime> LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    std::shared_ptr<GameCore::CalendarReporter> Reporter = std::make_shared<GameCore::CalendarReporter>();
};

TEST(MainScreenViewsTest, TheMainViewCarriesTheCharacterAndTheCalendar) {
    MainScreenWorld world;
    world.Build();
    world.Tick(2);
    // The last part of the path is the model's name set in the world's constructor.
    engine::GameObject* man = world.Find(std::string(ContentPath) + "/Character/Static/Man");
    ASSERT_NE(man, nullptr);
    auto* character = man->GetComponent<CharacterView::CharacterBehaviour>();
    // The sprite follows both age and mood: young at 20 here, mature at 31 further down, happy
    // both times.
    EXPECT_EQ(character->m_Head->GetSprite(), "Images/Man/Head/YoungHappy");
    engine::GameObject* years = world.Find(std::string(ContentPath) + "/Calendar/Sheet/Text");
    ASSERT_NE(years, nullptr);
    EXPECT_EQ(years->GetComponent<engine::widgets::Text>()->GetText(), "11");

    // Changing the model comes first; the new day and the post after it are what bring the change
    // to the widgets, and no frame is ticked before they are read again.
    world.LifeTime->Set(31, 100);
    GameCore::Calendar firstDay;  // on the first day of its first year
    world.Reporter->NextDay(firstDay);
    world.Dispatcher->Post();
    // 100 / 12 is 8.33, rounded up to 9.
    EXPECT_EQ(years->GetComponent<engine::widgets::Text>()->GetText(), "9");
    EXPECT_EQ(character->m_Head->GetSprite(), "Images/Man/Head/MatureHappy");
}

// The calendar's number is told in words beside it, under the character's name and age.
TEST(MainScreenViewsTest, TheCharacterInfoNamesTheCharacterAndTheYearsTheCalendarCounts) {
    MainScreenWorld world;
    world.Build();
    world.Tick(2);
    EXPECT_EQ(world.Text("CharacterInfo/Name"), "Sam, 20 years");
    EXPECT_EQ(world.Text("CharacterInfo/YearsLeft"), "11 years left");
    EXPECT_EQ(world.Text("Calendar/Sheet/Text"), "11");

    // Exactly twelve months make one year, which also checks the singular "year" beside the plural
    // in the age.
    world.LifeTime->Set(21, 12);
    world.Dispatcher->Post();
    EXPECT_EQ(world.Text("CharacterInfo/Name"), "Sam, 21 years");
    EXPECT_EQ(world.Text("CharacterInfo/YearsLeft"), "1 year left");
}

// The longest name the new-game screen takes wraps inside the info, the years below it.
TEST(MainScreenViewsTest, ALongNameWrapsAboveTheYearsLeft) {
    // The name is replaced before the scene is built, so the label has it from the start.
    MainScreenWorld world;
    world.State->Name = "Maximilian Alexander";
    world.Build();
    world.Tick(2);
    // Of the four corners, 0 is the bottom left and 2 the top right, with Y growing upwards; the
    // comparisons below depend on that.
    auto corners = [&](const char* path) {
        return world.Find(std::string(ContentPath) + "/" + path)->GetRectTransform().GetWorldCorners();
    };
    const auto info = corners("CharacterInfo");
    const auto name = corners("CharacterInfo/Name");
    const auto years = corners("CharacterInfo/YearsLeft");
    auto* label =
        world.Find(std::string(ContentPath) + "/CharacterInfo/Name")->GetComponent<engine::widgets::Text>();
    engine::widgets::FallbackTextMeasurer measurer;
    // The layout is asked for at the label's own width, so the second line comes from wrapping at
    // the edge the player sees.
    EXPECT_EQ(label->GetLayout(measurer, name[2].X - name[0].X).Lines.size(), 2u);
    // The top of the years must not rise above the bottom of the name.
    EXPECT_LE(years[2].Y, name[0].Y) << "the years under the name";
    EXPECT_GE(years[0].Y, info[0].Y) << "inside the info";
    EXPECT_LE(name[2].X, info[2].X);
}

TEST(MainScreenViewsTest, TheSettingsDialogSwitchesTheSound) {
    MainScreenWorld world;
    // The fake takes the place of the audio output that the sound services use, so the test needs
    // no sound device.
    auto output = std::make_shared<platform::testing::FakeAudioOutput>();
    world.Container.Bind<platform::IAudioOutput>().FromInstance(output);
    // A single instance, so the state read at the end is the one the switch has changed.
    world.Container.Bind<Quenby::Audio::SoundState>().AsSingle();
    world.Container.Bind<Quenby::Audio::SoundController>().AsSingle();
    world.Container.Bind<Quenby::Audio::MusicController>().AsSingle();
    world.Build();
    // The dialog is created straight from its template, without going through the button on the
    // main view.
    engine::GameObject* panel = world.Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(
        SettingsDialogTemplates::Path, world.Find("Canvas"));
    ASSERT_NE(panel, nullptr);
    world.Tick();
    // Stops the test here if the switch is missing, because the next line uses it.
    ASSERT_NE(panel->Find("SettingsSwitchers/Sound/Switch"), nullptr);
    auto corners = panel->Find("SettingsSwitchers/Sound/Switch")->GetRectTransform().GetWorldCorners();
    // The average of two opposite corners is the centre: edges at 100 and 140 give a tap at 120.
    world.TapAt((corners[0].X + corners[2].X) / 2.0f, (corners[0].Y + corners[2].Y) / 2.0f);
    EXPECT_FALSE(world.Container.Resolve<Quenby::Audio::SoundState>()->SoundEnabled);
}

// Adds nothing to the offscreen fixture, which supplies the renderer and the sprites; it gives the
// suite its own name.
class MainScreenScreenshotTest : public engine::render::testing::OffscreenWidgetTest {};

TEST_F(MainScreenScreenshotTest, TheCharacterStandsInTheMiddleOfTheMainScreen) {
    MainScreenWorld world;
    engine::render::WidgetRenderer widgets(*m_Renderer, m_Sprites);
    // The function holds references to this test's locals and is called by the engine as it draws,
    // so it has to be taken out before they go.
    world.Engine->SetRenderer([&] {
        m_Renderer->BeginFrame();
        widgets.Draw(world.Engine->GetScenes());
    });
    world.Build();
    world.Tick(3);
    auto shot = m_Renderer->ReadPixels();
    // The picture is saved only when the variable names a file; the checks below run either way.
    if (const char* out = std::getenv("LIFESIM_MAIN_SCREEN_SCREENSHOT")) {
        engine::render::SavePng(*shot, out);
    }
    // The content area runs from 90 to 734; the character is centred 40 below its middle.
    const float middle = 90.0f + (844.0f - 90.0f - 110.0f) / 2.0f + 40.0f;
    // The middle works out as 90 + 322 + 40 = 452, so the face is sampled at 372 and the clothes
    // at 512, both halfway across the 390 wide screen. Anything but the background colour counts
    // as drawn.
    EXPECT_FALSE(NearColour(PixelAt(*shot, 195.0f, middle - 80.0f), GameScene::BackgroundColour))
        << "the face";
    EXPECT_FALSE(NearColour(PixelAt(*shot, 195.0f, middle + 60.0f), GameScene::BackgroundColour))
        << "the clothes";
    EXPECT_TRUE(NearColour(PixelAt(*shot, 20.0f, middle), GameScene::BackgroundColour))
        << "beside the character";
    // The calendar's white sheet in the top-right corner of the content.
    EXPECT_TRUE(NearColour(PixelAt(*shot, 390.0f - 16.0f - 8.0f, 90.0f + 80.0f + 45.0f),
                           engine::Rgba{0xFF, 0xFF, 0xFF, 0xFF}));
    // The character's info beside the calendar, its lines drawn and inside their places.
    const auto info =
        world.Find(std::string(ContentPath) + "/CharacterInfo")->GetRectTransform().GetWorldCorners();
    const auto calendar =
        world.Find(std::string(ContentPath) + "/Calendar")->GetRectTransform().GetWorldCorners();
    EXPECT_LT(info[2].X, calendar[0].X);
    // This and the next check together say that the two vertical spans overlap, without asking for
    // equal heights or tops.
    EXPECT_LT(info[0].Y, calendar[2].Y);
    EXPECT_GT(info[2].Y, calendar[0].Y) << "level with the calendar";
    for (const char* line : {"CharacterInfo/Name", "CharacterInfo/YearsLeft"}) {
        SCOPED_TRACE(line);
        engine::GameObject* object = world.Find(std::string(ContentPath) + "/" + line);
        auto* text = object->GetComponent<engine::widgets::Text>();
        // Measured by the renderer that drew the text, at the label's own size, so a line too wide
        // for its place fails here.
        EXPECT_LE(m_Renderer->MeasureText(text->GetText(), text->GetFontSize()).X,
                  object->GetRectTransform().GetRect().Width);
        const auto corners = object->GetRectTransform().GetWorldCorners();
        int inked = 0;
        for (float x = corners[0].X; x < corners[2].X; x += 1.0f) {
            // Corners count Y up from the bottom and pixels count it down from the top of the 844
            // high screen, hence the flip: a corner at 700 is pixel row 144. The top corner
            // therefore gives the first row.
            for (float y = 844.0f - corners[2].Y; y < 844.0f - corners[0].Y; y += 1.0f) {
                inked += NearColour(PixelAt(*shot, x, y), engine::Rgba{0x2B, 0x3A, 0x55, 0xFF}, 40) ? 1 : 0;
            }
        }
        // Asks for more than a few matching pixels, so a stray one doesn't pass for a drawn line.
        EXPECT_GT(inked, 20);
    }
    // The widget renderer is destroyed before the world, being declared after it, so the engine
    // must let go of the drawing function first.
    world.Engine->SetRenderer({});
}

}  // namespace
}  // namespace GameView
