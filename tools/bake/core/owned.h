// Ownership of the handles that C libraries give out.
#pragma once

#include <memory>

namespace zandrel::bake {

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace zandrel::bake
