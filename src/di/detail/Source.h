#pragma once

namespace di {

namespace detail {

enum class Source { New, Instance, Method, MethodMultiple, Resolve };

}  // namespace detail
}  // namespace di
