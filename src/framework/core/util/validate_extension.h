#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/framework.h"

/// Checks in a chain: `Validate(name, IsShort, "too long").Validate(IsPolite, "rude").ErrorsArray()`.
namespace Zanvo::ValidateExtension {

/// A value, and the messages of the checks that it has failed so far.
template <class T>
struct ValidateResult {
    ValidateResult& Validate(auto predicate, std::string errorMessage) {
        if (!std::invoke(predicate, entity)) {
            errors.push_back(std::move(errorMessage));
        }
        return *this;
    }

    std::vector<std::string> ErrorsArray() const { return errors; }
    std::vector<std::string>& ErrorsList() { return errors; }

    T entity;
    std::vector<std::string> errors;
};

template <class T>
ValidateResult<T> Validate(T target, auto predicate, std::string errorMessage) {
    ValidateResult<T> result{std::move(target)};
    result.Validate(predicate, std::move(errorMessage));
    return result;
}

}  // namespace Zanvo::ValidateExtension
