#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "core/Fault.h"

namespace rpg {

// A reference that does not keep its object alive, read like a shared pointer: the fields
// that point back along a chain of owners (a monster's target, who holds a character)
// use it, so two objects that point at each other still go when their lists drop them.
// An object that is gone reads as null; reaching through it is a NullAccess fault.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    WeakRef(const std::shared_ptr<U>& object) : ref_(object) {}

    std::shared_ptr<T> lock() const { return ref_.lock(); }
    void reset() { ref_.reset(); }
    bool expired() const { return ref_.expired(); }

    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*>>>
    operator std::shared_ptr<U>() const { return ref_.lock(); }
    explicit operator bool() const { return !ref_.expired(); }

    // The locked pointer lives to the end of the expression that reaches through it.
    std::shared_ptr<T> operator->() const {
        std::shared_ptr<T> object = ref_.lock();
        if (!object) throwFault(FaultKind::NullAccess, "null reference");
        return object;
    }
    T& operator*() const { return *operator->(); }

    template <class U>
    bool operator==(const std::shared_ptr<U>& other) const { return ref_.lock() == other; }
    bool operator==(const WeakRef& other) const { return ref_.lock() == other.ref_.lock(); }
    bool operator==(std::nullptr_t) const { return ref_.expired(); }

private:
    std::weak_ptr<T> ref_;
};

}  // namespace rpg
