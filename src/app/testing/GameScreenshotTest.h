#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "flow/testing/FirstIntros.h"
#include "flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "render/Renderer.h"
#include "render/WidgetRenderer.h"
#include "render/testing/OffscreenWidgetTest.h"

namespace app::testing {

// The whole game drawn offscreen, a new life started and its main screen settled.
class GameScreenshotTest : public engine::render::testing::OffscreenWidgetTest {
protected:
    void SetUp() override {
        OffscreenWidgetTest::SetUp();
        StartDrawnGame();
        ASSERT_TRUE(m_Game->StartNewLife("Kim"));
        // The screens are drawn as a player who has met the later lessons sees them.
        ProjectUtils::Testing::PassLaterLessons(m_Game->Game->GetContexts().Project());
        OnNewLife();
        m_Game->Tick(30);
    }
    // The game over a fresh folder, drawn offscreen and started.
    void StartDrawnGame() {
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(m_Folder.Path());
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        BeforeStart();
        m_Game->Game->Start();
    }
    // Before the game starts: what the platform would bind or set.
    virtual void BeforeStart() {}
    // Once the life has begun, before the main screen settles.
    virtual void OnNewLife() {}
    void TearDown() override {
        m_Game->Engine().SetRenderer({});
        m_Game.reset();
        OffscreenWidgetTest::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return m_Game->Game->GetContexts().Project().Resolve<T>();
    }
    // What the window shows now, also written to the file the variable names when it is set.
    engine::render::SurfacePtr Shot(const char* variable) {
        auto shot = m_Renderer->ReadPixels();
        if (const char* out = std::getenv(variable)) {
            engine::render::SavePng(*shot, out);
        }
        return shot;
    }

    // The object's rectangle on the screen, top-left origin: left, top, width, height.
    static engine::Rect ScreenRect(const engine::GameObject& object) {
        const auto corners = object.GetRectTransform().GetWorldCorners();
        return {corners[0].X, ScreenHeight - corners[2].Y, corners[2].X - corners[0].X,
                corners[2].Y - corners[0].Y};
    }
    engine::Rect ScreenRect(const std::string& path) { return ScreenRect(*m_Game->Find(path)); }
    // Pixels inside the rectangle, less its outer pixel, that differ from the colour.
    static int Differing(const SDL_Surface& shot, const engine::Rect& at, engine::Rgba colour) {
        int count = 0;
        for (float x = at.X + 1.0f; x < at.X + at.Width - 1.0f; x += 1.0f) {
            for (float y = at.Y + 1.0f; y < at.Y + at.Height - 1.0f; y += 1.0f) {
                count += engine::render::testing::NearColour(engine::render::testing::PixelAt(shot, x, y),
                                                             colour, 12)
                             ? 0
                             : 1;
            }
        }
        return count;
    }

    static constexpr float ScreenHeight = 844.0f;
    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

}  // namespace app::testing
