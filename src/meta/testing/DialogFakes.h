/*
 * Stands in for the dialog factory and the presenter, so that a test can run dialog code with no
 * real dialog behind it and then read which names were asked for.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace Meta::RocketLogic::testing {

// Keeps the names of the dialogs asked for and makes none.
class NamesFactory final : public GameView::DialogManager::IDialogFactory {
public:
    engine::GameObject* Create(std::string_view name) override {
        Opened.emplace_back(name);
        // The name is stored before the null goes back, so the request can be checked although no
        // object comes of it.
        return nullptr;
    }
    std::vector<std::string> Opened;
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

}  // namespace Meta::RocketLogic::testing
