#pragma once

#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"

namespace PaymentsView {

// Refreshes the panel components of its tree on every update post.
class PaymentsPanelUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                            public ProjectUtils::Injectable<PaymentsPanelUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

}  // namespace PaymentsView
