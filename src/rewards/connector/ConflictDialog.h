#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "rewards/connector/ConflictRules.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "values/OpenAppStoreManager.h"

namespace SupportSystem {

// The conflict question: keep the game on the device, take the server's, or (during a sign-in)
// cancel; the version question also leads to the store page. One answer is handed over.
class ServerStateIssuesResolveBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<ServerStateIssuesResolveBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::OpenAppStoreManager>>;
    void Init(di::Optional<ProjectUtils::OpenAppStoreManager> store) { m_StoreManager = std::move(store); }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    engine::widgets::Button* CancelButton = nullptr;
    engine::widgets::Button* LocalButton = nullptr;
    engine::widgets::Button* ServerButton = nullptr;
    engine::widgets::Button* StoreButton = nullptr;

    void SetCancelEnabled(bool enabled);
    void SetCompletionHandler(std::function<void(ConflictResolveResult)> handler) {
        m_CompletionHandler = std::move(handler);
    }
    void OnCancel() { Complete(ConflictResolveResult::Cancel); }
    void OnUseLocalState() { Complete(ConflictResolveResult::UseLocalState); }
    void OnUseServerState() { Complete(ConflictResolveResult::UseServerState); }
    void OnOpenStore();

protected:
    void Start() override;

private:
    void Complete(ConflictResolveResult result);

    std::shared_ptr<ProjectUtils::OpenAppStoreManager> m_StoreManager;
    std::function<void(ConflictResolveResult)> m_CompletionHandler;
};

// "Prefabs/ServerUserMismatchDialogPanel" and "Prefabs/ServerVersionMismatchDialogPanel":
// "Title", "Message", "Local", "Server", "Cancel" (and "Store" on the version question).
struct ConflictDialogTemplates {
    static constexpr std::string_view StatePath = "Prefabs/ServerUserMismatchDialogPanel";
    static constexpr std::string_view VersionPath = "Prefabs/ServerVersionMismatchDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {IssuesResolver::StateMismatchDialog, StatePath},
        {IssuesResolver::VersionMismatchDialog, VersionPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace SupportSystem
