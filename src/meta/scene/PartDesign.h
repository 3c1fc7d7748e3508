#pragma once

namespace Meta::UI {

// The designs in which a part of the rocket is seen.
enum class PartDesign { Both = 0, Interior = 1, Exterior = 2 };

}  // namespace Meta::UI
