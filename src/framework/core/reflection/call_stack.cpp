/*
 * Captures raw return addresses first and turns them into text only when Lines is called, so
 * taking a stack costs no symbol lookups.
 */
#include "framework/core/reflection/call_stack.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

namespace Zanvo {
namespace {

constexpr int kDeepest = 64;

std::string PlaceOf(void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || !symbol.dli_fname) {
        return fmt::format("{}", address);
    }
    const std::string name = FunctionAt(address);
    if (!name.empty()) {
        return name;
    }
    // With the module loaded at 0x1000, address 0x1234 reads as the file name followed by
    // "+0x234", which does not depend on where the module was loaded.
    return fmt::format("{}+{:#x}", std::filesystem::path(symbol.dli_fname).filename().native(),
                       reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(symbol.dli_fbase));
}

}  // namespace

CallStack CallStack::Current() {
    CallStack stack;
    // One slot more than the limit, because the first frame is this function's own and is erased
    // below.
    stack.frames.resize(kDeepest + 1);
    // At least one element must remain, or the erase would act on an empty vector.
    stack.frames.resize(std::max(backtrace(stack.frames.data(), kDeepest + 1), 1));
    stack.frames.erase(stack.frames.begin());
    return stack;
}

std::vector<std::string> CallStack::Lines() const {
    std::vector<std::string> lines;
    for (void* frame : frames) {
        lines.push_back(PlaceOf(frame));
    }
    return lines;
}

std::string FunctionAt(void* address) {
    Dl_info symbol{};
    if (dladdr(address, &symbol) == 0 || !symbol.dli_sname) {
        return {};
    }
    // The demangler allocates its result with malloc, hence std::free. It gives null for a name
    // that is not mangled, such as a C function's, and the raw symbol is then returned.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(symbol.dli_sname, nullptr, nullptr, nullptr), &std::free);
    return readable ? readable.get() : symbol.dli_sname;
}

}  // namespace Zanvo
