// The errors the plotter raises. Each carries the sentence shown to the user.
#pragma once

#include <stdexcept>

namespace Unit1 {

// A text that does not convert to the number it must hold.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Arithmetic that leaves the range of the numbers involved.
class EMathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

} // namespace Unit1
