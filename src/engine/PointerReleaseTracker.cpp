#include "engine/PointerReleaseTracker.h"

#include "engine/Engine.h"
#include "engine/PointerEvent.h"

namespace engine {

PointerReleaseTracker::PointerReleaseTracker(Engine& engine)
    : m_Engine(engine), m_HandlerId(engine.AddInputHandler([this](const PointerEvent& e) {
          if (e.Type == PointerEvent::Kind::Up && e.PointerId == PrimaryPointerId) {
              // Events are delivered after the frame has begun, so this is the current frame.
              m_ReleasedFrame = m_Engine.GetTime().GetFrameCount();
          }
      })) {}

PointerReleaseTracker::~PointerReleaseTracker() {
    m_Engine.RemoveInputHandler(m_HandlerId);
}

bool PointerReleaseTracker::WasPrimaryReleasedThisFrame() const {
    return m_ReleasedFrame >= 0 && m_ReleasedFrame == m_Engine.GetTime().GetFrameCount();
}

}  // namespace engine
