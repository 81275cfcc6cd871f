/*
 * Builds a task entry whose title and description are wrapped once, on construction, so a later
 * change of panel width does not rewrap them.
 */
#include "ui/WrappedTextEntry.h"

#include <algorithm>
#include <utility>

#include "core/Fault.h"
#include "core/IntOps.h"
#include "gfx/GameFont.h"
#include "core/Hook.h"
#include "ui/UiHooks.h"

namespace rpg {

// The steps are copied one by one because each string becomes an OptText; the targets and notes
// are moved in whole.
WrappedTextEntry::WrappedTextEntry(int32_t id, int32_t step, const std::string& title, const std::string& text,
                                   std::vector<std::string> steps, std::vector<int16_t> targets, int32_t progress,
                                   std::vector<std::string> notes)
    : taskId(toShort(id)),
      stepIndex(toByte(step)),
      titleLines(deref(GameFont::font07).wrapToArray(title, wrapWidth())),
      textLines(deref(GameFont::font11).wrapToArray(text, wrapWidth())),
      stepTexts(steps.begin(), steps.end()),
      stepTargets(std::move(targets)),
      progressCount(toShort(progress)),
      stepNotes(std::move(notes)) {}

int32_t WrappedTextEntry::wrapWidth() {
    // A panel 180 wide wraps its text at 160.
    return callHook(UiHooks::panelWidth, int32_t(0)) - WRAP_MARGIN;
}

}  // namespace rpg
