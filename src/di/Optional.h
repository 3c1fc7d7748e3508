#pragma once

#include <memory>
#include <utility>

namespace di {

// A collaborator that may not be bound yet: a nullable shared pointer.
template <class T>
class Optional : public std::shared_ptr<T> {
public:
    Optional() = default;
    Optional(std::nullptr_t) {}
    Optional(std::shared_ptr<T> object) : std::shared_ptr<T>(std::move(object)) {}
};

}  // namespace di
