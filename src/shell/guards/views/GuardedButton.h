#pragma once

#include <functional>
#include <string>

#include "core/speedup/PopUpHintLocation.h"

namespace engine {
class GameObject;
namespace widgets {
class Button;
}  // namespace widgets
}  // namespace engine

namespace GameView {

// Lets the button act only while the guard of the tag is open: the lock shows while it is shut,
// with each update post, and a tap then explains the lock on the given side of the button.
void GuardButton(engine::widgets::Button& button, const std::string& tag, engine::GameObject& lock,
                 PopUpHintLocation hintLocation, std::function<void()> onOpen);

}  // namespace GameView
