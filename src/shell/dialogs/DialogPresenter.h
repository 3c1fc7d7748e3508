#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/GameObject.h"
#include "shell/dialogs/PopUpBehaviour.h"
#include "util/ui/ObjectLink.h"

namespace GameView {

// Told when a dialog shows over another one (or over none) and when the last one has closed.
class IDialogHandler {
public:
    virtual ~IDialogHandler() = default;
    // prevDialog: the panel it replaced, null when none.
    virtual void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) = 0;
    virtual void OnClose() = 0;
};

// Passes the dialog notices on to its handlers in registration order. It does not own them: a
// handler removes itself before it goes away.
class DialogEventsDispatcher {
public:
    // A handler already registered is not added twice.
    void AddHandler(IDialogHandler* handler);
    void RemoveHandler(IDialogHandler* handler);
    bool HasHandler(const IDialogHandler* handler) const;

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog);
    void OnClose();

private:
    std::vector<IDialogHandler*> m_Handlers;
};

// Shows dialog panels one at a time; a pushed panel keeps the one it covers for later.
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;
    virtual bool IsAvailable() const = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsAnimating() const = 0;
    // Replaces the shown panel, which is destroyed once hidden.
    virtual void Open(engine::GameObject* panel, StartInstruction startInstruction) = 0;
    // Covers the shown panel, which comes back when this one closes.
    virtual void Push(engine::GameObject* panel, StartInstruction startInstruction) = 0;
    virtual void Close() = 0;
    // Drops every panel: the covered ones at once, the shown one with its hide.
    virtual void Clear() = 0;
};

// The presenter over a scene's pop-up layer. A scene attaches its layer when it starts and
// detaches it when it goes; without a layer nothing can be shown.
class DefaultDialogPresenter : public IDialogPresenter {
public:
    using Interfaces = di::Types<IDialogPresenter>;
    using Inject = di::Deps<DialogEventsDispatcher>;

    explicit DefaultDialogPresenter(std::shared_ptr<DialogEventsDispatcher> dispatcher);

    // Null detaches. Either way the covered panels are forgotten (they go with their layer).
    void SetLayer(PopUpBehaviour* layer);
    PopUpBehaviour* GetLayer() const;

    bool IsAvailable() const override { return GetLayer() != nullptr; }
    bool IsOpened() const override;
    bool IsAnimating() const override;
    void Open(engine::GameObject* panel, StartInstruction startInstruction) override;
    void Push(engine::GameObject* panel, StartInstruction startInstruction) override;
    void Close() override;
    void Clear() override;

    std::size_t PushedCount() const { return m_PushedDialogs.size(); }

private:
    // Logs and gives null while no layer is attached.
    PopUpBehaviour* RequireLayer(engine::GameObject* panel) const;

    std::shared_ptr<DialogEventsDispatcher> m_Dispatcher;
    std::vector<ProjectUtils::ObjectLink> m_PushedDialogs;
    PopUpBehaviour* m_Layer = nullptr;
    ProjectUtils::ObjectLink m_LayerObject;
};

}  // namespace GameView
