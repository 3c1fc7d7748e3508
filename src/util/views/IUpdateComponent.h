#pragma once

namespace ProjectUtils {

// A screen component refreshed by an updater on its object instead of observing on its own.
class IUpdateComponent {
public:
    virtual ~IUpdateComponent() = default;
    virtual void UpdateView(bool animated) = 0;
};

}  // namespace ProjectUtils
