/*
 * Sets up binding statements and supplies the producers that do not depend on a class. Choose
 * stores a producer in the statement; running it later appends the resulting objects to the
 * caller's list or throws.
 */
#include "di/detail/Binding.h"

#include <algorithm>
#include <vector>

#include "di/Container.h"
#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/FrameScope.h"

namespace di {

namespace detail {

bool Binding::VisibleTo(TypeId consumer) const {
    // An empty consumer list means no limit, so the binding is visible even when the consumer is
    // null.
    return Consumers.empty() || std::find(Consumers.begin(), Consumers.end(), consumer) != Consumers.end();
}

void Choose(Binding& binding, Source from, TypeId concrete, const Caster* casters,
            Binding::Producer produce) {
    binding.From = from;
    binding.Concrete = concrete;
    binding.Produce = produce;
    for (std::size_t i = 0; i < binding.Contracts.size(); ++i) {
        // Casters are matched to contracts by position, so both lists must be in the same order.
        binding.Contracts[i].Cast = casters[i];
    }
    // Drops what an earlier choice left behind; a factory or kept object for the new choice must
    // therefore be set after this call.
    binding.Factory = nullptr;
    binding.SingleOfClass = true;
    binding.Kept.clear();
    binding.HasKept = false;
}

void AddAdjustment(Binding& binding, void* (*adjust)(void*)) {
    for (Binding::Callback& callback : binding.OnInstantiated) {
        // The newest step goes to the back, so a caller must walk the list backwards.
        callback.Adjust.push_back(adjust);
    }
}

void ProduceByMethod(Container& owner, const Binding& binding, std::vector<AnyPtr>& out) {
    binding.Factory(owner, binding, out);
}

void ProduceNothing(Container&, const Binding& binding, std::vector<AnyPtr>&) {
    throw MakeError(binding.Concrete,
                    "the container cannot construct it; bind it to a class, an instance, a method or another "
                    "binding");
}

void ProduceResolved(Container& owner, const Binding& binding, std::vector<AnyPtr>& out) {
    // Passing false makes the lookup mandatory rather than optional.
    out.push_back(owner.ResolveOne(binding.Concrete, false));
}

}  // namespace detail
}  // namespace di
