#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/baseviews/ItemsListItemsFactory.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

// The line objects of the payments lists, and the adapter that gives the lines from the core's
// payments (the core cannot see the screens, so they are bound here rather than with the payments
// list itself).
class PaymentsListInstaller final : public di::IInstaller {
public:
    // One line object per payment, from this template followed by the list's tag.
    class ItemsFactory final : public BaseItemsView::ItemsListItemsFactory<IPayment> {
    public:
        static constexpr std::string_view ResourcesPath = "Prefabs/PaymentItem";
        using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;
        explicit ItemsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
            : ItemsListItemsFactory(std::string(ResourcesPath), std::move(factory)) {}
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace PaymentsView
