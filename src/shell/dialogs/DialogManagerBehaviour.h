#pragma once

#include <memory>
#include <string_view>

#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// For buttons of templates that open, push or close dialogs by name on the main manager.
class DialogManagerBehaviour : public engine::Behaviour,
                               public ProjectUtils::Injectable<DialogManagerBehaviour> {
public:
    using Inject = di::Deps<di::Optional<DialogManager>>;
    void Init(di::Optional<DialogManager> manager) { m_Manager = std::move(manager); }

    void Open(std::string_view name);
    void Push(std::string_view name);
    void Close();

private:
    std::shared_ptr<DialogManager> m_Manager;
};

}  // namespace GameView
