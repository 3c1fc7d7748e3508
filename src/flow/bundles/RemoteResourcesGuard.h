#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "online/bundles/IAssetBundleLoader.h"
#include "online/bundles/RemoteHolders.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace ProjectUtils {

// What needs the art bundle asks here first; without it the load dialog waits for the download.
class RemoteResourcesGuard {
public:
    static constexpr std::string_view DialogName = "RemoteResourcesGuard";

    RemoteResourcesGuard(std::shared_ptr<const RemoteResourcesSystem::RemoteResources> resources,
                         std::shared_ptr<GameView::DialogManager> dialogManager);

    bool IsResourcesAvailable() const { return m_Resources->IsAvailable(); }
    // Opens the load dialog for the art bundle; the completion runs once it is held.
    void OpenLoadingDialog(std::function<void()> completion);

private:
    std::shared_ptr<const RemoteResourcesSystem::RemoteResources> m_Resources;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

// The load dialog: the bar follows the download of the bundle it was given; a failure shows the
// error panel, whose retry starts it again.
class RemoteResourcesLoadDialogBehaviour final : public engine::Behaviour,
                                                 public Injectable<RemoteResourcesLoadDialogBehaviour> {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader>>>;
    void Init(std::vector<std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader>> loaders) {
        m_Loaders = std::move(loaders);
    }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    engine::widgets::Image* ProgressBar = nullptr;
    engine::GameObject* LoadingPanel = nullptr;
    engine::GameObject* ErrorPanel = nullptr;
    engine::widgets::Button* RetryButton = nullptr;

    void Load(std::string_view bundleName, std::function<void()> completion);
    void Retry();

protected:
    void Start() override;
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    void StartLoading();
    void OnFinished();
    void ShowError(bool error);
    void SetProgress(float progress);

    std::vector<std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader>> m_Loaders;
    std::function<void()> m_CompletionHandler;
    std::shared_ptr<RemoteResourcesSystem::IAssetBundleLoader> m_Loader;
    std::shared_ptr<RemoteResourcesSystem::ILoadRequest> m_Request;
    engine::Subscription m_Finished;
    std::optional<float> m_PreferredWidth;
};

// "Prefabs/RemoteResourcesLoadDialogPanel": "Title", "Loading" (its "Message" and the bar
// "Bar/Fill") and "Error" (its "Message" and "Retry").
struct RemoteResourcesTemplates {
    static constexpr std::string_view Path = "Prefabs/RemoteResourcesLoadDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{RemoteResourcesGuard::DialogName, Path}};

    static void Register(engine::Templates& templates);
};

}  // namespace ProjectUtils
