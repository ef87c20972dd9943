// SDL keeps an error buffer for each thread that calls it, and frees it only on threads of its own making.
#pragma once

namespace rt {

/// Call before using SDL on a thread that may be a worker.
void tidySdlWhenThreadEnds();

} // namespace rt
