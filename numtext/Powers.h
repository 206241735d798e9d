#pragma once
// Tables of exact powers, built at compile time.

#include <array>
#include <cstddef>

namespace menzar::numtext {

// base^0 .. base^(N-1), each exact while it fits T.
template <typename T, std::size_t N> constexpr std::array<T, N> Powers(T base) {
    std::array<T, N> powers{};
    T p = 1;
    for (auto& power : powers) {
        power = p;
        p *= base;
    }
    return powers;
}

} // namespace menzar::numtext
