/*
 * Lays a std::iostream over a fixed span of chars, with the same bounds for reading and writing
 * but a position for each. Both seeks end in seekpos, which moves neither position when the target
 * lies outside the span.
 */
#include "framework/core/util/memory_stream.h"

namespace Zanvo {

MemoryStream::MemoryStream(std::span<char> bytes) : std::iostream(this) {
    char* const last = bytes.data() + bytes.size();
    setg(bytes.data(), bytes.data(), last);
    setp(bytes.data(), last);
}

MemoryStream::pos_type MemoryStream::seekoff(off_type offset, seekdir from, openmode which) {
    const char* const current = which & in ? gptr() : pptr();
    const char* const origin = from == beg ? eback() : (from == cur ? current : egptr());
    return seekpos(origin - eback() + offset, which);
}

MemoryStream::pos_type MemoryStream::seekpos(pos_type position, openmode which) {
    const off_type offset = position;
    if (offset < 0 || offset > egptr() - eback()) {
        return -1;
    }
    if (which & in) {
        setg(eback(), eback() + offset, egptr());
    }
    if (which & out) {
        // pbump moves relative to the current position, so setp first returns to the start.
        setp(pbase(), epptr());
        pbump(static_cast<int>(offset));
    }
    return position;
}

}  // namespace Zanvo
