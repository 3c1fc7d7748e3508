/*
 * Declares a panel that sends the chosen speed to an optional delegate and shows the state it
 * reports, with a countdown for a timed pause. The indicators and the label are set from outside
 * and must be in place before Awake, which connects them once.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/GameSpeed.h"
#include "core/speedup/ISpeedUpTimePanelDelegate.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "platform/culture/Culture.h"
#include "ui/speedup/SpeedUpTimeIndicatorBehaviour.h"
#include "util/views/ObserverBehaviour.h"
#include "util/views/TimerBehaviour.h"

namespace GameView {

// The three speeds and the time left of a timed pause.
class SpeedUpTimePanelBehaviour final : public ProjectUtils::ObserverBehaviour,
                                        public ProjectUtils::Injectable<SpeedUpTimePanelBehaviour> {
public:
    // Shows nothing that a job's or a course's month changes.
    bool Follows(ProjectUtils::UpdateScope scope) const override { return scope == ProjectUtils::UpdateScope::Anything; }
    using IDelegate = ISpeedUpTimePanelDelegate;
    using Inject = di::Deps<di::Optional<IDelegate>, ProjectUtils::IUpdateDispatcher>;

    // Runs while m_Dispatcher is still held and the Dispatcher() override can still be called;
    // neither is true any more in the base destructor.
    ~SpeedUpTimePanelBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<IDelegate> delegate, std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher);

    // Null entries are skipped.
    std::vector<SpeedUpTimeIndicatorBehaviour*> m_Indicators;
    engine::widgets::Text* m_TimerLabel = nullptr;

    void Activate(GameSpeed speed);
    // "m:ss", minutes without a leading zero.
    static std::string FormatTime(platform::TimeSpan timeRemain);
    // Null before Awake, and afterwards too if no label was set.
    ProjectUtils::TimerBehaviour* GetTimer() const { return m_TimerBehaviour; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void Awake() override;
    void UpdateView(bool animated) override;

private:
    void OnTick(platform::TimeSpan timeRemain);

    std::shared_ptr<IDelegate> m_Delegate;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    // Added in Awake to the panel's own game object, which is why nothing is deleted here.
    ProjectUtils::TimerBehaviour* m_TimerBehaviour = nullptr;
};

}  // namespace GameView
