/*
 * Declares the installer that binds what the payment-line icons need, along with a static function
 * that makes their sprite atlas from a container.
 */
#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "ui/items/payments/lines/PaymentIconBehaviour.h"

namespace PaymentsView {

// The icons of the payment lines.
class PaymentsViewPrefabInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<PaymentIconBehaviour::ISpriteAtlas> CreateAtlas(di::Container& context);
};

}  // namespace PaymentsView
