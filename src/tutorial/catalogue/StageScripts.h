#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "di/Container.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// The scripts of the catalogue's stages, by stage name. A stage is listed once its script is
// here; until then the game plays as if it were passed.
struct StageScripts {
    using Factory = std::function<std::shared_ptr<IScript>(di::Container&)>;

    // Null for a stage without a script yet.
    static const Factory* Find(std::string_view stage);
};

}  // namespace Tutorial
