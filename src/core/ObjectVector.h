#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/Object.h"

namespace rpg {

// Spare backing lists shared by all vectors of one element type, so the many short-lived
// vectors of a tick do not each allocate. Guarded by a lock: vectors are made on the
// network threads too.
template <class T>
class ObjectVectorPool {
public:
    static constexpr size_t INITIAL_CAPACITY = 32;
    static constexpr size_t MAX_KEPT_CAPACITY = 1024;
    static constexpr size_t MAX_SPARE_LISTS = 500;

    static std::vector<T> take() {
        {
            std::lock_guard lock(instance().mutex);
            auto& spare = instance().spare;
            if (!spare.empty()) {
                std::vector<T> list = std::move(spare.back());
                spare.pop_back();
                list.clear();
                return list;
            }
        }
        std::vector<T> list;
        list.reserve(INITIAL_CAPACITY);
        return list;
    }

    static void give(std::vector<T>&& list) {
        list.clear();
        if (list.capacity() > MAX_KEPT_CAPACITY) {
            std::vector<T> trimmed;
            trimmed.reserve(MAX_KEPT_CAPACITY);
            list = std::move(trimmed);
        }
        std::lock_guard lock(instance().mutex);
        if (instance().spare.size() < MAX_SPARE_LISTS) instance().spare.push_back(std::move(list));
    }

    static size_t spareCount() {
        std::lock_guard lock(instance().mutex);
        return instance().spare.size();
    }

    static void clear() {
        std::lock_guard lock(instance().mutex);
        instance().spare.clear();
    }

private:
    std::mutex mutex;
    std::vector<std::vector<T>> spare;

    static ObjectVectorPool& instance() {
        static ObjectVectorPool pool;
        return pool;
    }
};

// The list type of the whole client. No operation ever fails on a bad index: reads outside
// give the empty element (null pointer, absent text) and writes outside do nothing.
// `T` is the element itself: a shared pointer (compared by identity) or an OptText
// (compared by content).
template <class T = ObjectPtr>
class ObjectVector {
public:
    using Pool = ObjectVectorPool<T>;

    ObjectVector() : items_(Pool::take()) {}
    explicit ObjectVector(const std::string& /*name*/) : ObjectVector() {}
    ObjectVector(const ObjectVector& other) : items_(Pool::take()) { items_ = other.items_; }
    ObjectVector(ObjectVector&& other) noexcept : items_(std::move(other.items_)) { ++other.version_; }
    ObjectVector& operator=(const ObjectVector& other) {
        if (this != &other) items_ = other.items_;
        ++version_;
        return *this;
    }
    ObjectVector& operator=(ObjectVector&& other) noexcept {
        items_ = std::move(other.items_);
        ++version_;
        ++other.version_;
        return *this;
    }

    int32_t size() const { return int32_t(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    T elementAt(int32_t index) const {
        if (index < 0 || index >= size()) return T{};
        return items_[size_t(index)];
    }
    // The element itself, for scans that only look at it (no count change of a shared
    // pointer); the empty element outside.
    const T& elementRef(int32_t index) const {
        static const T empty{};
        if (index < 0 || index >= size()) return empty;
        return items_[size_t(index)];
    }
    T firstElement() const { return elementAt(0); }
    T lastElement() const { return elementAt(size() - 1); }

    void addElement(T element) {
        items_.push_back(std::move(element));
        ++version_;
    }

    void insertElementAt(T element, int32_t index) {
        if (index < 0 || index > size()) return;
        ++version_;
        items_.insert(items_.begin() + index, std::move(element));
    }

    void setElementAt(T element, int32_t index) {
        if (index < 0 || index >= size()) return;
        ++version_;
        items_[size_t(index)] = std::move(element);
    }

    void removeElementAt(int32_t index) {
        if (index < 0 || index >= size()) return;
        ++version_;
        items_.erase(items_.begin() + index);
    }

    void removeElement(const T& element) {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == element) {
                ++version_;
                items_.erase(items_.begin() + std::ptrdiff_t(i));
                return;
            }
        }
    }

    bool contains(const T& element) const {
        for (const auto& item : items_) {
            if (item == element) return true;
        }
        return false;
    }

    int32_t indexOf(const T& element) const {
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i] == element) return int32_t(i);
        }
        return -1;
    }

    // Gives the backing list back to the pool and takes a fresh one (usually the same list,
    // cleared and trimmed).
    void removeAllElements() {
        Pool::give(std::move(items_));
        items_ = Pool::take();
        ++version_;
    }

    std::string toString() const { return "ObjectVector[" + std::to_string(items_.size()) + " elements]"; }

    // The backing list's capacity, for checks of the pool's trimming.
    size_t capacity() const { return items_.capacity(); }

    // Read-only walks; a list changed while walked is walked by index instead.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // Changes with every change of which element stands where (not with changes inside an
    // element), so that an index over the list knows when to rebuild.
    uint64_t version() const { return version_; }

private:
    std::vector<T> items_;
    uint64_t version_ = 0;
};

}  // namespace rpg
