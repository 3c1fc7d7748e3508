/*
 * Declares the link between a tag and the timer views below an object. The nested factory
 * interface makes the timer, so this class needs no knowledge of how timers are built. Timers can
 * also be handed in directly through SetTimer.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"

namespace TimerView {

// Hands the timer of its tag to every timer component under it when it starts.
class TimerProviderBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<TimerProviderBehaviour> {
public:
    class IFactory {
    public:
        virtual ~IFactory() = default;
        // May return null for a tag; Start then leaves the components as they were.
        virtual TimerPtr Create(std::string_view tag) = 0;
    };

    using Inject = di::Deps<di::Optional<IFactory>>;
    void Init(di::Optional<IFactory> factory) { m_Factory = std::move(factory); }

    // Read once, in Start, so it has to be set before then.
    std::string m_Tag;

    void SetTimer(const TimerPtr& timer);

protected:
    void Start() override;

private:
    std::shared_ptr<IFactory> m_Factory;
};

}  // namespace TimerView
