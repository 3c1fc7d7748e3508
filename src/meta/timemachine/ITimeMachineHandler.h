/*
 * The offer's three events as calls; TimeMachineDispatcher makes them on its handlers.
 */
#pragma once

namespace TimeMachineSystem {

class ITimeMachineHandler {
public:
    virtual ~ITimeMachineHandler() = default;
    virtual void OnPerformed() = 0;
    virtual void OnActivated() = 0;
    virtual void OnFinished() = 0;
};

}  // namespace TimeMachineSystem
