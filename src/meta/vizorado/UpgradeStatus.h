/*
 * Lists what an upgrade check can answer: open, or why not.
 */
#pragma once

namespace Vizorado {

enum class UpgradeStatus { Available = 0, NeedJob = 1, NeedBusiness = 2, Finished = 3 };

}  // namespace Vizorado
