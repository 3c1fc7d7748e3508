/*
 * Binds the activation dates, the dropped-item list, their save handler and the calculator of
 * remaining payments, each as a single instance. The handler and the calculator resolve the same
 * two records that play changes, so what is saved and what is charged come from one state.
 */
#include "core/items/ActivationTimeInstaller.h"

#include "core/items/ActivationTime.h"
#include "frame/save/ISaveHandler.h"

namespace GameCore {

void ActivationTimeInstaller::InstallBindings(di::Container& container) {
    container.Bind<ActivationTime>()
        .FromMethod([](di::Container& context) {
            // Both records take their "today" from ICurrentDate, so start and stop dates follow
            // the game calendar.
            return std::make_shared<ActivationTime>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    container.Bind<PrevPaymentInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentInfo>(context.Resolve<ICurrentDate>());
        })
        .AsSingle();
    // Bound under the interface alone, so it is resolved as an ISaveHandler and not by its own
    // type.
    container.Bind<SaveSystem::ISaveHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ActivationTimeSaveHandler>(context.Resolve<ActivationTime>(),
                                                               context.Resolve<Inventory>(),
                                                               context.Resolve<PrevPaymentInfo>());
        })
        .AsSingle();
    container.Bind<PrevPaymentCalculator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<PrevPaymentCalculator>(context.Resolve<PrevPaymentInfo>(),
                                                           context.Resolve<IItemsFactory>());
        })
        .AsSingle();
}

}  // namespace GameCore
