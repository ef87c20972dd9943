/*
 * Frees SDL's data for the calling thread when that thread ends, through a thread_local destructor
 * set up once per thread.
 */
#include "runtime/assets/DecoderThread.hpp"

#include <SDL.h>

namespace rt {

void tidySdlWhenThreadEnds() {
    struct Tidier {
        ~Tidier() { SDL_TLSCleanup(); }
    };
    thread_local const Tidier tidier;
}

} // namespace rt
