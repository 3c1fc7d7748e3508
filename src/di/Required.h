#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace di {

// A collaborator that is never empty, for a class that is also built by hand: the container
// always gives one, and an empty one fails here (std::invalid_argument), so the constructor
// checks nothing itself. List the class in Inject as usual; the parameter is `di::Required<T>`.
template <class T>
class Required : public std::shared_ptr<T> {
public:
    Required(std::nullptr_t) { Refuse(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Required(std::shared_ptr<U> object) : std::shared_ptr<T>(std::move(object)) {
        if (!*this) {
            Refuse();
        }
    }

private:
    [[noreturn]] static void Refuse() {
        throw std::invalid_argument("di::Required: a collaborator is missing");
    }
};

}  // namespace di
