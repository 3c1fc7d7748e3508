#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "engine/GameObject.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/StartInstruction.h"
#include "shell/dialogs/layer/PopUpBehaviour.h"
#include "util/ui/ObjectLink.h"

namespace GameView {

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
    bool IsShown(const engine::GameObject& panel) const override;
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
