/*
 * Shows one panel at a time on the attached pop-up layer and keeps the panels covered by Push on a
 * stack. Open replaces the content, Push hides it for later, and Close returns to the newest
 * covered panel that still exists or else closes the layer. After each change the dispatcher is
 * told, so handlers run once the layer has already been asked to change.
 */
#include "shell/dialogs/DefaultDialogPresenter.h"

#include <utility>

#include "engine/Log.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "values/Assert.h"

namespace GameView {

DefaultDialogPresenter::DefaultDialogPresenter(std::shared_ptr<DialogEventsDispatcher> dispatcher)
    : m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsTrue(m_Dispatcher != nullptr);
}

void DefaultDialogPresenter::SetLayer(PopUpBehaviour* layer) {
    m_Layer = layer;
    // The link tracks the layer's object, so GetLayer can tell when it is gone and not return the
    // stale m_Layer pointer.
    m_LayerObject = ProjectUtils::ObjectLink(layer ? &layer->GetGameObject() : nullptr);
    m_PushedDialogs.clear();
}

PopUpBehaviour* DefaultDialogPresenter::GetLayer() const {
    return m_LayerObject.Get() ? m_Layer : nullptr;
}

bool DefaultDialogPresenter::IsOpened() const {
    PopUpBehaviour* layer = GetLayer();
    return layer && layer->IsOpened();
}

bool DefaultDialogPresenter::IsAnimating() const {
    PopUpBehaviour* layer = GetLayer();
    return layer && layer->IsAnimating();
}

bool DefaultDialogPresenter::IsShown(const engine::GameObject& panel) const {
    PopUpBehaviour* layer = GetLayer();
    return layer && layer->Content() == &panel;
}

PopUpBehaviour* DefaultDialogPresenter::RequireLayer(engine::GameObject* panel) const {
    PopUpBehaviour* layer = GetLayer();
    if (!layer) {
        engine::Log::Error("A dialog was shown while no dialog layer is attached");
        // Open and Push hand over a panel that cannot be shown, so it is disposed of here and not
        // left in the scene.
        if (panel) {
            panel->Destroy();
            panel->SetActive(false);
        }
    }
    return layer;
}

void DefaultDialogPresenter::Open(engine::GameObject* panel, StartInstruction startInstruction) {
    PopUpBehaviour* layer = RequireLayer(panel);
    if (!layer || !panel) {
        return;
    }
    // Read before layer->Open puts the new panel in its place; handlers receive it as the previous
    // dialog.
    engine::GameObject* previous = layer->Content();
    layer->Open(panel, std::move(startInstruction), nullptr);
    m_Dispatcher->OnOpen(panel, previous);
}

void DefaultDialogPresenter::Push(engine::GameObject* panel, StartInstruction startInstruction) {
    PopUpBehaviour* layer = RequireLayer(panel);
    if (!layer || !panel) {
        return;
    }
    engine::GameObject* previous = layer->Content();
    if (previous) {
        m_PushedDialogs.emplace_back(previous);
        // The covered panel only steps aside; Close brings it back.
        layer->Open(panel, std::move(startInstruction),
                    [](engine::GameObject& covered) { covered.SetActive(false); });
    } else {
        layer->Open(panel, std::move(startInstruction), nullptr);
    }
    m_Dispatcher->OnOpen(panel, previous);
}

void DefaultDialogPresenter::Close() {
    PopUpBehaviour* layer = GetLayer();
    if (!layer || !layer->IsOpened()) {
        return;
    }
    engine::GameObject* closed = layer->Content();
    // Links to panels destroyed meanwhile are skipped. With A and B covered by C and B gone, B is
    // popped, A is reopened and handlers get OnOpen(A, C), not OnClose.
    while (!m_PushedDialogs.empty()) {
        engine::GameObject* covered = m_PushedDialogs.back().Get();
        m_PushedDialogs.pop_back();
        if (covered) {
            layer->Open(covered, nullptr, nullptr);
            m_Dispatcher->OnOpen(covered, closed);
            return;
        }
    }
    layer->Close(nullptr);
    m_Dispatcher->OnClose();
}

void DefaultDialogPresenter::Clear() {
    for (const ProjectUtils::ObjectLink& link : m_PushedDialogs) {
        if (engine::GameObject* covered = link.Get()) {
            covered->DestroyImmediate();
        }
    }
    // The stack must be empty before Close, which would otherwise look there for a panel to
    // reopen.
    m_PushedDialogs.clear();
    Close();
}

}  // namespace GameView
