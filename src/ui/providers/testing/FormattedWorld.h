#pragma once

#include <memory>

#include "engine/SceneManager.h"
#include "shell/testing/ScreenWorld.h"
#include "ui/providers/DateFormatter.h"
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

    std::shared_ptr<DateFormatter> Dates = std::make_shared<DateFormatter>();
};

}  // namespace GameView::Testing
