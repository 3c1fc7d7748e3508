#pragma once

#include <gtest/gtest.h>

#include <memory>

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
        m_Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(m_Folder.Path());
        m_Game->Engine().SetRenderer([this] {
            m_Renderer->BeginFrame();
            m_Widgets->Draw(m_Game->Engine().GetScenes());
        });
        m_Game->Game->Start();
        ASSERT_TRUE(m_Game->StartNewLife("Kim"));
        m_Game->Tick(30);
    }
    void TearDown() override {
        m_Game->Engine().SetRenderer({});
        m_Game.reset();
        OffscreenWidgetTest::TearDown();
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return m_Game->Game->GetContexts().Project().Resolve<T>();
    }

    platform::testing::TempFolder m_Folder;
    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> m_Game;
};

}  // namespace app::testing
