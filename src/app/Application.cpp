#include "app/Application.h"

#include <SDL.h>

#include <exception>
#include <future>
#include <memory>
#include <ostream>

#include "app/CommandLine.h"
#include "app/Host.h"
#include "app/RendererLanguageHandler.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/EventSystem.h"
#include "flow/GameApplication.h"
#include "flow/PlatformServices.h"
#include "platform/ApplicationInfo.h"
#include "platform/DataFolderLock.h"
#include "platform/audio/SdlAudioOutput.h"
#include "render/WidgetRenderer.h"
#include "ui/main/GameSceneBuilder.h"
#include "util/localization/ILanguageHandler.h"

namespace app {

namespace {

// Screenshots and machines without a display draw offscreen, unless the user chose a driver.
bool WantsOffscreen(const CommandLine& command, const platform::IEnvironment& environment) {
    if (environment.GetNonEmpty("SDL_VIDEODRIVER")) {
        return false;
    }
    if (command.ScreenshotPath) {
        return true;
    }
    return !environment.GetNonEmpty("DISPLAY") && !environment.GetNonEmpty("WAYLAND_DISPLAY");
}

// The device's services on the desktop. The environment outlives the game.
ProjectUtils::PlatformServices DesktopPlatform(const platform::IEnvironment& environment,
                                               std::shared_ptr<platform::DataFolder> dataFolder,
                                               std::shared_ptr<platform::SdlAudioOutput> audio) {
    std::shared_ptr<const platform::IEnvironment> shared(&environment, [](const platform::IEnvironment*) {});
    ProjectUtils::PlatformServices services;
    services.Resources =
        std::make_shared<engine::Resources>(platform::BuiltInDataFolder::Resolve(environment));
    services.DataFolder = std::move(dataFolder);
    services.Settings = std::make_shared<platform::Settings>(*services.DataFolder, shared);
    services.LocalClock = std::make_shared<platform::SystemLocalClock>();
    services.RealClock = std::make_shared<platform::SystemRealClock>();
    services.Languages = std::make_shared<platform::EnvironmentLanguagePreference>(shared);
    services.Audio = std::move(audio);
    services.UrlOpener = std::make_shared<platform::XdgUrlOpener>();
    services.Device =
        platform::ReadDeviceInfo(*services.DataFolder, environment, platform::SystemRandomSource());
    return services;
}

}  // namespace

int RunApplication(std::string_view program, const std::vector<std::string>& args,
                   const platform::IEnvironment& environment, std::ostream& out, std::ostream& err) {
    CommandLine command = CommandLine::Parse(args);
    if (command.Error) {
        err << program << ": " << *command.Error << "\n\n" << CommandLine::Usage(program);
        return 2;
    }
    if (command.Help) {
        out << CommandLine::Usage(program);
        return 0;
    }

    // Before anything reads or writes the data folder: two copies on one folder would write
    // over each other's life.
    auto dataFolder = std::make_shared<platform::DataFolder>(
        platform::DataFolder::Resolve(platform::ApplicationInfo::Current(), environment));
    const platform::DataFolderLock lock(dataFolder->Path());
    if (lock.GetStatus() == platform::DataFolderLock::Status::TakenByAnother) {
        err << program << ": the game is already running on this data folder (" << dataFolder->Path().string()
            << "); close it first, or set " << platform::DataFolder::HomeVariable << " to another folder\n";
        return 1;
    }

    bool offscreen = WantsOffscreen(command, environment);
    if (offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (!command.ScreenshotPath) {
            err << program << ": no display found; running without a window (stop with Ctrl+C)\n";
        }
    }

    int code = 1;
    try {
        // Opening the sound card (trying the sound servers and ALSA's configuration) waits for the
        // first frame of the first scene after start-up: nothing plays before it.
        auto audio = std::make_shared<platform::SdlAudioOutput>(std::string(),
                                                                platform::SdlAudioOutput::Opening::Later);
        ProjectUtils::GameApplication game(DesktopPlatform(environment, dataFolder, audio));
        engine::Engine& engine = game.GetEngine();
        HostOptions options;
        options.Title = platform::ApplicationInfo::Current().ProductName;
        options.ScreenshotPath = command.ScreenshotPath;
        options.ScreenshotFrames = command.ScreenshotFrames;
        // Start-up's steps each take a frame; none of them waits for the frame rate.
        options.UnpacedScene = std::string(ProjectUtils::GameApplication::StartupScene);
        if (command.QuitInGame) {
            options.QuitAtScene = std::string(GameView::GameSceneBuilder::Scene);
        }
        // The sprite table is read while the window and its fonts open.
        auto sprites = std::make_shared<engine::Sprites>();
        std::future<bool> spritesLoaded =
            std::async(std::launch::async,
                       [sprites, resources = game.GetContexts().Root().Resolve<engine::Resources>()] {
                           return sprites->Load(*resources);
                       });
        Host host(engine, options);
        host.Open();
        if (!spritesLoaded.get()) {
            engine::Log::Warning("The sprite table did not load; images draw as plain shapes");
        }
        // A downloaded art bundle adds its pictures to the table.
        game.GetContexts().Root().Bind<engine::Sprites>().FromInstance(sprites);
        engine::render::WidgetRenderer widgets(host.GetRenderer(), *sprites);
        engine::widgets::EventSystem events(engine, &widgets);
        host.SetDrawer([&widgets, &engine](engine::render::Renderer&) { widgets.Draw(engine.GetScenes()); });
        game.GetContexts().Root().Bind<LocalizationUtils::ILanguageHandler>().FromInstance(
            std::make_shared<RendererLanguageHandler>(host.GetRenderer()));
        int sceneFrames = 0;
        int audioOpener = 0;
        audioOpener = engine.AddFrameTicker([&](const engine::Time&) {
            if (engine.GetScenes().GetActiveSceneName() == ProjectUtils::GameApplication::StartupScene) {
                return;
            }
            // The frame after the scene's first, which is shown by now.
            if (++sceneFrames == 2) {
                audio->Open();
                engine.RemoveFrameTicker(audioOpener);
            }
        });
        game.Start();
        code = host.Run();
        host.SetDrawer({});
        if (code != 0 && command.ScreenshotPath) {
            err << program << ": could not save the screenshot to '" << *command.ScreenshotPath << "'\n";
        }
    } catch (const HostError& e) {
        // Expected failures (no display, no font) are the player's to read, once.
        err << program << ": " << e.what() << "\n";
        code = 1;
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        err << program << ": " << e.what() << "\n";
        code = 1;
    }
    if (offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    return code;
}

}  // namespace app
