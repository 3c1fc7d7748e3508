/*
 * Offers the bequest to the value provider base class, which reaches the update dispatcher through
 * an override here. The amount comes from a nested interface, so this view depends on neither the
 * balance nor the settings behind it.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace GameView {

// What the character leaves to the next life.
class BequestProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>,
                                       public ProjectUtils::Injectable<BequestProviderBehaviour> {
public:
    class IBequest {
    public:
        virtual ~IBequest() = default;
        virtual ProjectUtils::BigNumber Value() const = 0;
    };

    using Inject = di::Deps<di::Optional<IBequest>, ProjectUtils::IUpdateDispatcher>;
    // Done here because a base destructor would run too late: m_Dispatcher and the Dispatcher
    // override would already be gone.
    ~BequestProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<IBequest> bequest, std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    ProjectUtils::BigNumber GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<IBequest> m_Bequest;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace GameView
