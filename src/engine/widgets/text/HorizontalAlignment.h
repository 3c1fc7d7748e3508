/*
 * Names the horizontal placements a line of text can have.
 */
#pragma once

namespace engine::widgets {

enum class HorizontalAlignment { Left, Center, Right };

}  // namespace engine::widgets
