#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "dispatch/MessageFamilies.h"
#include "assist/MapTravel.h"
#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "screens/VersusScoreBar.h"
#include "screens/NoticeBox.h"

namespace rpg {

namespace {

// Between the two numbers of a keyed text.
constexpr const char* KEYED_TEXT_SEPARATOR = "/";

// -79: the value and the text of the character the side panel shows; nothing more without one.
void readViewedCharacter(Message& message) {
    NoticeBox::hide();
    MessageReader& reader = message.getReader();
    reader.readInt();
    const CharacterPtr viewed = SidePanel::mainPanel()->targetCharacter;
    if (!viewed) return;
    const int64_t value = reader.readLong();
    const std::string text = reader.readUTF();
    viewed->experience = value;
    viewed->viewText = text;
}

// -88: back to the start menu.
void returnToStartMenu(Message&) {
    GameCanvas::closeDialog();
    if (GameCanvas::startMenuScreen) GameCanvas::startMenuScreen->switchToMe();
}

// -85: the letter challenge. Mode 0 starts it with its picture and letters, 1 is the server's
// answer to a letter, 2 ends it.
void readLetterChallenge(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t mode = reader.readByte();
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    if (mode == 0) {
        const int32_t length = reader.readUnsignedShort();
        // A length beyond the body fails the message before anything is made of it.
        if (length > reader.available()) throwFault(FaultKind::IndexOutOfRange, "challenge picture beyond the body");
        ByteArray png(static_cast<size_t>(length));
        reader.readFully(png);
        // A picture that does not decode, or is too large, is no picture; the challenge runs.
        ImagePtr picture = length > 0 ? Image::createImage(png) : nullptr;
        if (picture && (picture->getWidth() <= 0 || picture->getHeight() <= 0)) picture.reset();
        if (!picture) Log::info("letter challenge without a picture");
        const std::string letters = reader.readUTF();
        screen->startLetterChallenge(picture, letters);
        if (screen->rightCommand) screen->challengeRightCommand = screen->rightCommand;
        screen->rightCommand.reset();
    } else if (mode == 1) {
        GuideMascot::mascotBump = true;
    } else if (mode == 2) {
        GuideMascot::challengeEnded = true;
        screen->rightCommand = screen->challengeRightCommand;
        screen->challengeRightCommand.reset();
    }
}

// 20: the versus score bar; only side 0 is read. A short body ends the message quietly.
void readVersusBar(Message& message) {
    MessageReader& reader = message.getReader();
    try {
        if (reader.readByte() != 0) return;
        const int8_t subCode = reader.readByte();
        std::shared_ptr<VersusScoreBar>& bar = GameScreen::versusBar;
        switch (subCode) {
        case 0: {
            const int16_t mapId = reader.readShort();
            const std::string left = reader.readUTF();
            const std::string right = reader.readUTF();
            const int32_t target = reader.readInt();
            const int16_t seconds = reader.readShort();
            const int8_t pips = reader.readByte();
            auto made = std::make_shared<VersusScoreBar>(0, mapId, left, right, target, seconds);
            made->pipCount = pips;
            made->setPips(0, 0, 0);
            bar = made;
            break;
        }
        case 1: {
            const int32_t left = reader.readInt();
            const int32_t right = reader.readInt();
            if (bar) bar->setScores(0, left, right);
            break;
        }
        case 2: {
            const int8_t result = reader.readByte();
            bar.reset();
            const int32_t kind = result == 1 ? 1 : result == 2 ? 2 : 0;
            GameScreen::createSpecialEffectAt(kind, -1, 0, GameCanvas::screenWidth / 2, GameCanvas::screenHeight / 2, 0,
                                              0, -1, {});
            break;
        }
        case 4: {
            const int8_t left = reader.readByte();
            const int8_t right = reader.readByte();
            if (bar) bar->setPips(0, left, right);
            break;
        }
        case 5: {
            const int16_t seconds = reader.readShort();
            if (bar) bar->setTimer(0, seconds);
            break;
        }
        default:
            break;
        }
    } catch (const Fault& failure) {
        Log::info(std::string("versus bar: ") + failure.what());
    }
}

// 24: keyed values. A short body ends the message quietly.
void readKeyedValues(Message& message) {
    MessageReader& reader = message.getReader();
    try {
        switch (reader.readByte()) {
        case 0:
            Character::myCharacter()->specialValue = reader.readShort();
            SoundManager::getInstance()->playSpecialSound();
            break;
        case 2: {
            const int32_t key = reader.readInt();
            const int8_t b = reader.readByte();
            const int16_t s = reader.readShort();
            const std::string keyText = std::to_string(key);
            if (GameCanvas::keyedTexts.size() >= GameCanvas::MAX_KEYED_TEXTS && !GameCanvas::keyedTexts.count(keyText)) {
                break;
            }
            GameCanvas::keyedTexts[keyText] = std::to_string(s) + KEYED_TEXT_SEPARATOR + std::to_string(b);
            break;
        }
        case 3:
            SmallImageStore::refreshImage(reader.readShort());
            break;
        case 4:
            GameCanvas::receivedNames.push_back(reader.readUTF());
            if (GameCanvas::receivedNames.size() > GameCanvas::MAX_RECEIVED_NAMES) {
                GameCanvas::receivedNames.erase(GameCanvas::receivedNames.begin());
            }
            break;
        default:
            break;
        }
    } catch (const Fault& failure) {
        Log::info(std::string("keyed values: ") + failure.what());
    }
}

// 69: the server's sound switch.
void readSoundSwitch(Message& message) { SoundManager::setSoundSwitch(message.getReader().readByte() != 0); }

// -91: the capsule destinations, each a name and a second text, then map travel's hook. The
// count is the server's: a negative one makes no rows, and no more rows are made than the
// body can hold (each row needs at least its two text lengths).
void readCapsuleList(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t asked = reader.readByte();
    const int32_t n = std::clamp(asked, 0, std::max(0, reader.available() / 4));
    SidePanel& panel = *SidePanel::mainPanel();
    panel.pairCaptions.assign(size_t(n), std::string());
    panel.pairTexts.assign(size_t(n), std::string());
    for (size_t i = 0; i < size_t(n); ++i) {
        panel.pairCaptions[i] = reader.readUTF();
        panel.pairTexts[i] = reader.readUTF();
    }
    MapTravel::onCapsuleList();
}

// Travel list, score bar and other small messages.
const MessageRow rows[] = {
    {-91, Stage::Main, &readCapsuleList, "Travel destination names; MapTravel capsule hook"},
    {-88, Stage::Main, &returnToStartMenu, "Close dialog, back to the start menu"},
    {-85, Stage::Main, &readLetterChallenge, "Picture-and-text panel of the GameScreen (mode 0), GuideMascot flags (modes 1, 2)"},
    {-79, Stage::Main, &readViewedCharacter, "Value and text of the side panel's viewed character"},
    {20, Stage::Main, &readVersusBar, "Versus score bar (side 0; sub-codes 0,1,2,4,5)"},
    {24, Stage::Main, &readKeyedValues, "Keyed values (sub-codes 0,2,3,4)"},
    {69, Stage::Main, &readSoundSwitch, "Sound switch"},
};

}  // namespace

MessageRowSpan smallWorldMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
