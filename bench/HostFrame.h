// The game's own window host around a headless game: SDL's offscreen driver with the software
// renderer, the game's sprites and fonts, the widget renderer as the drawer and the pointer events
// through it, as the program wires them. Each frame is the host's whole frame (events, the engine's
// tick, drawing, present) on a clock that moves a sixtieth of a second a frame, so a game day
// passes every sixty frames at normal speed, and no wait for the deadline.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>

#include "LateGameSave.h"
#include "app/Host.h"
#include "app/RendererLanguageHandler.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/EventSystem.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/Clocks.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "platform/testing/TempFolder.h"
#include "render/WidgetRenderer.h"
#include "util/localization/ILanguageHandler.h"

namespace bench {

class FrameClock final : public platform::IRealClock {
public:
    double Now() const override { return m_Now; }
    void Advance(double seconds) { m_Now += seconds; }

private:
    double m_Now = 1000.0;
};

class HostFrame {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // Before the game starts: it binds what the program binds in the root.
    explicit HostFrame(ProjectUtils::Testing::HeadlessGame& game) : m_Game(game) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        app::HostOptions options;
        options.Title = "bench";
        options.FitToDisplay = false;
        m_Host = std::make_unique<app::Host>(game.Engine(), options, nullptr, m_Clock, [](double) {});
        m_Host->Open();
        m_Sprites->Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR)));
        di::Container& root = game.Game->GetContexts().Root();
        root.Bind<engine::Sprites>().FromInstance(m_Sprites);
        m_Widgets = std::make_unique<engine::render::WidgetRenderer>(m_Host->GetRenderer(), *m_Sprites);
        // Layout measures text with the renderer's fonts, as in the game's window.
        game.Events = std::make_unique<engine::widgets::EventSystem>(game.Engine(), m_Widgets.get());
        m_Host->SetDrawer(
            [this](engine::render::Renderer&) { m_Widgets->Draw(m_Game.Engine().GetScenes()); });
        root.Bind<LocalizationUtils::ILanguageHandler>().FromInstance(
            std::make_shared<app::RendererLanguageHandler>(m_Host->GetRenderer()));
    }
    ~HostFrame() {
        m_Host->SetDrawer({});
        m_Game.Events.reset();
        m_Widgets.reset();
        m_Host.reset();
    }
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

    // One frame of the host; false once its loop has ended.
    bool Run() {
        m_Clock->Advance(FrameSeconds);
        return m_Host->RunFrame();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Run();
        }
    }
    // Frames until the scene is active; false when it did not come within the limit.
    bool RunUntilScene(std::string_view name, int maxFrames) {
        for (int i = 0; i < maxFrames && m_Game.SceneName() != name; ++i) {
            Run();
        }
        return m_Game.SceneName() == name;
    }

    app::Host& Host() { return *m_Host; }

private:
    ProjectUtils::Testing::HeadlessGame& m_Game;
    std::shared_ptr<FrameClock> m_Clock = std::make_shared<FrameClock>();
    std::shared_ptr<engine::Sprites> m_Sprites = std::make_shared<engine::Sprites>();
    std::unique_ptr<app::Host> m_Host;
    std::unique_ptr<engine::render::WidgetRenderer> m_Widgets;
};

enum class BenchSave { NewLife, Late, LateEconomy };

// The whole game in the host's window on a copy of a bench save, in its game scene with the
// dialogs that opened answered; a new life has played its first month. The stand-in's ads load
// in a tenth of a second and show for longer than any bench runs.
class FramedGame {
public:
    explicit FramedGame(BenchSave save) : m_Save(save) {
        engine::Log::SetConsoleEnabled(false);
        if (save == BenchSave::Late) {
            WriteLateGameSave(m_Folder.Path());
        } else if (save == BenchSave::LateEconomy) {
            WriteLateEconomySave(m_Folder.Path());
        }
        using platform::Settings;
        using platform::StandInAdsSettings;
        Game = std::make_unique<ProjectUtils::Testing::HeadlessGame>(
            m_Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {Settings::EnvironmentVariableFor(StandInAdsSettings::LoadTimeSetting), "100"},
                {Settings::EnvironmentVariableFor(StandInAdsSettings::ShowTimeSetting), "100000000"}});
        if (save == BenchSave::LateEconomy) {
            Game->Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(
                KeptServerClock(m_Folder.Path()));
        }
        Host = std::make_unique<HostFrame>(*Game);
    }
    ~FramedGame() {
        Host.reset();
        Game.reset();
    }
    FramedGame(const FramedGame&) = delete;
    FramedGame& operator=(const FramedGame&) = delete;

    // Empty when the game scene is there; else what went wrong.
    std::string Open() {
        Game->Game->Start();
        if (m_Save == BenchSave::NewLife) {
            if (!Game->StartNewLife("Bench")) {
                return "the new life did not start";
            }
        } else if (!Host->RunUntilScene("Core", 1000)) {
            return "the game scene did not open";
        }
        Host->Run(60);
        ProjectUtils::Testing::PlayerDriver player(*Game);
        player.AnswerDialogs(&CloseAnswer);
        if (m_Save == BenchSave::NewLife) {
            Host->Run(30 * 60);
            player.AnswerDialogs(&CloseAnswer);
        }
        return {};
    }

    di::Container& Project() { return Game->Game->GetContexts().Project(); }

    std::unique_ptr<ProjectUtils::Testing::HeadlessGame> Game;
    std::unique_ptr<HostFrame> Host;

private:
    BenchSave m_Save;
    platform::testing::TempFolder m_Folder;
};

}  // namespace bench
