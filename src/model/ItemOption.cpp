/*
 * Pairs an option template with a value and makes display text from the template's name pattern;
 * both text methods share one replace helper and read the template through deref.
 */
#include "model/ItemOption.h"

#include <utility>

#include "core/Fault.h"
#include "model/ItemOptionTemplate.h"

namespace rpg {

namespace {
std::string replaceAll(const std::string& text, const std::string& what, const std::string& with) {
    // Searching for an empty text would match at the same position again and again, and the loop
    // below would not end.
    if (what.empty()) return text;
    std::string out;
    size_t from = 0;
    for (size_t found = text.find(what); found != std::string::npos; found = text.find(what, from)) {
        out.append(text, from, found - from);
        out += with;
        from = found + what.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
}  // namespace

ItemOption::ItemOption(ItemOptionTemplatePtr optionTemplate, int32_t param)
    : optionTemplate(std::move(optionTemplate)), param(param) {}

ItemOptionPtr ItemOption::fromId(int32_t optionId, int32_t param, const std::vector<ItemOptionTemplatePtr>& table) {
    // The id is moved before the table lookup: id 22 with value 5 becomes id 6 with value 5000.
    if (optionId == 22 || optionId == 23) {
        optionId -= 16;
        param *= 1000;
    }
    return std::make_shared<ItemOption>(at(table, optionId), param);
}

int32_t ItemOption::templateId() const { return deref(optionTemplate).optionId; }

std::string ItemOption::getText() const {
    return replaceAll(deref(optionTemplate).optionName, VALUE_PLACEHOLDER, std::to_string(param));
}

std::string ItemOption::getLabel() const {
    return replaceAll(deref(optionTemplate).optionName, ItemOptionTemplate::NAME_ONLY_MARKER, "");
}

}  // namespace rpg
