#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/EventSystem.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/GameObjectFactory.h"
#include "shell/testing/Texts.h"

namespace GameView::Testing {

// The world every screen test stands in: an engine with pointer events, and a container with the
// engine, the object factory, the update dispatcher, and the format context and localization of
// the texts. Tests bind the model they need.
class ScreenWorld : public Texts {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    explicit ScreenWorld(std::shared_ptr<TextUtils::FormatContext> context =
                             std::make_shared<TextUtils::FormatContext>(platform::Culture::Get("en")))
        : Texts(std::move(context)) {
        engine::Log::SetConsoleEnabled(false);
        Events = std::make_unique<engine::widgets::EventSystem>(*Engine);
        Container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(Engine.get(), [](auto*) {}));
        Container.BindInterfacesAndSelfTo<ProjectUtils::GameObjectFactory>().AsSingle();
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<ProjectUtils::IUpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<TextUtils::IFormatContext>().FromInstance(Context);
        Container.Bind<LocalizationUtils::Localization>().FromInstance(Localization);
    }
    ~ScreenWorld() {
        Events.reset();
        Engine.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    ScreenWorld(const ScreenWorld&) = delete;
    ScreenWorld& operator=(const ScreenWorld&) = delete;

    // A template's object from the container's factory.
    engine::GameObject* Create(std::string_view path, engine::GameObject* parent = nullptr) {
        return Container.Resolve<ProjectUtils::IGameObjectFactory>()->Create(path, parent);
    }
    engine::GameObject* Find(std::string_view path) {
        return Engine->GetScenes().GetActiveScene().Find(path);
    }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Engine->Tick(Frame);
        }
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds / Frame + 0.5f)); }

    // A press and release at a canvas point, then a frame.
    void TapAt(float x, float y) {
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Tick();
    }
    // The same on the middle of the object.
    void Tap(engine::GameObject& object) {
        auto corners = object.GetRectTransform().GetWorldCorners();
        TapAt((corners[0].X + corners[2].X) / 2.0f, (corners[0].Y + corners[2].Y) / 2.0f);
    }

    std::unique_ptr<engine::Engine> Engine = std::make_unique<engine::Engine>();
    std::unique_ptr<engine::widgets::EventSystem> Events;
    di::Container Container;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
};

}  // namespace GameView::Testing
