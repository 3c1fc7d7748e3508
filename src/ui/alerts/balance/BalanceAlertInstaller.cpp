/*
 * Binds one shared BalanceAlert through a factory method, which resolves the detector from the
 * container and passes the bounds by hand as a plain vector.
 */
#include "ui/alerts/balance/BalanceAlertInstaller.h"

#include <memory>

#include "core/payments/LowBalanceDetector.h"
#include "ui/alerts/balance/BalanceAlert.h"

namespace GameView {

void BalanceAlertInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceAlert>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceAlert>(context.Resolve<PaymentsSystem::LowBalanceDetector>(),
                                                  Levels);
        })
        .AsSingle();
}

}  // namespace GameView
