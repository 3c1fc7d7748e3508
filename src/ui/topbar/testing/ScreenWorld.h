/*
 * Sets up an engine, a container and the text services, so that a test can create templates, pass
 * time and tap on objects. The constructor does all the binding; a test adds its own models to
 * Container before Create, then moves time with Tick or Tap. Frames have a fixed length, which
 * makes animations repeatable.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "ui/providers/DateFormatter.h"
#include "util/localization/FormattersInstaller.h"
#include "util/localization/Localization.h"
#include "util/localization/TranslationTable.h"
#include "util/text/FormatContext.h"

namespace GameTopBar::Testing {

// A screen without a scene of the game: an engine with one empty scene, pointer events, the
// object factory over a container with the update dispatcher, the format context with the game's
// formatters and English texts, and the date formatter. Tests bind the model they need.
class ScreenWorld {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    ScreenWorld() {
        // The switch is static and outlives this object, so the destructor turns it on again.
        engine::Log::SetConsoleEnabled(false);
        Engine->GetScenes().Register("Main", [](engine::Scene&) {});
        Engine->GetScenes().Load("Main");
        Events = std::make_unique<engine::widgets::EventSystem>(*Engine);
        // The world's unique_ptr owns the engine. The empty deleter lets the container hold a
        // shared_ptr to it without destroying it a second time.
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(Engine.get(), [](auto*) {}));
        Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        // One dispatcher under both types: a post through the Dispatcher member reaches objects
        // that were given the interface.
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::FormatContext>().FromInstance(Context);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
        Container.Bind<GameView::DateFormatter>().FromInstance(Dates);
        ProjectConfig::FormattersInstaller::CreateFormatters(*Context, Localization);
        Dates->UpdateFormat("en");
    }
    // The event system was built on the engine and goes first. The engine follows while the
    // container and the dispatcher still exist, so objects destroyed with it can still
    // unsubscribe.
    ~ScreenWorld() {
        Events.reset();
        Engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    engine::GameObject* Create(std::string_view path, engine::GameObject* parent = nullptr) {
        return Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path, parent);
    }

    void Tick(float seconds) {
        // Rounds to whole frames: 0.15 s is 9 frames, and less than half a frame is none.
        const int frames = static_cast<int>(seconds / Frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Engine->Tick(Frame);
        }
    }

    // A press and release on the middle of the object, then a frame.
    void Tap(engine::GameObject& object) {
        // Corners 0 and 2 lie opposite each other, so their average is the middle.
        auto corners = object.GetRectTransform().GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // Both events are queued before the one frame that handles them.
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Engine->Tick(Frame);
    }

    std::unique_ptr<engine::Engine> Engine = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::widgets::EventSystem> Events;
    di::Container Container;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<TextUtils::FormatContext> Context = std::make_shared<TextUtils::FormatContext>();
    std::shared_ptr<LocalizationUtils::TranslationTable> Table =
        std::make_shared<LocalizationUtils::TranslationTable>();
    // Built from Context and Table, so it has to be declared after them.
    std::shared_ptr<LocalizationUtils::Localization> Localization =
        std::make_shared<LocalizationUtils::Localization>(Context, Table);
    std::shared_ptr<GameView::DateFormatter> Dates = std::make_shared<GameView::DateFormatter>();
};

}  // namespace GameTopBar::Testing
