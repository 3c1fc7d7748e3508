#pragma once

namespace di {

namespace detail {

enum class Lifetime { PerRequest, Cached, Single };

}  // namespace detail
}  // namespace di
