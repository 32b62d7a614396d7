#include "framework/data/nrbf/type_names.h"

namespace Zanvo::Nrbf {
namespace {

constexpr int kDeepestNesting = 16;

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

/// Reads one name from the front of `rest`, with its generic arguments, and leaves the rest.
class NameReader {
public:
    explicit NameReader(std::string_view rest) : rest(rest) {}

    std::string Name(int depth = 0) {
        const std::size_t end = rest.find_first_of("[],");
        std::string name(Trimmed(rest.substr(0, end)));
        rest.remove_prefix(std::min(end, rest.size()));
        if (depth < kDeepestNesting && Takes('[')) {
            if (rest.starts_with(']')) {
                // An array's brackets, which hold no argument.
                rest.remove_prefix(1);
                return name + "[]";
            }
            name += '[' + Argument(depth + 1);
            while (Takes(',')) {
                name += ',' + Argument(depth + 1);
            }
            Takes(']');
            name += ']';
        }
        return name;
    }

    std::string_view Rest() const { return rest; }

private:
    /// `[Name, Assembly]`, or a bare name as this game writes it.
    std::string Argument(int depth) {
        if (!Takes('[')) {
            return Name(depth);
        }
        std::string name = Name(depth);
        // The assembly's own text holds no brackets.
        rest.remove_prefix(std::min(rest.find(']'), rest.size()));
        Takes(']');
        return name;
    }

    bool Takes(char mark) {
        rest = Trimmed(rest);
        if (!rest.starts_with(mark)) {
            return false;
        }
        rest.remove_prefix(1);
        return true;
    }

    std::string_view rest;
};

}  // namespace

std::string WithoutAssemblies(std::string_view recorded) {
    // The spellings of earlier builds, which came from a compiler, are read as they stand.
    if (recorded.find('<') != std::string_view::npos) {
        return std::string(recorded);
    }
    NameReader reader(recorded);
    std::string name = reader.Name();
    // What is left is the class's own assembly after a comma; anything else the reader did not understand is kept, so
    // that the name matches nothing rather than the wrong type.
    const std::string_view rest = Trimmed(reader.Rest());
    return rest.empty() || rest.starts_with(',') ? name : std::string(recorded);
}

}  // namespace Zanvo::Nrbf
