/*
 * Turns the start of the spaceport's building into a finished tutorial step, passed to the
 * dispatcher under a fixed stage and step name.
 */
#pragma once

#include <memory>
#include <utility>

#include "di/Deps.h"
#include "meta/spaceport/ISpacePortHandler.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"

namespace Tutorial {

// Tells the tutorial's handlers that the spaceport's building was accepted.
class SpacePortTutorialHandler final : public SpacePortDialog::ISpacePortHandler {
public:
    static constexpr const char* Stage = "Spaceport";
    static constexpr const char* AcceptStep = "spaceport_accept";

    using Inject = di::Deps<TutorialEventsDispatcher>;
    explicit SpacePortTutorialHandler(std::shared_ptr<TutorialEventsDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    // Reported when building starts, not when it ends, so the step does not wait for construction.
    // The dispatcher is used unchecked and must not be null.
    void OnStartBuilding() override { m_Dispatcher->OnStepFinished(Stage, AcceptStep); }
    void OnFinishBuilding() override {}

private:
    std::shared_ptr<TutorialEventsDispatcher> m_Dispatcher;
};

}  // namespace Tutorial
