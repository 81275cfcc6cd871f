#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rpg {

// The common root of the client's reference objects, so untyped parameters and lists can
// hold any of them; "not a Character counts as none" is a dynamic_pointer_cast.
class Object {
public:
    virtual ~Object() = default;
};

using ObjectPtr = std::shared_ptr<Object>;

// A value carried where an object is expected (a command parameter, a list element).
template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T v) : value(std::move(v)) {}
    T value;
};

using BoxedInt = Boxed<int32_t>;
using BoxedText = Boxed<std::string>;

// Text that may be absent, where the absent text and the empty text behave differently.
using OptText = std::optional<std::string>;

}  // namespace rpg
