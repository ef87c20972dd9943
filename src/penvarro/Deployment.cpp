/*
 * Holds the one Deployment of the process, made on the first call.
 */
#include "penvarro/Deployment.hpp"

#include "runtime/core/Immortal.hpp"

namespace penvarro {

Deployment& Deployment::current() {
    static rt::Immortal<Deployment> instance;
    return *instance;
}

} // namespace penvarro
