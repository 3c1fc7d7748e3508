#pragma once

#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/components/ObserverBehaviour.h"
#include "util/components/TranslationBehaviour.h"
#include "util/localization/Localization.h"

namespace GameView {

// The shared screen components with their collaborators from the container, for templates.

// Refreshes the update component on its own object.
class ScreenUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterBehaviour,
                                     public ProjectUtils::Injectable<ScreenUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

// A fixed text of the screen in the player's language.
class ScreenTranslationBehaviour final : public LocalizationUtils::TranslationBehaviour,
                                         public ProjectUtils::Injectable<ScreenTranslationBehaviour> {
public:
    using Inject = di::Deps<LocalizationUtils::Localization>;
};

}  // namespace GameView
