#pragma once

#include <any>
#include <mutex>
#include <span>

#include "engine/core/log.h"
#include "framework/core/util/array_extension.h"

namespace Zanvo {

template <class T>
class SimpleList;

/// Makes a comparison usable by the standard algorithms.
template <class T>
struct SimpleComparer {
    int Compare(const T& x, const T& y) const { return comparison(x, y); }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

    Comparison<T> comparison;
};

/// Walks a SimpleList by position, so the list may change meanwhile. It holds one of the list's slots until it goes.
template <class T>
class SimpleEnumerator {
public:
    SimpleEnumerator(const SimpleEnumerator&) = delete;
    SimpleEnumerator& operator=(const SimpleEnumerator&) = delete;
    ~SimpleEnumerator() { Dispose(); }

    bool MoveNext() {
        if (indexNext < 0 || indexNext >= list.Count()) {
            indexNext = -1;
            return false;
        }
        current = list[indexNext];
        ++indexNext;
        return true;
    }

    const T& Current() const { return current; }
    /// Throws std::logic_error before the first element and after the last.
    std::any UntypedCurrent() const {
        if (indexNext <= 0) {
            throw std::logic_error("the enumerator is not on an element");
        }
        return current;
    }
    void Reset() { indexNext = 0; }

    void Dispose() {
        if (holdsSlot) {
            holdsSlot = false;
            ++list.idleEnumerators;
        }
    }

private:
    friend class SimpleList<T>;

    explicit SimpleEnumerator(const SimpleList<T>& list) : list(list) { --list.idleEnumerators; }

    const SimpleList<T>& list;
    int indexNext = 0;
    T current{};
    bool holdsSlot = true;
};

/// A growable array that is lenient about positions. Calls that take a std::any throw std::bad_any_cast unless it
/// holds a T.
template <class T>
class SimpleList {
public:
    /// The argument is the number of enumerators that may be open at once, and not a number of elements.
    explicit SimpleList(int enumerators = 0) : idleEnumerators(std::max(enumerators, kFewestEnumerators)) {}

    int Count() const { return length; }
    int Capacity() const { return static_cast<int>(items.size()); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.begin() + length; }

    T& operator[](int index) { return items[Checked(index)]; }
    const T& operator[](int index) const { return items[Checked(index)]; }
    /// The indexer for callers that hold values of any type.
    std::any GetAt(int index) const { return (*this)[index]; }
    /// An empty value writes a default element.
    void SetAt(int index, const std::any& value) { (*this)[index] = value.has_value() ? std::any_cast<T>(value) : T{}; }

    void Add(T element) { Insert(length, std::move(element)); }
    /// An empty value adds a default element. Returns its position.
    int Add(const std::same_as<std::any> auto& value) {
        Add(value.has_value() ? std::any_cast<T>(value) : T{});
        return length - 1;
    }
    void AddRange(const auto& collection) {
        for (T& element : std::vector<T>(std::begin(collection), std::end(collection))) {
            Add(std::move(element));
        }
    }

    /// Past the end it appends; before the start it gives false.
    bool Insert(int index, T element) {
        if (index < 0) {
            return false;
        }
        if (length == Capacity()) {
            items.resize(std::max(2 * length, 2));
        }
        const auto last = items.begin() + length;
        *last = std::move(element);
        std::rotate(items.begin() + std::min(index, length), last, last + 1);
        ++length;
        return true;
    }
    bool Insert(int index, const std::same_as<std::any> auto& value) { return Insert(index, std::any_cast<T>(value)); }

    int IndexOf(const T& element) const {
        const auto found = std::find(begin(), end(), element);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    /// A value of another type is simply not found.
    int IndexOf(const std::same_as<std::any> auto& value) const {
        const T* element = std::any_cast<T>(&value);
        return element ? IndexOf(*element) : -1;
    }
    int FirstIndexOf(const T& element) const { return IndexOf(element); }
    int LastIndexOf(const T& element) const {
        const auto found = std::find(std::reverse_iterator(end()), items.rend(), element);
        return static_cast<int>(items.rend() - found) - 1;
    }
    bool Contains(const auto& element) const { return IndexOf(element) >= 0; }

    T Find(auto predicate) const { return IEnumerableExtenssion::Find(*this, predicate); }
    SimpleList FindAll(auto predicate) const {
        SimpleList matches;
        matches.AddRange(IEnumerableExtenssion::FindAll(*this, predicate));
        return matches;
    }

    bool Remove(const auto& element) {
        const int index = IndexOf(element);
        RemoveAt(index);
        return index >= 0;
    }
    /// A bad position is ignored. The slot past the new end keeps what stood there, as GetAllItems shows.
    void RemoveAt(int index) {
        if (Holds(index)) {
            std::copy(items.begin() + index + 1, items.begin() + length, items.begin() + index);
            --length;
        }
    }
    /// A default element when the list is empty.
    T RemoveEnd() {
        if (length == 0) {
            return T{};
        }
        --length;
        T last = std::move(items[length]);
        items[length] = T{};
        return last;
    }
    /// How many were removed; -1 for a bad position.
    int RemoveAllFrom(int index) {
        if (!Holds(index)) {
            return -1;
        }
        std::fill(items.begin() + index, items.begin() + length, T{});
        const int removed = length - index;
        length = index;
        return removed;
    }
    void Clear() { RemoveAllFrom(0); }

    void Sort(const Comparison<T>& comparison) {
        std::span elements(items.data(), length);
        ArrayExtension::Sort(elements, comparison);
    }

    /// Every slot, used or not.
    std::span<T> GetAllItems() { return items; }
    std::vector<T> ToArray() const { return {begin(), end()}; }
    void CopyTo(std::span<T> target, int startIndex) const {
        if (startIndex < 0 || std::ssize(target) - startIndex < length) {
            throw std::out_of_range("the elements do not fit the target");
        }
        std::copy(begin(), end(), target.begin() + startIndex);
    }

    /// Logs and throws std::out_of_range when too many are open.
    SimpleEnumerator<T> GetEnumerator() const {
        if (idleEnumerators == 0) {
            Log::Error("use too much enumerators");
            throw std::out_of_range("use too much enumerators");
        }
        return SimpleEnumerator<T>(*this);
    }

    static constexpr bool IsReadOnly() { return false; }
    static constexpr bool IsSynchronized() { return false; }
    /// For callers that share the list between threads; the list itself never locks it.
    std::recursive_mutex& SyncRoot() const { return *syncRoot; }

    /// A note for callers; the list grows regardless.
    bool isFixedSize = false;

private:
    friend class SimpleEnumerator<T>;

    static constexpr int kFirstCapacity = 10;
    static constexpr int kFewestEnumerators = 5;

    bool Holds(int index) const { return index >= 0 && index < length; }
    int Checked(int index) const {
        if (!Holds(index)) {
            throw std::out_of_range(fmt::format("a list of {} has no position {}", length, index));
        }
        return index;
    }

    std::vector<T> items = std::vector<T>(kFirstCapacity);
    int length = 0;
    mutable int idleEnumerators;
    std::unique_ptr<std::recursive_mutex> syncRoot = std::make_unique<std::recursive_mutex>();
};

}  // namespace Zanvo
