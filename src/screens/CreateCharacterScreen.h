#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ActionListener.h"
#include "ui/Screen.h"

namespace rpg {

class TextField;

// Where a player without a character on this server makes one: a name, one of three
// classes and one of three head looks, with the resulting figure standing in view.
class CreateCharacterScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t ACTION_CREATE = 8000;
    static constexpr int32_t ACTION_BACK = 8001;
    static constexpr int32_t ACTION_GUEST_YES = 10019;
    static constexpr int32_t ACTION_GUEST_NO = 10020;
    static constexpr int32_t MIN_NAME_LENGTH = 5;
    static constexpr int32_t MAX_NAME_LENGTH = 15;
    static constexpr int32_t FOOT_X = 168;
    static constexpr int32_t FOOT_Y = 395;
    static inline const std::string SERVER_SEPARATOR = ": ";

    static std::shared_ptr<CreateCharacterScreen> instance;
    // The server sent the player here (rather than the player choosing to come).
    static bool justCreated;
    static std::shared_ptr<TextField> nameField;
    static int32_t classIndex;
    static int32_t lookIndex;
    // 0 name, 1 class, 2 look.
    static int32_t focusRow;

    // The point the camera is placed by, and how far above the foot point it is.
    int32_t previewX = 168;
    int32_t previewY = 350;
    int32_t heightOffset = 45;
    int32_t animationCounter = 0;
    int32_t animationFrame = 0;

    CreateCharacterScreen();
    static std::shared_ptr<CreateCharacterScreen> getInstance();
    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t code) override;
    void paint(CanvasGraphics& g) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // The head part id the create request carries.
    static int32_t chosenHead();

    // Reads the packaged tile grids of the preview maps into CreateCharacterTables, entry i
    // for map i; the first missing or damaged grid throws and leaves the rest unread.
    static void loadPreviewMaps(const std::vector<int32_t>& mapIds);
    // Reads the packaged decoration objects of the preview maps; a missing or damaged list
    // is logged and ends the loading of the lists after it.
    static void loadPreviewObjects(const std::vector<int32_t>& mapIds);
    // Shows the chosen class's preview map and places the camera for the preview point.
    void applyClassPreview();

    static void resetStatics();

private:
    void makeCommands();
    void paintFigure(CanvasGraphics& g, int32_t x, int32_t y, int32_t frameIndex);
    void paintRow(CanvasGraphics& g, int32_t y, int32_t chosen, bool focused, const std::vector<std::string>& names);
    void paintObjects(CanvasGraphics& g, int32_t layer);
    void paintNarrow(CanvasGraphics& g);
    // The dy of the chosen class's body image in the first standing frame.
    static int32_t bodyImageDy();
};

}  // namespace rpg
