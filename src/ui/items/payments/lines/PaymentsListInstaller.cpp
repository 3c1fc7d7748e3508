/*
 * Connects the payments lists to their row factory, their display rules and their source of rows.
 */
#include "ui/items/payments/lines/PaymentsListInstaller.h"

#include "ui/items/payments/PaymentsListProviderBehaviour.h"
#include "ui/items/payments/lines/PaymentsListAdapter.h"
#include "ui/items/payments/lines/PaymentsListBehaviour.h"
#include "ui/items/payments/lines/SeparateInvestmentsPaymentsInfo.h"

namespace PaymentsView {

void PaymentsListInstaller::InstallBindings(di::Container& container) {
    container.Bind<PaymentsListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
    // PaymentsListAdapter takes this info by injection; binding another one changes merging, icon
    // categories and row order without touching the adapter.
    container.Bind<PaymentsListAdapter::IPaymentsInfo>().To<SeparateInvestmentsPaymentsInfo>().AsSingle();
    container.Bind<PaymentsListProviderBehaviour::IPaymentsList>().To<PaymentsListAdapter>().AsSingle();
}

}  // namespace PaymentsView
