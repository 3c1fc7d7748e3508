/*
 * Registers the payment services as singletons, so their users share one PaymentsList and its
 * sources. The detector goes through a factory method because its horizon is a plain number.
 */
#include "core/payments/PaymentsListProviderInstaller.h"

#include "core/money/Balance.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/PaymentsAnalyzer.h"
#include "core/payments/PaymentsList.h"

namespace GameCore {

void PaymentsListProviderInstaller::InstallBindings(di::Container& container) {
    container.Bind<PaymentsSystem::IncomeBooster>().AsSingle();
    container.Bind<PaymentsSystem::PaymentsList>().AsSingle();
    container.Bind<PaymentsSystem::LowBalanceDetector>().FromMethod(&CreateLowBalanceDetector).AsSingle();
    container.Bind<PaymentsSystem::PaymentsAnalyzer>().AsSingle();
}

std::shared_ptr<PaymentsSystem::LowBalanceDetector> PaymentsListProviderInstaller::CreateLowBalanceDetector(
    di::Container& context) {
    // The detector gets the same PaymentsList and Balance as other users of the container, so its
    // forecast follows the live balance.
    return std::make_shared<PaymentsSystem::LowBalanceDetector>(
        context.Resolve<PaymentsSystem::PaymentsList>(), context.Resolve<Balance>(), LowBalancePeriodsCount);
}

}  // namespace GameCore
