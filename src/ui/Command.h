#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "core/Object.h"
#include "gfx/Fwd.h"

namespace rpg {

// The client's button and menu entry: a caption or an icon, a listener, an action id and a
// parameter. Firing it calls perform on its listener; it also paints itself as a three-slice
// text button or an icon button and tests pointer hits on its rectangle.
class Command : public Object {
public:
    using TextCallback = std::function<void(const std::string&)>;

    // Caps and slices of the text button: 10 logical pixels wide, 24 high.
    static constexpr int32_t SLICE_WIDTH = 10;
    static constexpr int32_t SLICE_HEIGHT = 24;
    static constexpr int32_t NORMAL_PAINT_WIDTH = 76;
    static constexpr int32_t WIDE_WIDTH = 160;

    TextCallback textCallback;
    std::string caption;
    std::vector<std::string> captionLines;
    // Not owning: the listener is usually the screen or dialog that owns this command.
    std::weak_ptr<ActionListener> listener;
    int32_t actionId = 0;
    bool playsSound = true;
    ImagePtr image;
    ImagePtr focusImage;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t halfWidth = 0;
    bool isFocused = false;
    ObjectPtr param;
    int32_t type = 0;
    std::string subText;
    bool itemFrame = false;
    bool marked = false;

    Command();
    Command(std::string caption, const ActionListenerPtr& listener, int32_t actionId, ObjectPtr param);
    Command(std::string caption, const ActionListenerPtr& listener, int32_t actionId, ObjectPtr param, int32_t x,
            int32_t y);
    Command(std::string caption, int32_t actionId, ObjectPtr param);
    Command(std::string caption, int32_t actionId, int32_t x, int32_t y);
    Command(std::string caption, int32_t actionId);

    void performAction();
    void performText(const std::string& text);
    void setType();
    // A button of a width of its own: painted across it, its caption centred on it.
    void setWidth(int32_t w);
    // Kinds of button paint themselves their own way.
    virtual void paint(CanvasGraphics& g);
    bool hitTest();
    bool hitTestOffset(int32_t dx, int32_t dy);

    static void paintSlices(const ImagePtr& left, const ImagePtr& middle, const ImagePtr& right, int32_t x, int32_t y,
                            int32_t w, CanvasGraphics& g);

    // The six slice images, loaded by the canvas at start.
    static ImagePtr leftImage, middleImage, rightImage;
    static ImagePtr leftFocusImage, middleFocusImage, rightFocusImage;
    static void loadImages();
    static void resetStatics();

private:
    bool hitRect(int32_t left, int32_t top);
};

using CommandPtr = std::shared_ptr<Command>;

}  // namespace rpg
