#pragma once

#include "engine/Behaviour.h"

namespace ProjectUtils {

// An empty component whose only role is to run step sequences that must outlive every scene.
class WorkerBehaviour final : public engine::Behaviour {};

}  // namespace ProjectUtils
