#pragma once

#include <string>
#include <vector>

namespace Zanvo {

/// The calls that are running at some moment, kept as return addresses and named only when asked.
class CallStack {
public:
    /// The calls that led to this one, the innermost first.
    [[gnu::noinline]] static CallStack Current();

    /// One line a call, the innermost first: the function's name where the program exports it, else the file that
    /// holds the code and the offset in it.
    std::vector<std::string> Lines() const;
    bool IsEmpty() const { return frames.empty(); }

private:
    std::vector<void*> frames;
};

/// The readable name of the function at that address; empty where the program does not export one.
std::string FunctionAt(void* address);

}  // namespace Zanvo
