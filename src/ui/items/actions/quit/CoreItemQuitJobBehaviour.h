/*
 * Forwards Quit to the job processor. Unlike the course counterpart it is no item component and
 * holds no item, because the processor's Quit takes no name.
 */
#pragma once

#include <memory>

#include "core/quit/QuitJobProcessor.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"

namespace ItemsView {

// Quits the current job without the panel.
class CoreItemQuitJobBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<CoreItemQuitJobBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::QuitJobProcessor>>;
    void Init(di::Optional<GameCore::QuitJobProcessor> processor) { m_QuitProcessor = std::move(processor); }

    void Quit();

private:
    // Null when the optional dependency is absent.
    std::shared_ptr<GameCore::QuitJobProcessor> m_QuitProcessor;
};

}  // namespace ItemsView
