/*
 * Draws the last-chance dialogs and the game-over scene offscreen and checks where their text
 * lands. World assembles a container with the dialog services and templates, and the fixture hooks
 * the offscreen renderer into that world's engine, so ticking it produces frames. The tests then
 * read the pixels back and search a widget's rectangle for a text colour, comparing the columns
 * found with the widget's own geometry. Frames must be ticked after a change and before the pixels
 * are read, or the shot shows the earlier state.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/widgets/Text.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "frame/objects/IInjectable.h"
#include "frame/objects/Injectable.h"
#include "frame/objects/TemplateSource.h"
#include "frame/objects/TemplateSourcesInstaller.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterInstaller.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/dialogs/testing/DialogWorld.h"
#include "shell/testing/Texts.h"
#include "ui/gameover/lastchance/GameOverDialogTemplates.h"
#include "ui/gameover/scene/GameOverSceneBuilder.h"

namespace GameView {
namespace {

using engine::render::testing::NearColour;
using engine::render::testing::PixelAt;

// The columns of a rectangle of the shot that hold pixels of the colour: the left and right ends.
struct Ink {
    // -1 in both means that no pixel matched. Centre would then return -1 as if it were a column,
    // so callers assert on Left first.
    int Left = -1;
    int Right = -1;
    float Centre() const { return (Left + Right) / 2.0f; }
};

// Inset a little, so a rounded face's corners do not count.
Ink InkIn(const SDL_Surface& shot, const engine::GameObject& object, engine::Rgba colour, int tolerance) {
    constexpr float Inset = 6.0f;
    // Corner 0 is the bottom left and corner 2 the top right. For a widget between world heights
    // 694 and 754 the rows are 844 - 754 + 6 = 96 up to, but not including, 844 - 694 - 6 = 144.
    // This takes one shot pixel per world unit and a shot 844 high.
    const auto corners = object.GetRectTransform().GetWorldCorners();
    // World y runs up from the screen's bottom; the shot's rows run down from its top.
    const int top = static_cast<int>(844.0f - corners[2].Y + Inset);
    const int bottom = static_cast<int>(844.0f - corners[0].Y - Inset);
    Ink ink;
    // One matching pixel settles a column, hence the break. Columns are visited from left to
    // right, so the first match fixes Left and the latest one moves Right. A widget 12 or less in
    // width or height leaves nothing to scan and gives -1.
    for (int x = static_cast<int>(corners[0].X + Inset); x < static_cast<int>(corners[2].X - Inset); ++x) {
        for (int y = top; y < bottom; ++y) {
            if (NearColour(PixelAt(shot, static_cast<float>(x), static_cast<float>(y)), colour, tolerance)) {
                ink.Left = ink.Left < 0 ? x : ink.Left;
                ink.Right = x;
                break;
            }
        }
    }
    return ink;
}

float CentreX(const engine::GameObject& object) {
    const auto corners = object.GetRectTransform().GetWorldCorners();
    return (corners[0].X + corners[2].X) / 2.0f;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap: one ending
// at x 250 and another starting there give false.
bool Overlap(const engine::GameObject& a, const engine::GameObject& b) {
    const auto ra = a.GetRectTransform().GetWorldCorners();
    const auto rb = b.GetRectTransform().GetWorldCorners();
    return ra[0].X < rb[2].X && rb[0].X < ra[2].X && ra[0].Y < rb[2].Y && rb[0].Y < ra[2].Y;
}

constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

// The last-chance panels on the main dialog layer and the game-over scene, drawn in English.
class GameOverScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    struct World : Testing::DialogWorld, Testing::Texts {
        World() {
            LoadGameTexts();
            Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
            Container.Install<DialogPresenterInstaller>();
            Container.Bind<DialogManager::IDialogFactory>()
                .FromMethod([this](di::Container& context) -> std::shared_ptr<DialogManager::IDialogFactory> {
                    auto factory =
                        std::make_shared<DialogFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>());
                    // The table maps a dialog's name to its template, so that
                    // Open("GameOverConfirmation") leads to
                    // "Prefabs/GameOverConfirmationDialogPanel".
                    factory->SetResourcesPath(State, GameOverDialogTemplates::Dialogs);
                    return factory;
                })
                .AsSingle();
            Container.Bind<DialogManager>().AsSingle();
            ProjectUtils::BindTemplates<GameOverDialogTemplates>(Container);
            Container.Instantiate<ProjectUtils::TemplateSourcesInstaller>();
            Stretch(*Screen);
            CreateLayer(Container.Resolve<DefaultDialogPresenter>());
        }
    };

    void SetUp() override {
        // The base class goes first, since the callback below draws with the renderer members it
        // provides.
        OffscreenWidgetTest::SetUp();
        m_World = std::make_unique<World>();
        // The callback captures the fixture and looks up m_World at each frame, so it must not
        // outlive either.
        m_World->Engine->SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_World->Engine->GetScenes());
        });
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the drawing callback is dropped before the
        // world it reads goes, and the world before the renderer.
        m_World->Engine->SetRenderer({});
        m_World.reset();
        OffscreenWidgetTest::TearDown();
    }

    engine::GameObject* Open(const char* name) {
        engine::GameObject* panel = m_World->Container.Resolve<DialogManager>()->Open(name);
        // Long enough for a covered panel to go and this one to come.
        m_World->TickSeconds(0.6f);
        return panel;
    }
    // The variable holds a path prefix, not a folder: with "out/run" the scene is saved as
    // "out/run-Scene.png". When it is unset nothing is written, and the checks are the same either
    // way.
    void Keep(const std::string& name) {
        if (const char* out = std::getenv("LIFESIM_GAME_OVER_SCREENSHOT")) {
            engine::render::SavePng(*m_Renderer->ReadPixels(), std::string(out) + "-" + name + ".png");
        }
    }
    // The caption's letters sit in the middle of its button.
    void ExpectCaptionCentred(const SDL_Surface& shot, const engine::GameObject& button) {
        // Adds the button's name to failure messages, as several buttons go through this helper.
        SCOPED_TRACE(button.GetName());
        const Ink ink = InkIn(shot, button, White, 12);
        // A failed assertion leaves this helper but not the test that called it, so later checks
        // still run.
        ASSERT_GE(ink.Left, 0) << "the caption is drawn";
        EXPECT_NEAR(ink.Centre(), CentreX(button), 6.0f) << "not against the button's left edge";
    }

    std::unique_ptr<World> m_World;
};

TEST_F(GameOverScreenshotTest, TheLastChancePanelsCentreTheirTitlesAndCaptions) {
    engine::GameObject* panel = Open("GameOver");
    ASSERT_NE(panel, nullptr);
    Keep("LastChance");
    auto shot = m_Renderer->ReadPixels();
    engine::GameObject* title = panel->Find("Title");
    // Checked apart from the pixels, so a wrong alignment setting is told from a misplaced title.
    ASSERT_EQ(title->GetComponent<engine::widgets::Text>()->GetHorizontalAlignment(),
              engine::widgets::HorizontalAlignment::Center);
    const Ink titleInk = InkIn(*shot, *title, PanelParts::Ink, 40);
    ASSERT_GE(titleInk.Left, 0);
    // Measured against the panel and not the title's own rectangle, so a title box that is itself
    // off centre fails too.
    EXPECT_NEAR(titleInk.Centre(), CentreX(*panel), 4.0f) << "the title is centred like every dialog's";
    ExpectCaptionCentred(*shot, *panel->Find("ChoicePanel/GiveUpButton"));

    engine::GameObject* confirmation = Open("GameOverConfirmation");
    ASSERT_NE(confirmation, nullptr);
    Keep("Confirmation");
    // The earlier shot still holds the last-chance panel, so the pixels are read again.
    shot = m_Renderer->ReadPixels();
    ExpectCaptionCentred(*shot, *confirmation->Find("YesButton"));
    ExpectCaptionCentred(*shot, *confirmation->Find("NoButton"));
}

TEST_F(GameOverScreenshotTest, TheGameOverSceneCentresItsTitleAndKeepsTheWarningsOffTheValues) {
    m_World->Engine->GetScenes().Register("GameOverScene",
                                          [](engine::Scene& scene) { GameOverSceneBuilder().Build(scene); });
    m_World->Engine->GetScenes().Load("GameOverScene");
    engine::Scene& scene = m_World->Engine->GetScenes().GetActiveScene();
    // Hands the container to the scene's injectable components by hand. It comes before the first
    // tick because labels and the rocket's progress read their injected services in Start.
    for (engine::GameObject* root : scene.GetRootObjects()) {
        for (engine::Component* component : root->GetComponentsInChildren<engine::Component>(true)) {
            if (auto* injectable = dynamic_cast<ProjectUtils::IInjectable*>(component)) {
                injectable->InjectFrom(m_World->Container);
            }
        }
    }
    m_World->Tick(2);
    // The text goes straight to the label and not through Set, which pairs the warning with red
    // text that the search for white below would miss.
    for (const char* bar : {"Canvas/HealthBar", "Canvas/HappinessBar", "Canvas/AgeBar"}) {
        // The widest value a bar shows, with its warning on.
        scene.Find(std::string(bar) + "/Value")->GetComponent<engine::widgets::Text>()->SetText("100/100");
        scene.Find(std::string(bar) + "/Warning")->SetActive(true);
    }
    // Draws the changed labels and warnings before the pixels are read.
    m_World->Tick(2);
    Keep("Scene");
    auto shot = m_Renderer->ReadPixels();

    const Ink titleInk = InkIn(*shot, *scene.Find("Canvas/Title"), White, 12);
    ASSERT_GE(titleInk.Left, 0);
    // 195 is the middle of the title's 390 width, which starts at the left edge.
    EXPECT_NEAR(titleInk.Centre(), 195.0f, 4.0f) << "\"Game over\" in the middle of the screen";

    for (const char* bar : {"Canvas/HealthBar", "Canvas/HappinessBar", "Canvas/AgeBar"}) {
        SCOPED_TRACE(bar);
        engine::GameObject* value = scene.Find(std::string(bar) + "/Value");
        engine::GameObject* warning = scene.Find(std::string(bar) + "/Warning");
        EXPECT_FALSE(Overlap(*value, *warning));
        EXPECT_FALSE(Overlap(*value, *scene.Find(std::string(bar) + "/Track")));
        // Size 22 matches the one AddBar gives the value label. The label wraps, so a wider text
        // would break onto a second line.
        const float width = m_Renderer->MeasureText("100/100", 22).X;
        EXPECT_LE(width, value->GetRectTransform().GetRect().Width) << "the value fits its place";
        const Ink ink = InkIn(*shot, *value, White, 12);
        ASSERT_GE(ink.Left, 0);
        // Compares the drawn digits themselves with the warning's left edge, in addition to the
        // rectangles above.
        EXPECT_LT(ink.Right, warning->GetRectTransform().GetWorldCorners()[0].X);
    }
    ExpectCaptionCentred(*shot, *scene.Find("Canvas/NewLifeButton"));
}

}  // namespace
}  // namespace GameView
