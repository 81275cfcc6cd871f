#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screens/Account.h"
#include "screens/AccountStore.h"
#include "ui/ActionListener.h"
#include "ui/Screen.h"
#include "ui/TouchScrollList.h"

namespace rpg {

class SlicedButton;
class TextField;

// The saved accounts: a scrolling list with a delete and a login area on each row, an
// editor for adding and changing an account, and a grid of the known servers to pick the
// account's server from. Logging in with an account makes its server the only one of the
// list, connects to it and starts the automatic login.
class AccountListScreen : public Screen, public ActionListener {
public:
    static constexpr int32_t ACTION_CANCEL = 1;
    static constexpr int32_t ACTION_SAVE = 2;
    static constexpr int32_t ACTION_SERVER_GRID = 3;
    static constexpr int32_t ACTION_ADD = 5;
    static constexpr int32_t ACTION_EDIT = 6;
    static constexpr int32_t ACTION_BACK = 7;
    static constexpr int32_t ACTION_LOGIN = 8;
    // Plus the server index: a server picked in the grid.
    static constexpr int32_t ACTION_SERVER_BASE = 100;

    static constexpr int32_t ROW_HEIGHT = 30;
    static constexpr int32_t BUTTON_WIDTH = 76;
    // The delete and login areas of a row.
    static constexpr int32_t AREA_WIDTH = 64;
    static constexpr int32_t AREA_HEIGHT = 24;
    static constexpr int32_t DELETE_AREA_FROM_RIGHT = 140;
    static constexpr int32_t LOGIN_AREA_FROM_RIGHT = 75;
    static constexpr int32_t GRID_GAP = 5;
    // Kept free at both sides of the server grid.
    static constexpr int32_t GRID_MARGIN = 5;

    static constexpr const char* ACCOUNTS_CAPTION = "Accounts";
    static constexpr const char* CANCEL_CAPTION = "Cancel";
    static constexpr const char* SAVE_CAPTION = "Save";
    static constexpr const char* ADD_CAPTION = "Add";
    static constexpr const char* EDIT_CAPTION = "Edit";
    static constexpr const char* BACK_CAPTION = "Back";
    static constexpr const char* DELETE_CAPTION = "Delete";
    static constexpr const char* LOGIN_CAPTION = "Log in";
    static constexpr const char* USER_HINT = "Account name";
    static constexpr const char* PASSWORD_HINT = "Password";
    static constexpr const char* ROW_SEPARATOR = " - ";
    static constexpr const char* LIST_FULL_TEXT = "The account list is full: delete an account to save another.";
    // The server of an account saved without a pick: the packaged list's first server.
    static constexpr const char* DEFAULT_SERVER_TEXT = "Local server,127.0.0.1,14445,0;0;0";
    // The canvas's key state of the field switch.
    static constexpr int32_t FIELD_SWITCH_KEY = 16;

    // The start menu's button to this screen (action 999 of the start menu), at the
    // bottom-left corner; made on first use.
    static std::shared_ptr<SlicedButton> accountsButton;
    static std::shared_ptr<SlicedButton> getAccountsButton();

    static std::shared_ptr<AccountListScreen> instance;
    static std::shared_ptr<AccountListScreen> getInstance();

    std::vector<AccountPtr> accounts;
    std::vector<std::shared_ptr<SlicedButton>> serverButtons;
    int32_t selectedRow = -1;
    bool editorOpen = false;
    bool editingExisting = false;
    bool serverGridOpen = false;
    TouchScrollList scrollList;
    std::shared_ptr<TextField> userField;
    std::shared_ptr<TextField> passwordField;
    std::shared_ptr<SlicedButton> cancelButton;
    std::shared_ptr<SlicedButton> saveButton;
    // Its parameter holds the chosen server text.
    std::shared_ptr<SlicedButton> serverButton;
    std::shared_ptr<SlicedButton> addButton;
    std::shared_ptr<SlicedButton> editButton;
    std::shared_ptr<SlicedButton> backButton;
    int32_t listX = 0, listY = 0, listWidth = 0, listHeight = 0;
    int32_t gridSelected = 0, gridColumns = 1, gridRows = 0;

    // Empties the list and reads the stored one.
    void loadAccounts();
    // Stores the list. A list too long for the store is refused with a message box; on
    // anything but Saved the stored text stays as it was.
    AccountStore::SaveResult saveAccounts();
    // The last account's id + 1, or 0 for an empty list.
    int32_t nextAccountId() const;
    // The grid's columns, rows, button places and the selection of the chosen server.
    void layoutServerGrid();
    // The whole name of the grid's server i (its caption may be shortened).
    std::string gridNameOf(int32_t i) const;
    // The server text in the server button: its caption is the server's name.
    void setChosenServer(const std::string& serverText);
    // The scroll list for the list as it is, at its start.
    void resetScrollList();

    // A label of the sliced-button images: the caps at either end, middle slices between,
    // the text in the small font (centred, or 10 pixels in). `anchor` (HCENTER or RIGHT of
    // CanvasGraphics) places the box by its centre or right end. Returns the total width.
    static int32_t paintSlicedLabel(CanvasGraphics& g, int32_t x, int32_t y, int32_t width, const std::string& text,
                                    bool selected, int32_t anchor, bool centreText);

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void keyPress(int32_t code) override;
    void paint(CanvasGraphics& g) override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void resetStatics();

private:
    AccountListScreen() = default;
    void init();
    void layout();
    void updateList();
    void updateGridKeys();
    // A tap on a row's delete or login area; true when it took the tap.
    bool tapRowArea(int32_t row);
    // Focuses the editor's field of this index (0 name, 1 password; any other: neither).
    void focusField(int32_t index);
    // The focus as the editor opens.
    void openEditorFocus();
    void springBack();
    void placeCancelButton();
    void paintList(CanvasGraphics& g);
    void paintEditor(CanvasGraphics& g);
    std::shared_ptr<SlicedButton> button(const std::string& caption, int32_t actionId, int32_t width);
};

}  // namespace rpg
