/*
 * Stands in for the dialog presenter and the dialog factory in tests, with no animation and no
 * queue. TemplateDialogs turns a dialog's name into a panel through the object factory, and
 * ShownPanel holds the one panel handed to it until the next Open, Push, Close or Clear destroys
 * it. Tests read Shown and Closes directly.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace OffersSystem::Testing {

// Shows one panel at a time; a new one or a close destroys the shown one.
class ShownPanel final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    bool IsOpened() const override { return Shown != nullptr; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject* panel, GameView::StartInstruction) override {
        Drop();
        Shown = panel;
    }
    // There is no stack: the panel before is destroyed, not covered, and does not come back on
    // Close.
    void Push(engine::GameObject* panel, GameView::StartInstruction start) override { Open(panel, start); }
    // Counts every call, even with nothing shown; Clear drops the panel without counting.
    void Close() override {
        Drop();
        ++Closes;
    }
    bool IsShown(const engine::GameObject& panel) const override { return &panel == Shown; }
    void Clear() override { Drop(); }

    engine::GameObject* Shown = nullptr;
    int Closes = 0;

private:
    // Shown is reset with the destruction, so a second drop does nothing.
    void Drop() {
        if (Shown) {
            Shown->Destroy();
            Shown = nullptr;
        }
    }
};

// Dialog panels from their templates, by the dialogs' names.
class TemplateDialogs final : public GameView::DialogManager::IDialogFactory {
public:
    explicit TemplateDialogs(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
        : m_Factory(std::move(factory)) {}
    // The name is copied but the path is kept as a view, so its characters must outlive this
    // factory, as literals do. Adding a name again replaces its path.
    void Add(const ProjectUtils::DialogTemplate& dialog) { m_Paths[std::string(dialog.Name)] = dialog.Path; }
    engine::GameObject* Create(std::string_view name) override {
        const auto found = m_Paths.find(name);
        return found != m_Paths.end() ? m_Factory->Create(found->second, nullptr) : nullptr;
    }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::map<std::string, std::string_view, std::less<>> m_Paths;
};

}  // namespace OffersSystem::Testing
