/*
 * Binds the CoinsStore guard, the unlock texts and the dialog that shows them. Every JobGuardInfo
 * in the container becomes a JobGuardUnlockInfo, GuardUnlockInfo files these by name, and
 * UnlockDialogManager asks it for the text to show.
 */
#include "shell/guards/LocationGuardsInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/standard/DialogText.h"
#include "shell/dialogs/standard/StandardDialogManager.h"
#include "shell/guards/LocationGuard.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/guards/unlock/IInfoDialogManager.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"
#include "shell/guards/unlock/UnlockDialogManager.h"

namespace GameView {

namespace {

// The standard information dialog, with its title and button from the dialog's own settings.
class StandardInfoDialogs final : public IInfoDialogManager {
public:
    explicit StandardInfoDialogs(std::shared_ptr<StandardDialogManager> dialogs)
        : m_Dialogs(std::move(dialogs)) {}
    void Info(const std::string& dialogName, const std::string& message) override {
        m_Dialogs->Info(DialogText(dialogName), std::nullopt, DialogText(message), std::nullopt, {});
    }

private:
    std::shared_ptr<StandardDialogManager> m_Dialogs;
};

std::vector<std::shared_ptr<JobGuardUnlockInfo>> CreateJobUnlockInfos(di::Container& container) {
    std::vector<std::shared_ptr<JobGuardUnlockInfo>> infos;
    const auto guards = container.ResolveAll<GameCore::JobGuardInfo>();
    // Returning before the localization is resolved lets a container without job guards do without
    // that binding.
    if (guards.empty()) {
        return infos;
    }
    const auto localization = container.Resolve<LocalizationUtils::Localization>();
    for (const auto& guard : guards) {
        infos.push_back(std::make_shared<JobGuardUnlockInfo>(localization, *guard));
    }
    return infos;
}

}  // namespace

void LocationGuardsInstaller::InstallBindings(di::Container& container) {
    container.Bind<LocationGuard>().FromInstance(
        std::make_shared<LocationGuard>(LocationGuard::CoinsStore, true));
    // Hands out the LocationGuard bound above as an IGuard too, so the counter that a screen moves
    // is the one the guard registry reads.
    container.Bind<GameCore::IGuard>().To<LocationGuard>().FromResolve();
    // One method supplies the whole list, which may be empty.
    container.Bind<IGuardUnlockInfo>().FromMethodMultiple(&CreateJobUnlockInfos).AsCached();
    container.Bind<GuardUnlockInfo>().AsSingle();
    container.Bind<UnlockDialogManager>()
        .FromMethod([](di::Container& context) {
            // A bound IInfoDialogManager comes first, then the standard dialogs through the
            // adapter. With neither, the manager gets null and its Show does nothing.
            std::shared_ptr<IInfoDialogManager> dialogs = context.TryResolve<IInfoDialogManager>();
            if (!dialogs) {
                if (auto standard = context.TryResolve<StandardDialogManager>()) {
                    dialogs = std::make_shared<StandardInfoDialogs>(std::move(standard));
                }
            }
            return std::make_shared<UnlockDialogManager>(std::move(dialogs),
                                                         context.Resolve<GuardUnlockInfo>(),
                                                         UnlockDialogManager::DefaultDialogName);
        })
        .AsSingle();
}

}  // namespace GameView
