#pragma once
// The error of the unit algebra: a definition or an expression it cannot take.

#include "platform/Exception.h"

namespace menzar::algebra {

class EAlgebraError : public Exception {
public:
    using Exception::Exception;
};

} // namespace menzar::algebra
