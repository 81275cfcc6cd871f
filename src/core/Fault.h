#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace rpg {

// The failures the game logic may raise and catch: a null reference, an index out of
// range, division by zero, a bad cast, reading past a message body and a bad number text.
// Checked helpers throw these instead of running into undefined behaviour.
enum class FaultKind { NullAccess, IndexOutOfRange, Arithmetic, BadCast, EndOfBody, NumberFormat };

const char* faultKindName(FaultKind kind);

class Fault : public std::runtime_error {
public:
    Fault(FaultKind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    FaultKind kind() const { return kind_; }

private:
    FaultKind kind_;
};

[[noreturn]] void throwFault(FaultKind kind, const char* what);
[[noreturn]] void throwIndexFault(int64_t index, size_t size);

// The object a pointer refers to; a null pointer is a NullAccess fault.
template <class P>
decltype(auto) deref(const P& pointer) {
    if (!pointer) throwFault(FaultKind::NullAccess, "null reference");
    return *pointer;
}

// Checked element access for vectors, arrays and anything with size() and operator[].
template <class C>
decltype(auto) at(C& container, int64_t index) {
    if (index < 0 || uint64_t(index) >= uint64_t(std::size(container))) throwIndexFault(index, std::size(container));
    return container[size_t(index)];
}

// A checked downcast of a shared pointer: a non-null object of another class is BadCast.
template <class T, class U>
std::shared_ptr<T> checkedCast(const std::shared_ptr<U>& pointer) {
    if (!pointer) return nullptr;
    auto cast = std::dynamic_pointer_cast<T>(pointer);
    if (!cast) throwFault(FaultKind::BadCast, "bad cast");
    return cast;
}

}  // namespace rpg
