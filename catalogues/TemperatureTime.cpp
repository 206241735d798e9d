#include "catalogues/TemperatureTime.h"

namespace menzar {

// Filled in with the two families' tables; until then the handles stay illegal.
void RegisterTemperatureAndTime(TConvFamily& temperature, TConvFamily& time) {
    temperature = IllegalFamily;
    time = IllegalFamily;
}

} // namespace menzar
