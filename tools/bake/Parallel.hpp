// Spreads independent pieces of work over the machine's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `work` for 0 .. count - 1 and returns when all are done; passes on an error that one threw.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace bake
