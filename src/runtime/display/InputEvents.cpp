/*
 * Converts a touch's stage position into the coordinates of a given object.
 */
#include "runtime/display/InputEvents.hpp"

#include "runtime/display/DisplayObject.hpp"

namespace rt {

Point TouchEvent::location(const DisplayObject& space) const {
    return space.globalToLocal(mTouch.position);
}

} // namespace rt
