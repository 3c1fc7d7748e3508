#pragma once

#include <memory>

#include "boosters/changes/GameBoostersChangeDetector.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/save/ISaveHandler.h"

namespace GameBoosters {

// Takes in every change that some refresh already showed, so the once-a-second check posts only
// what nobody showed yet. Only a post of anything has shown it to every screen.
class GameBoostersChangeDetectorController final : public ProjectUtils::IUpdateDispatcher::IObserver,
                                                   public SaveSystem::IPostSaveHandler {
public:
    using Inject = di::Deps<GameBoostersChangeDetector>;
    explicit GameBoostersChangeDetectorController(di::Required<GameBoostersChangeDetector> detector)
        : m_Detector(std::move(detector)) {}

    void OnUpdate() override { m_Detector->Update(); }
    bool Follows(ProjectUtils::UpdateScope scope) const override {
        return scope == ProjectUtils::UpdateScope::Anything;
    }
    void OnLoaded() override { m_Detector->Update(); }
    void OnRestarted() override { m_Detector->Update(); }

private:
    std::shared_ptr<GameBoostersChangeDetector> m_Detector;
};

}  // namespace GameBoosters
