#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "engine/GameObject.h"
#include "shell/dialogs/IDialogPresenter.h"

namespace GameView {

// Opens dialogs by name: the factory makes a fresh panel from the name's template and the
// presenter shows it. A name without a template opens nothing (and says so in the log).
class DialogManager {
public:
    class IDialogFactory {
    public:
        virtual ~IDialogFactory() = default;
        // A new panel for the name, or null when the name has no template.
        virtual engine::GameObject* Create(std::string_view name) = 0;
    };

    using Inject = di::Deps<IDialogPresenter, IDialogFactory>;

    DialogManager(std::shared_ptr<IDialogPresenter> presenter, std::shared_ptr<IDialogFactory> factory);

    // The opened panel, or null when nothing opened.
    engine::GameObject* Open(std::string_view name, StartInstruction startInstruction = nullptr);
    engine::GameObject* Push(std::string_view name, StartInstruction startInstruction = nullptr);
    // The opened panel's T; null when nothing opened or the panel has none (it stays open then).
    template <class T>
    T* Open(std::string_view name) {
        engine::GameObject* panel = Open(name, nullptr);
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* Push(std::string_view name) {
        engine::GameObject* panel = Push(name, nullptr);
        return panel ? panel->GetComponent<T>() : nullptr;
    }
    void Close();

    bool IsOpened() const { return m_Presenter->IsOpened(); }
    bool IsAvailable() const { return m_Presenter->IsAvailable(); }
    bool IsAnimating() const { return m_Presenter->IsAnimating(); }

    const std::shared_ptr<IDialogPresenter>& GetPresenter() const { return m_Presenter; }

private:
    engine::GameObject* Create(std::string_view name);

    std::shared_ptr<IDialogPresenter> m_Presenter;
    std::shared_ptr<IDialogFactory> m_Factory;
};

}  // namespace GameView
