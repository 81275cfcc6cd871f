#pragma once

#include <cstdint>

#include "model/Fwd.h"
#include "core/HashMap.h"

namespace rpg {

// Every item template the server has sent, by its 16-bit id.
class TemplateTableById {
public:
    static HashMap<int16_t, ItemTemplatePtr> templates;

    // Under the template's own id; a template already there under that id is replaced.
    static void add(const ItemTemplatePtr& itemTemplate);
    static ItemTemplatePtr get(int16_t id);

    static void resetStatics();
};

}  // namespace rpg
