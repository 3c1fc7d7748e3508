/*
 * Passes the collections' scene questions and openings on to the flow's scene transfer, and their
 * questions about downloaded art to the resources guard, keeping no state besides these two
 * services.
 */
#pragma once

#include <memory>
#include <utility>

#include "collections/transfer/ICollectionScenes.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "flow/bundles/RemoteResourcesGuard.h"
#include "flow/scenes/SceneTransfer.h"

namespace ProjectUtils {

// The garage and the yacht as the collections reach them: scenes of the flow, built from the art
// bundle.
class CollectionScenes final : public GameCollection::ICollectionScenes {
public:
    using Inject = di::Deps<SceneTransfer, RemoteResourcesGuard>;
    CollectionScenes(di::Required<SceneTransfer> transfer, di::Required<RemoteResourcesGuard> guard)
        : m_Transfer(std::move(transfer)), m_Guard(std::move(guard)) {}

    bool IsGarageSceneOpened() const override {
        // Read from the transfer and its settings at the time of the call, so the answer follows a
        // scene change without any notification.
        return m_Transfer->GetCurrentScene() == m_Transfer->GetSettings().GarageScene;
    }
    bool IsYachtSceneOpened() const override {
        return m_Transfer->GetCurrentScene() == m_Transfer->GetSettings().YachtScene;
    }
    void OpenGameScene(Completion completion) override {
        m_Transfer->OpenGameScene(true, std::move(completion));
    }
    void OpenGarageScene() override { m_Transfer->OpenGarageScene(true); }
    void OpenYachtScene() override { m_Transfer->OpenYachtScene(true); }
    bool IsResourcesAvailable() const override { return m_Guard->IsResourcesAvailable(); }
    void OpenLoadingDialog(Completion completion) override {
        m_Guard->OpenLoadingDialog(std::move(completion));
    }

private:
    // Shared with the container's other users. The methods use both pointers without a null check,
    // relying on the Required parameters of the constructor.
    std::shared_ptr<SceneTransfer> m_Transfer;
    std::shared_ptr<RemoteResourcesGuard> m_Guard;
};

}  // namespace ProjectUtils
