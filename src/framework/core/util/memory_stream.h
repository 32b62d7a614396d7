#pragma once

#include <istream>
#include <span>

#include "framework/framework.h"

namespace Zanvo {

/// Reads and writes bytes where they lie. It cannot grow, and must not outlive them.
class MemoryStream : private std::streambuf, public std::iostream {
public:
    using std::iostream::off_type, std::iostream::pos_type;

    explicit MemoryStream(std::span<char> bytes);

private:
    pos_type seekoff(off_type offset, seekdir from, openmode which) override;
    pos_type seekpos(pos_type position, openmode which) override;
};

}  // namespace Zanvo
