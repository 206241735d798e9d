#pragma once
// The failures that end menzar-convert without a result (exit status 2). The message is printed
// after the program's name.

#include "platform/Exception.h"

namespace menzar {

// Unknown or ambiguous names, a VALUE that is not a number.
class ECommandError : public Exception {
public:
    using Exception::Exception;
};

// Arguments that do not form a command; the program adds a pointer to --help.
class EUsageError : public ECommandError {
public:
    using ECommandError::ECommandError;
};

} // namespace menzar
