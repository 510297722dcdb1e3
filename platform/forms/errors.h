#pragma once

#include <stdexcept>
#include <string>

namespace forms {

// The run-time errors of the forms layer. Programs never catch them: the gate around every event
// handler reports what() in the standard failure message and ends the program.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// A number does not fit the integer type it is converted to, or a result is infinite.
class OverflowError : public Error {
public:
    using Error::Error;
};

// An array index lies outside the array's bounds.
class SubscriptError : public Error {
public:
    using Error::Error;
};

// A floating-point result is not a number.
class InvalidOperationError : public Error {
public:
    using Error::Error;
};

// A property was given a value it cannot take (an unknown system colour, a place off the pixel range).
class InvalidValueError : public Error {
public:
    using Error::Error;
};

// A program named a widget that its window's design does not have, or as the wrong kind.
class DesignError : public Error {
public:
    using Error::Error;
};

// The shortest text that reads back as the same double, without the locale's decimal comma.
std::string numberText(double value);

}  // namespace forms
