#pragma once

#include "frame/save/SaveOrder.h"

namespace ProjectUtils {

// The order in which the game's save handlers save, load and start a new life, and its post-save
// handlers hear of it. Every handler the game binds is listed here once.
SaveSystem::SaveOrder GameSaveOrder();

}  // namespace ProjectUtils
