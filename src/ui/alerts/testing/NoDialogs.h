#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView::Testing {

// A dialog factory that makes none: the warnings' dialogs are only queued.
class NoDialogs final : public DialogManager::IDialogFactory {
public:
    engine::GameObject* Create(std::string_view) override { return nullptr; }
};

}  // namespace GameView::Testing
