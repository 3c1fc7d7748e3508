/*
 * Gives the choices for placing content vertically: top, middle or bottom.
 */
#pragma once

namespace engine::widgets {

enum class VerticalAlignment { Top, Middle, Bottom };

}  // namespace engine::widgets
