// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <variant>

// Why an operation could not be done, as the sentence the user is shown (UTF-8): a write the
// system refused, a birth that does not exist, a file that cannot be exported.
struct Failure {
    std::string message;
};

// A value, or the failure saying why there is none: a failure is an answer, not an exception,
// handed back to the one place of a command that shows it.
template<class T> using Result = std::variant<T, Failure>;

// The result of an operation that gives nothing but may fail.
struct Done { };
using Outcome = Result<Done>;

template<class T> const Failure *failureOf(const Result<T> &result)
{
    return std::get_if<Failure>(&result);
}
