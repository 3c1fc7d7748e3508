#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/InputField.h"
#include "flow/GameApplication.h"
#include "flow/PlatformServices.h"
#include "flow/testing/EnglishPreference.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/SteppingClock.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "platform/audio/testing/FakeAudioOutput.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/RecordingUrlOpener.h"

namespace ProjectUtils::Testing {

// A save of the first life in the given state, a woman of the name, as a run leaves it.
inline void SaveLife(const std::filesystem::path& folder, GameStatus status, const std::string& name) {
    SaveSystem::TwoFilesJsonDataStorage storage(folder);
    SaveSystem::Json save = SaveSystem::Json::object();
    save["GameInfo"] = {{"Status", static_cast<int>(status)}, {"GamesCount", 1}, {"GameID", "id"}};
    save["Character"] = {{"Name", name}, {"Model", "Woman"}};
    save["Revision"] = 1;
    storage.Save(save);
}

// The whole game over a data folder, driven frame by frame without a window. The real clock
// stands still unless a test moves it, so every slice of start-up fits its frame budget; the boot
// clock stands still too, so a run never depends on the machine's uptime.
class HeadlessGame {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    explicit HeadlessGame(const std::filesystem::path& dataFolder,
                          std::initializer_list<std::pair<const std::string, std::string>> settings = {})
        : Environment(std::make_shared<platform::testing::FakeEnvironment>(settings)),
          RealClock(std::make_shared<SteppingClock>()),
          LocalClock(std::make_shared<platform::testing::FakeLocalClock>(1767225600)) {
        PlatformServices services;
        services.Resources = std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR));
        services.DataFolder = std::make_shared<platform::DataFolder>(dataFolder);
        services.Settings = std::make_shared<platform::Settings>(*services.DataFolder, Environment);
        services.LocalClock = LocalClock;
        services.RealClock = RealClock;
        services.BootClock = BootClock;
        services.Languages = std::make_shared<EnglishPreference>();
        services.Audio = Audio;
        services.UrlOpener = UrlOpener;
        Game = std::make_unique<GameApplication>(std::move(services));
        Events = std::make_unique<engine::widgets::EventSystem>(Game->GetEngine());
    }
    // The game with the ads' desktop stand-in, which loads in a tenth of a second and shows an ad
    // for one.
    static std::unique_ptr<HeadlessGame> WithStandInAds(const std::filesystem::path& dataFolder) {
        using platform::StandInAdsSettings;
        return std::make_unique<HeadlessGame>(
            dataFolder,
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(StandInAdsSettings::LoadTimeSetting), "100"},
                {platform::Settings::EnvironmentVariableFor(StandInAdsSettings::ShowTimeSetting), "1000"}});
    }

    ~HeadlessGame() {
        Events.reset();
        Game.reset();
    }

    engine::Engine& Engine() { return Game->GetEngine(); }
    std::string SceneName() { return Engine().GetScenes().GetActiveSceneName(); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine().Tick(FrameSeconds);
        }
    }
    // Frames until the scene is active; false when it did not come within the limit. On the way to
    // the game scene the intro story a life with the tutorial on opens first is skipped, as a
    // player may; a test of the story waits for its own scene.
    bool TickUntilScene(std::string_view name, int maxFrames = 200) {
        bool skipped = false;
        for (int i = 0; i < maxFrames && SceneName() != name; ++i) {
            Tick();
            if (name == "Core" && !skipped && SceneName() == "PlotTutorial") {
                // The skip button listens from the story's first frame on.
                Tick();
                Tap("Canvas/Skip");
                skipped = true;
            }
        }
        return SceneName() == name;
    }

    // Once the game is started: from the new-game scene into the game scene of a new life, as a
    // player starts one (the woman, her name, the start button). onArrival runs once the game
    // scene is there, before its first frame. The main road counts as passed on arrival unless
    // the test walks it. False when a scene did not come.
    bool StartNewLife(std::string_view name, const std::function<void()>& onArrival = {}) {
        if (!TickUntilScene("NewGameScene")) {
            return false;
        }
        Tick();
        Tap("Canvas/Characters/Woman");
        Type("Canvas/Panel/NameField", name);
        Tap("Canvas/Panel/StartButton");
        // The new life's tutorial progress is set up by the start: the road is passed before the
        // game scene's first entry could start its first lesson.
        if (!WalksMainRoad) {
            PassMainRoad(Game->GetContexts().Project());
        }
        if (!TickUntilScene("Core", 20)) {
            return false;
        }
        if (onArrival) {
            onArrival();
        }
        Tick();
        return true;
    }

    // Starts the game on the life saved in its folder and gives the game scene a few frames.
    // False when the game scene did not come.
    bool StartSavedLife() {
        Game->Start();
        if (!TickUntilScene("Core", 60)) {
            return false;
        }
        Tick(5);
        return true;
    }

    engine::GameObject* Find(std::string_view path) {
        return Engine().GetScenes().GetActiveScene().Find(path);
    }

    // The welfare warning's close button: the warning holds the days while it is open.
    static constexpr std::string_view WelfareWarningClose =
        "Canvas/DialogLayer/PopUpLayer/WelfareAlertDialogPanel/Close";

    // Frames until the object is there, closing the welfare warning whenever it shows, as a player
    // who lets the days run out does; false when it did not come within the limit.
    bool TickUntilFoundPastWarnings(std::string_view path, int maxFrames) {
        for (int i = 0; i < maxFrames && !Find(path); ++i) {
            engine::GameObject* close = Find(WelfareWarningClose);
            if (close != nullptr && close->IsActiveInHierarchy()) {
                Tap(WelfareWarningClose);
            } else {
                Tick();
            }
        }
        return Find(path) != nullptr;
    }

    // A press and release on the middle of the object, then a frame.
    void Tap(std::string_view path) {
        engine::GameObject* object = Find(path);
        if (!object) {
            throw std::runtime_error("no object at " + std::string(path));
        }
        auto corners = object->GetRectTransform().GetWorldCorners();
        float x = (corners[0].X + corners[2].X) / 2.0f;
        float y = (corners[0].Y + corners[2].Y) / 2.0f;
        Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }

    // Replaces the field's text as a player would: focus, erase, type.
    void Type(std::string_view path, std::string_view text) {
        auto* field = Find(path)->GetComponent<engine::widgets::InputField>();
        field->ActivateInputField();
        while (!field->GetText().empty()) {
            field->ProcessBackspace();
        }
        field->ProcessTextInput(text);
        field->DeactivateInputField();
        Tick();
    }

    // What quitting does: the pause saves, then the write is waited for.
    void Quit() {
        Engine().SetApplicationPause(true);
        // The processor lives in the project context; a test may have bound one in the root.
        di::Contexts& contexts = Game->GetContexts();
        auto processor = contexts.HasProject() ? contexts.Project().TryResolve<SaveSystem::SaveProcessor>()
                                               : contexts.Root().TryResolve<SaveSystem::SaveProcessor>();
        if (processor) {
            processor->WaitForWrites();
        }
    }

    // A test of the tutorial's main road walks it; every other test starts its new lives past it.
    bool WalksMainRoad = false;
    std::shared_ptr<platform::testing::FakeEnvironment> Environment;
    std::shared_ptr<SteppingClock> RealClock;
    std::shared_ptr<platform::testing::FakeLocalClock> LocalClock;
    std::shared_ptr<platform::testing::FakeBootClock> BootClock =
        std::make_shared<platform::testing::FakeBootClock>(3600.0);
    std::shared_ptr<platform::testing::RecordingUrlOpener> UrlOpener =
        std::make_shared<platform::testing::RecordingUrlOpener>();
    // Every player the game made, to hear what it played.
    std::shared_ptr<platform::testing::FakeAudioOutput> Audio =
        std::make_shared<platform::testing::FakeAudioOutput>();
    std::unique_ptr<GameApplication> Game;
    std::unique_ptr<engine::widgets::EventSystem> Events;
};

}  // namespace ProjectUtils::Testing
