#pragma once

namespace Meta::UI {

// The rocket is seen from outside or cut open.
enum class RocketDesign { Interior = 0, Exterior = 1 };

}  // namespace Meta::UI
