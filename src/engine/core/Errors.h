#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Thrown on going through a handle that is empty or whose target has been destroyed.
class DeadHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A required argument was empty or already destroyed.
class ArgumentNullError : public std::invalid_argument {
public:
    explicit ArgumentNullError(const std::string& parameter)
        : std::invalid_argument("Argument '" + parameter + "' must not be null") {}
};

/// The call makes no sense in the current state of its object.
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Authored data is wrong. Thrown from `Object::Validate`, it reaches the log with the file and place in front.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
