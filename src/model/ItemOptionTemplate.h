#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// One kind of item option, from the server's option catalogue (the option id is its index).
class ItemOptionTemplate : public Object {
public:
    // A name that starts with this names an option shown by its name alone (a switch).
    // The server writes it into its option names.
    static constexpr const char* NAME_ONLY_MARKER = "$";

    ItemOptionTemplate() = default;
    ItemOptionTemplate(int32_t optionId, std::string optionName, int8_t optionType);

    int32_t optionId = 0;
    // The option's text pattern (see ItemOption).
    std::string optionName;
    int8_t optionType = 0;

    bool isNameOnly() const;
};

}  // namespace rpg
