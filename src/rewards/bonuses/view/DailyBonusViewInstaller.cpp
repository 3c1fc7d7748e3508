#include "rewards/bonuses/view/DailyBonusViewInstaller.h"

namespace DailyBonusView {

void DailyBonusViewInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCore::IGuard>().To<DailyBonusGuard>().AsSingle();
}

}  // namespace DailyBonusView
