#pragma once

#include <compare>
#include <string>
#include <vector>

namespace fendrake {

/// A dotted version number. Missing parts count as 0, so 1.2 equals 1.2.0.
class Version {
public:
    /// Throws std::invalid_argument for a part that is not a number.
    explicit Version(std::string_view version);

    int Length() const { return static_cast<int>(num_array.size()); }
    void Add(int index, int count) { num_array.at(index) += count; }
    void AddLast(int count) { Add(Length() - 1, count); }
    /// -1, 0 or 1.
    int CompareTo(const Version& other) const;
    std::string ToString() const;

    std::weak_ordering operator<=>(const Version& other) const { return CompareTo(other) <=> 0; }
    bool operator==(const Version& other) const { return CompareTo(other) == 0; }

private:
    std::vector<int> num_array;
};

}  // namespace fendrake
