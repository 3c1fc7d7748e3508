#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "shell/testing/ScreenWorld.h"
#include "ui/dates/DateFormatter.h"
#include "util/text/FormatContext.h"

namespace GameView::Testing {

// A screen that prints as the game does, without a scene of the game: one empty scene, the format
// context with the game's formatters and English texts, and the date formatter.
class FormattedWorld : public ScreenWorld {
public:
    FormattedWorld() : ScreenWorld(std::make_shared<TextUtils::FormatContext>()) {
        Engine->GetScenes().Register("Main", [](engine::Scene&) {});
        Engine->GetScenes().Load("Main");
        Container.Bind<TextUtils::FormatContext>().FromInstance(Context);
        Container.Bind<DateFormatter>().FromInstance(Dates);
        UseGameFormatters();
        Dates->UpdateFormat("en");
    }

    // A value provider on an object of its own, made the way the game makes its screens.
    template <class T>
    T* CreateProvider() {
        Engine->GetTemplates().Register("Prefabs/TestProvider",
                                        [](engine::GameObject& root) { root.AddComponent<T>(); });
        return Create("Prefabs/TestProvider")->GetComponent<T>();
    }

    std::shared_ptr<DateFormatter> Dates = std::make_shared<DateFormatter>();
};

}  // namespace GameView::Testing
