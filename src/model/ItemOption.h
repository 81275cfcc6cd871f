#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

// One option of an item: an option template and its value.
class ItemOption : public Object {
public:
    // Where the value goes in an option's name. The server writes it into its option names.
    static constexpr const char* VALUE_PLACEHOLDER = "#";

    ItemOption() = default;
    ItemOption(ItemOptionTemplatePtr optionTemplate, int32_t param);
    // The option of that id in the option table (the game screen's item option templates).
    // Ids 22 and 23 are kept as 6 and 7 with the value in thousandths; an id outside the
    // table is an IndexOutOfRange fault.
    static ItemOptionPtr fromId(int32_t optionId, int32_t param, const std::vector<ItemOptionTemplatePtr>& table);

    ItemOptionTemplatePtr optionTemplate;
    int32_t param = 0;
    // The collection entries' options: the entry level from which the option applies.
    int8_t requiredLevel = 0;

    int32_t templateId() const;
    // The name with every placeholder replaced by the value.
    std::string getText() const;
    // The name with every name-only marker taken out; the value is not shown.
    std::string getLabel() const;
};

}  // namespace rpg
