/*
 * Shows a dialog that downloads a named bundle and runs a completion once its loader reports it
 * loaded. The guard opens the dialog and passes the name and the completion to Load, which picks
 * the loader and starts the request. Progress is polled at each Update, while the end comes
 * through a subscription. OnFinished then asks the loader, not the request, whether the load
 * succeeded.
 */
#include "flow/bundles/RemoteResourcesGuard.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace ProjectUtils {

RemoteResourcesGuard::RemoteResourcesGuard(
    std::shared_ptr<const RemoteResourcesSystem::RemoteResources> resources,
    std::shared_ptr<GameView::DialogManager> dialogManager)
    : m_Resources(std::move(resources)), m_DialogManager(std::move(dialogManager)) {
    if (!m_Resources || !m_DialogManager) {
        throw std::invalid_argument("RemoteResourcesGuard: the holder and the dialog manager are required");
    }
}

// If the manager gives no dialog, the completion is dropped without being run.
void RemoteResourcesGuard::OpenLoadingDialog(std::function<void()> completion) {
    if (auto* dialog = m_DialogManager->Open<RemoteResourcesLoadDialogBehaviour>(DialogName)) {
        dialog->Load(m_Resources->AssetBundleName(), std::move(completion));
    }
}

void RemoteResourcesLoadDialogBehaviour::Start() {
    if (RetryButton) {
        RetryButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { Retry(); });
    }
}

// The first loader of that name wins. An unknown name leaves no loader, and StartLoading shows
// that as an error instead of using the one of an earlier call.
void RemoteResourcesLoadDialogBehaviour::Load(std::string_view bundleName, std::function<void()> completion) {
    m_Loader.reset();
    for (const auto& loader : m_Loaders) {
        if (loader->AssetBundleName() == bundleName) {
            m_Loader = loader;
            break;
        }
    }
    m_CompletionHandler = std::move(completion);
    StartLoading();
}

void RemoteResourcesLoadDialogBehaviour::Retry() {
    // There is no request before the first start, after a success or once hidden; a running one
    // makes the retry do nothing.
    if (!m_Request || m_Request->IsFinished()) {
        StartLoading();
    }
}

void RemoteResourcesLoadDialogBehaviour::StartLoading() {
    if (!m_Loader) {
        ShowError(true);
        return;
    }
    // A download already running is joined.
    m_Request = m_Loader->LoadFromServerIfNeeded();
    m_Finished = m_Request->OnFinished().Subscribe([this] { OnFinished(); });
    ShowError(false);
    SetProgress(m_Request->GetProgress());
    // A joined request may have ended before the subscription, so its end is handled here. This
    // comes after ShowError(false), which would otherwise hide the error OnFinished shows.
    if (m_Request->IsFinished()) {
        OnFinished();
    }
}

void RemoteResourcesLoadDialogBehaviour::Update(float) {
    if (m_Request) {
        SetProgress(m_Request->GetProgress());
    }
}

void RemoteResourcesLoadDialogBehaviour::SetProgress(float progress) {
    if (!ProgressBar) {
        return;
    }
    if (ProgressBar->GetType() == engine::widgets::Image::ImageType::Filled) {
        ProgressBar->SetFillAmount(progress);
        return;
    }
    // Any other bar grows from its own width to its parent's.
    engine::RectTransform& bar = ProgressBar->GetGameObject().GetRectTransform();
    // Kept from the first call, because the width is overwritten below. With an own width of 60, a
    // parent of 300 and progress 0.25, the bar becomes 75 + 45 = 120 wide.
    if (!m_PreferredWidth) {
        m_PreferredWidth = bar.GetSizeDelta().X;
    }
    const float parent = bar.GetParentRect().Width;
    bar.SetSizeDelta({progress * parent + (1.0f - progress) * *m_PreferredWidth, bar.GetSizeDelta().Y});
}

void RemoteResourcesLoadDialogBehaviour::OnFinished() {
    m_Finished.Reset();
    if (m_Loader && m_Loader->IsLoaded()) {
        m_Request.reset();
        if (Presenter) {
            Presenter->Close();
        }
        // Taken out before the call, so it runs once per Load and a new Load made inside it keeps
        // its own completion.
        if (auto completion = std::exchange(m_CompletionHandler, nullptr)) {
            completion();
        }
        return;
    }
    // The completion stays stored, so a later successful retry still runs it. The finished request
    // stays too, which Retry accepts.
    ShowError(true);
}

void RemoteResourcesLoadDialogBehaviour::OnDisable() {
    // Hidden: the request is no longer followed.
    m_Finished.Reset();
    // The loader and the completion are kept, so Retry can still start over.
    m_Request.reset();
}

void RemoteResourcesLoadDialogBehaviour::ShowError(bool error) {
    if (LoadingPanel) {
        LoadingPanel->SetActive(!error);
    }
    if (ErrorPanel) {
        ErrorPanel->SetActive(error);
    }
}

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 PanelSize{340.0f, 260.0f};

void Build(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "RemoteResources/Title");
    auto* dialog = root.AddComponent<RemoteResourcesLoadDialogBehaviour>();
    dialog->Presenter = presenter;

    GameObject* loading = root.CreateChild("Loading");
    ScreenKit::Stretch(*loading);
    ScreenKit::Translate(*Parts::AddMessage(*loading, 120.0f, 60.0f), "RemoteResources/Loading");
    // 30 is left free at both sides: 340 - 60 = 280 wide.
    engine::widgets::Image* frame =
        ScreenKit::AddIcon(*loading, "Bar", {30.0f, 170.0f, PanelSize.X - 60.0f, 24.0f}, "button_disabled");
    engine::widgets::Image* fill = ScreenKit::AddIcon(frame->GetGameObject(), "Fill",
                                                      {0.0f, 0.0f, PanelSize.X - 60.0f, 24.0f}, "button");
    // This type makes SetProgress change the fill amount and leave the width alone.
    fill->SetType(engine::widgets::Image::ImageType::Filled);
    fill->SetFillAmount(0.0f);
    dialog->ProgressBar = fill;
    dialog->LoadingPanel = loading;

    GameObject* error = root.CreateChild("Error");
    ScreenKit::Stretch(*error);
    ScreenKit::Translate(*Parts::AddMessage(*error, 80.0f, 60.0f), "RemoteResources/Error");
    dialog->RetryButton = Parts::AddBottomButton(*error, "Retry", 0.0f, 1.0f, "button");
    ScreenKit::Translate(*Parts::AddCaption(dialog->RetryButton->GetGameObject(), 20),
                         "RemoteResources/Retry");
    // The panel starts in its loading state; ShowError later swaps the two.
    error->SetActive(false);
    dialog->ErrorPanel = error;
}

}  // namespace

void RemoteResourcesTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Path), &Build);
}

}  // namespace ProjectUtils
