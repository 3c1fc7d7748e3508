#pragma once

namespace Meta::UI {

// The mast's animation of a part's first build.
enum class MastBuildAnimation { None = 0, Part_1, Part_2, Part_3, Part_4, Part_5, Part_6, Part_7 };

}  // namespace Meta::UI
