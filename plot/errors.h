// SPDX-FileCopyrightText: 2026 The Spline developers
// SPDX-License-Identifier: MIT
// The errors the plotter raises. Each carries the sentence shown to the user,
// kept with its length: the sentence may quote the user's text, which can hold
// any byte, NUL included, so what() (a C string) is not the way to read it.
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Unit1 {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : Exception(std::move(message), 0, 0) {}
    // A message whose bytes [quoteStart, quoteStart + quoteLength) are the
    // user's own text, so that a display can set them apart.
    Exception(std::string message, std::size_t quoteStart, std::size_t quoteLength)
        : message_(std::make_shared<const std::string>(std::move(message))), quoteStart_(quoteStart),
          quoteLength_(quoteLength)
    {
    }

    const std::string &Message() const noexcept { return *message_; }
    std::size_t quoteStart() const noexcept { return quoteStart_; }
    std::size_t quoteLength() const noexcept { return quoteLength_; }
    // Cut short at the first NUL; read Message() instead.
    const char *what() const noexcept override { return message_->c_str(); }

private:
    // Shared, so that copying an exception cannot throw.
    std::shared_ptr<const std::string> message_;
    std::size_t quoteStart_;
    std::size_t quoteLength_;
};

// A text that does not convert to the number it must hold.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Arithmetic that leaves the range of the numbers involved.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EOverflow : public EMathError {
public:
    using EMathError::EMathError;
};

// Throws Error with the message "\"<text>\"<rest>", the text marked as quoted.
template <typename Error>
[[noreturn]] void throwQuoting(std::string_view text, std::string_view rest)
{
    std::string message;
    message.reserve(text.size() + rest.size() + 2);
    message += '"';
    message += text;
    message += '"';
    message += rest;
    throw Error(std::move(message), 1, text.size());
}

} // namespace Unit1
