/*
 * Fills one collaborator parameter, trying the arguments given to the construction before asking
 * the container.
 */
#include "di/detail/Dep.h"

#include "di/Container.h"
#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/ArgumentCursor.h"

namespace di {

namespace detail {

AnyPtr ResolveParameter(Container& container, ArgumentCursor& arguments, TypeId given, TypeId contract,
                        bool optional) {
    // Taking the object also marks it as used, which the later CheckAllUsed depends on.
    if (const AnyPtr* object = arguments.Take(given)) {
        return *object;
    }
    return container.ResolveOne(contract, optional);
}

}  // namespace detail
}  // namespace di
