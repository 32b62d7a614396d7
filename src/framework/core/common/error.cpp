/*
 * Turns failures into a thrown std::runtime_error. A caught exception becomes text made of its
 * type name and message, that text becomes the description of an internal error, and the code,
 * info and description are thrown as one tabbed line. Report runs the callbacks before it raises,
 * because OnError does not return.
 */
#include "framework/core/common/error.h"

#include "engine/core/per_engine.h"
#include "engine/core/type_name.h"

namespace Zanvo {

std::string ErrorCode::ToString() const {
    return fmt::format("{}\t{}\t{}", code, info, desc);
}

namespace Error {
namespace {

struct Hook {
    Callback callback;
};

}  // namespace

void OnError(const ErrorCode& errorCode) {
    throw std::runtime_error(errorCode.ToString());
}

void OnError(const ErrorCode& errorCode, std::exception_ptr cause) {
    if (!cause) {
        throw std::runtime_error(errorCode.desc);
    }
    // std::throw_with_nested nests the exception that is being handled at that moment, so the
    // cause is rethrown first to make it current.
    try {
        std::rethrow_exception(cause);
    } catch (...) {
        std::throw_with_nested(std::runtime_error(errorCode.desc));
    }
}

void OnError(std::string_view error) {
    ErrorCode errorCode = ErrorCode::InternalError();
    errorCode.desc = error;
    OnError(errorCode);
}

void OnError(const std::exception& exception) {
    OnError(fmt::format("{}: {}", FullName(typeid(exception)), exception.what()));
}

Callback& OnErrorCallback() {
    return PerEngine<Hook>().callback;
}

void Check(bool check, std::string_view error) {
    if (!check) {
        OnError(std::runtime_error(std::string(error)));
    }
}

void detail::CheckArgument(bool check, std::string_view name) {
    if (!check) {
        OnError(std::invalid_argument(std::string(name)));
    }
}

void detail::Report(const std::exception& failure, const Callback& onError) {
    onError(failure);
    if (const Hook* hook = FindPerEngine<Hook>()) {
        hook->callback(failure);
    }
    OnError(failure);
}

}  // namespace Error

}  // namespace Zanvo
