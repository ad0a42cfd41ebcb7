// service_failure.h - why a service check (crack width, stress limits,
// fatigue, water-tightness) failed on the reinforcement it was given: the
// check marks the failure in its first area (-1.0) and names the reason in
// a field of its record beside it, so that the list can say why.
#pragma once

#include <cstdint>

enum Service_Failure : int32_t {
    SERVICE_FAILURE_NONE = 0,
    // A state was found only beyond the yield strain f_yk / E_s of a bar:
    // the given steel yields under the load, no service state (the service
    // checks assume elastic steel, sigma_s <= f_yk).
    SERVICE_FAILURE_STEEL_YIELDS = 1,
    // No strain state carries the forces: the cracked section has no
    // equilibrium (no bar across the crack, or bars too weak for the load).
    SERVICE_FAILURE_NO_EQUILIBRIUM = 2,
    // Water-tightness: the compression zone of a state found is shallower
    // than required (a verdict on the state, not a missing state).
    SERVICE_FAILURE_ZONE_SHORT = 3,
};
