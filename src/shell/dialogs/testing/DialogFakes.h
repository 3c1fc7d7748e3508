#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace GameView::Testing {

// Keeps the names of the dialogs asked for; makes a panel only where the test says how.
class DialogNames final : public GameView::DialogManager::IDialogFactory {
public:
    engine::GameObject* Create(std::string_view name) override {
        Opened.emplace_back(name);
        return Make ? Make(name) : nullptr;
    }
    std::vector<std::string> Opened;
    std::function<engine::GameObject*(std::string_view)> Make;
};

// A presenter with nothing open.
class IdlePresenter final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return false; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {}
    void Clear() override {}
};

}  // namespace GameView::Testing
