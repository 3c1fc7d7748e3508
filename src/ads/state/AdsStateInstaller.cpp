#include "ads/state/AdsStateInstaller.h"

#include "ads/state/SaveHandler.h"
#include "ads/state/State.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/seams/IInterstitialState.h"

namespace Ads {

void AdsStateInstaller::InstallBindings(di::Container& container) {
    container.Bind<State>().AsSingle();
    // The no-ads reward switches interstitials and the banner off here.
    container.Bind<RewardSystem::IInterstitialState>().To<State>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
}

}  // namespace Ads
