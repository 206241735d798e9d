#pragma once
// The error kinds every module raises. Each carries the exact message the user or caller sees.

#include <exception>
#include <string>

namespace menzar {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// The floating-point failures: detected wherever an extended intermediate or a double is formed.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
    EZeroDivide() : Exception("Floating point division by zero") {}
};

class EOverflow : public Exception {
public:
    using Exception::Exception;
    EOverflow() : Exception("Floating point overflow") {}
};

class EInvalidOp : public Exception {
public:
    using Exception::Exception;
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

} // namespace menzar
