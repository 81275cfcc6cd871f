// Text set A: English. Loaded for language codes 0 and 1.
//
// Texts that a caller joins with a number or a name keep the spacing the join needs:
// a label followed directly by a number ends in a blank, a suffix after a number starts
// with one; where the caller puts its own separator between the parts, the part has none.

#include "store/SystemUtil.h"
#include "text/UiText.h"

namespace rpg {

namespace {

// The load helpers in this unnamed namespace cannot be called from another source file;
// UiText::loadTextSetA below runs them. Each one assigns static fields of UiText outright, so a
// repeated load replaces the texts and adds nothing to them. They are not members of UiText, so
// the fields they set must stay accessible from outside the class.
void loadShared() {
    UiText::connectionFailedText = "Could not connect to the server.";
    UiText::connectionLostText = "The connection to the server was lost.";
    UiText::noAnswerText = "The server stopped answering. Tap an entry to connect again.";
    UiText::waitText = "Please wait...";
    UiText::serverLabel = "Server";
    UiText::closeCaption = "Close";
    UiText::sendCaption = "Send";
    UiText::yesCaption = "Yes";
    UiText::noCaption = "No";
    UiText::okCaption = "OK";
    UiText::backCaption = "Back";
    UiText::selectCaption = "Select";
    UiText::immediateCaption = "Continue";
    // Names the button by the word in okCaption, so a change to that caption has to be made here
    // as well.
    UiText::restartText = "The game has to restart for this change. Press OK to close it, then start it again.";
    UiText::privateMessageTitle = "Private message";
}

void loadStartMenu() {
    UiText::continueAsGuestLabel = "Continue as guest";
    UiText::lowDetailLabel = "Low graphics";
    UiText::normalDetailLabel = "Normal graphics";
    UiText::loginLabel = "Login";
    // The closing blank is part of the text: followed directly by 40 it reads "Downloading: 40",
    // and without the blank the number would stick to the colon.
    UiText::progressLabel = "Downloading: ";
    UiText::optionsLabel = "Settings";
    UiText::downloadInfo = "New game data is available. Download it to start playing.";
    UiText::cancelDownloadCaption = "Cancel";
    UiText::startDownloadCaption = "Download";
    // The question spells out that accounts and settings go too. If the reset comes to cover more
    // or less than this, the wording has to follow.
    UiText::resetQuestion = "Delete all data saved on this device, including saved accounts and settings?";
    UiText::playLabel = "Play";
    // No closing blank here, unlike progressLabel: the separator before the name is left to the
    // caller, and a blank added here would be shown twice.
    UiText::playAsPrefix = "Play as";
    UiText::pickAnotherServerQuestion = "Do you want to choose another server?";
    UiText::resetDataLabel = "Reset data";
    UiText::serverListTitle = "Choose a server";
}

void loadLoginAndRegister() {
    UiText::registeringText = "Creating your account...";
    UiText::accountNameRequiredText = "Please enter your account name.";
    UiText::passwordRequiredText = "Please enter your password.";
    // The 5 is plain wording and nothing in this function checks a length. Whoever changes the
    // limit has to change this text too, and nameTooShortText states a 5 of its own for character
    // names.
    UiText::accountNameTooShortText = "The account name must have at least 5 characters.";
    UiText::invalidPhoneNumberText = "This is not a valid phone number.";
    UiText::invalidEmailText = "This is not a valid e-mail address.";
    UiText::newAccountCaption = "New account";
    UiText::startMenuCaption = "Start menu";
    UiText::savedAccountsCaption = "Accounts";
    UiText::passwordHint = "Password";
    // Ends in a blank so that more text can follow on the same line without touching the full
    // stop.
    UiText::confirmationIntro = "Please check your details. ";
    UiText::phoneNumberLabel = "Phone number";
    UiText::emailLabel = "E-mail";
    UiText::accountLabel = "Account";
    UiText::passwordLabel = "Password";
    UiText::loginCaption = "Log in";
    UiText::loginCaptionShort = "Go";
    UiText::registerCaption = "Register";
    UiText::registerSendText = "Sending your registration...";
    UiText::websiteCaption = "Website";
    // Each tip is a complete line with its own "Tip: " in front, so it can be shown alone and a
    // caller must not add that word again. The tips do not refer to one another, so their order
    // carries no meaning in the texts themselves.
    UiText::loginTips = {
        "Tip: tap a monster to attack it.",
        "Tip: open the side panel to see your bag, skills and tasks.",
        "Tip: finish tasks to earn experience and rewards.",
        "Tip: register your guest account so you never lose your character.",
        "Tip: talk to the people in town; many have tasks for you.",
        "Tip: put your favourite skills on the skill bar.",
        "Tip: rest or use a potion when your HP runs low.",
        "Tip: join a clan to play together with friends.",
        "Tip: trade items with other players from their menu.",
        "Tip: better equipment raises your power.",
        "Tip: use the world map to find your way between areas.",
        "Tip: low graphics make the game run faster on older devices.",
        "Tip: check the message history for messages you missed.",
    };
    UiText::loginMenuCaption = "Menu";
    UiText::quitCaption = "Quit";
    UiText::rememberLoginCaption = "Remember me";
    UiText::confirmCaption = "Confirm";
    UiText::guestLogoutWarning =
        "You are playing as a guest. Without registering, you may lose this character. Log out anyway?";
    UiText::normalGraphicsEntry = "Normal graphics";
    UiText::lowGraphicsEntry = "Low graphics";
    UiText::registerFormText = "Please fill in every field to complete your registration.";
}

// Apart from the class and look names, these texts are the same for each client type. The branch
// below is the one place in this set where the result depends on something other than the code
// itself.
void loadCharacterScreens() {
    UiText::characterValueLabel = "Power";
    UiText::nameRequiredText = "Please enter a name for your character.";
    UiText::nameTooShortText = "The name must have at least 5 characters.";
    // Together with nameTooShortText this tells the player that 5 to 15 characters are accepted:
    // by these words 4 is too short, 5 and 15 both fit, and 16 is too long.
    UiText::nameTooLongText = "The name can have at most 15 characters.";
    UiText::namePrompt = "Character name";
    UiText::createRowLabels = {"", "Class", "Look"};
    // The client type is read once, while the texts load, so SystemUtil::clientType must hold its
    // final value before loadTextSetA runs. A later change leaves the names as they are until the
    // set is loaded again.
    if (SystemUtil::clientType == 7) {
        UiText::classNames = {"Knight", "Hunter", "Sorcerer"};
        // The outer position is the class in classNames and the inner one the look. Class 1 with
        // look 2 is "Hunter" with "Bandana". Reordering the classes without moving these rows
        // would give a class the looks of another.
        UiText::lookNamesByClass = {
            {"Helmet", "Crest", "Visor"},
            {"Hood", "Feather", "Bandana"},
            {"Circlet", "Crown", "Veil"},
        };
    } else {
        // Both branches keep the same shape, three classes with three looks each, so a class or
        // look number stays in range whichever branch ran. Class 1 with look 2 is "Ranger" with
        // "Topknot" here.
        UiText::classNames = {"Warrior", "Ranger", "Mage"};
        UiText::lookNamesByClass = {
            {"Short hair", "Mohawk", "Braids"},
            {"Ponytail", "Wild hair", "Topknot"},
            {"Long hair", "Curls", "Shaved"},
        };
    }
    UiText::createCaption = "Create";
    UiText::leaveCreationCaption = "Log out";
}

void loadCanvasAndForms() {
    // The number in the name is what tells these notices apart, so a text must stay at its number:
    // 88826 speaks of a request still being sent, 88827 of one already sent.
    UiText::canvasNotice88823 = "This feature is not available yet.";
    UiText::canvasNotice88824 = "Please try again later.";
    UiText::canvasNotice88825 = "Loading, please wait...";
    UiText::canvasNotice88826 = "Sending your request, please wait...";
    UiText::canvasNotice88827 = "Your request has been sent.";
    UiText::canvasNotice88828 = "You cannot do this right now.";
    // This text and the next cover two different mistakes: 12345 is too short, while 12a456 has
    // the right length but is no number. The prompt below sums up both rules as a 6-digit code.
    UiText::codeTooShortText = "The code must have 6 characters.";
    UiText::codeInvalidText = "The code must be a number.";
    UiText::codePrompt = "Enter your 6-digit code";
    UiText::codeConfirmQuestion = "Send this code now?";
    UiText::notConnectedText = "The server cannot be reached. Please check your connection and start the game again.";
    // Hint A goes with the first field and hint B with the second. The description and the two
    // texts for an empty field repeat the same names in the same order, so renaming a field means
    // changing all of them.
    UiText::formFieldHintA = "Card number";
    UiText::formFieldHintB = "PIN";
    UiText::formDescription = "Enter the card number and the PIN printed on your card, then send them.";
    UiText::formSendCaption = "Send";
    UiText::formFirstFieldEmptyText = "Please enter the card number.";
    UiText::formSecondFieldEmptyText = "Please enter the PIN.";
    UiText::formSentText = "Your answers have been sent.";
}

void loadGameScreen() {
    UiText::gameTargetLabel = "Target";
    // Captions are told apart by position alone: 0 is "Invite to party", 2 is "Whisper" and 9 is
    // "Cancel". An entry inserted in the middle would shift the meaning of all that come after it,
    // so the order has to match whoever reads the list by index.
    UiText::gameActionCaptions = {
        "Invite to party", "Challenge", "Whisper", "Follow", "Invite to clan",
        "View equipment", "Add friend", "Block", "Report", "Cancel",
    };
    // Follows the digit row of a keyboard, so position and digit differ by one: position 0 is "Key
    // 1", position 8 is "Key 9", and the last position, 9, is "Key 0".
    UiText::skillSlotNames = {
        "Key 1", "Key 2", "Key 3", "Key 4", "Key 5", "Key 6", "Key 7", "Key 8", "Key 9", "Key 0",
    };
    // Has ten entries like skillSlotNames, so one slot index is in range for both lists. Keep the
    // two lengths equal when slots are added or removed.
    UiText::skillSlotNamesShort = {"Slot 1", "Slot 2", "Slot 3", "Slot 4", "Slot 5", "", "", "", "", ""};
    UiText::skillNotReadyText = "You cannot use this skill on that target.";
    UiText::noPotionInfo = "You have no potion left.";
    UiText::sameMapInfo = "You are already here.";
    // Read by position as well: 0 is "Talk" and 3 is "Revive here". A translation may change the
    // words but not the order.
    UiText::npcMenuCaptions = {"Talk", "Wait", "Return to town", "Revive here"};
    UiText::gameHeaderLabel = "You have been defeated";
    UiText::gameChatCaption = "Chat";
    UiText::focusRefusedInfo = "You cannot do that with this target.";
    UiText::gameCountLabel = "Count: ";
    UiText::gameActionCaption11112 = "Add friend";
    UiText::gameActionCaption11113 = "Trade";
    UiText::focusButtonCaption = "Menu";
    // Starts with a blank because a name comes first: "Falcon" gives "Falcon wants to trade with
    // you. Accept?". tradeInviteText has the same beginning but ends as a statement, without the
    // question.
    UiText::confirmSuffix = " wants to trade with you. Accept?";
    UiText::npcServiceName = "Guide";
    UiText::nextCaption = "Next";
    UiText::replyCaption = "Reply";
    // The long and the short form are both followed directly by the remaining time, so both keep
    // the closing blank: "Time left: 30" and "Time: 30".
    UiText::countdownPrefix = "Time left: ";
    UiText::countdownPrefixShort = "Time: ";
    UiText::catchGameHint = "Now! Tap to catch it!";
    UiText::catchGameMissText = "It got away!";
    UiText::catchGameHitText = "Caught!";
    // An unfinished sentence that one of the two currency names below completes, as in "No bait
    // left and not enough gold". Neither part brings the blank between them, so it has to come
    // from the join.
    UiText::catchNoFundsText = "No bait left and not enough";
    UiText::catchGoldName = "gold";
    UiText::catchGemsName = "gems";
    // Same hint in two wordings, one for touching the screen and one for a mouse; a change of
    // meaning belongs in both.
    UiText::guideArrowText = "Tap here";
    UiText::guideArrowClickText = "Click here";
    UiText::serverEntryClickHint = "Click the server entry to choose another server.";
    UiText::linkRefusedText = "This link cannot be opened: only web links open in the browser.";
    // The address is meant to follow directly, so the text stops after the colon and one blank,
    // with no full stop that could be taken for part of the address.
    UiText::browserFailedText = "The browser could not be started. The address: ";
    UiText::waypointHereText = "Map exit";
    UiText::clanIconTitle = "Choose a clan emblem";
    UiText::cancelCaption = "Cancel";
    UiText::formEmptyFieldText = "Please fill in every field.";
    UiText::iconCurrencyA = "gold";
    UiText::iconCurrencyB = "gems";
    UiText::featureWindowTitle = "Activity";
    UiText::featureLevelsTab = "Levels";
    UiText::featureGoalsTab = "Goals";
    UiText::featureNoDataText = "Waiting for the server...";
    UiText::featureLevelLabel = "Lv. ";
    UiText::featureActivatedText = "Activated";
    UiText::featureActivateCaption = "Activate";
    UiText::featureColumnLabel = "Level ";
    // Stands directly against the number, so 3 becomes "x3". This is deliberately without the
    // blank that labels such as featureLevelLabel carry, which gives "Lv. 3".
    UiText::featureCountPrefix = "x";
    UiText::featureTakenText = "Taken";
    UiText::featureLockedText = "Locked";
    UiText::featureClaimText = "Claim";
    UiText::featureNeedsActivationText = "Activate";
    // Label and suffix enclose a number, each bringing the blank on its own side: with 50 between
    // them the line reads "Reward: 50 gems".
    UiText::featureRewardLabel = "Reward: ";
    UiText::featureRewardSuffix = " gems";
    // "Open" describes a goal that is still to be reached, as featureGoalOpenInfo puts it; it is
    // no command to open something. A translation needs the word for unfinished.
    UiText::featureNotDoneText = "Open";
    UiText::featureAlreadyTakenInfo = "You have already taken this reward.";
    UiText::featureAlreadyClaimedInfo = "You have already claimed this reward.";
    UiText::featureGoalOpenInfo = "This goal is not reached yet.";
    UiText::featureNeedsActivationInfo = "Activate the feature to take this reward.";
    // The level ends the sentence, as in "This reward opens at level 12". That is why there is no
    // full stop, unlike in the infos above it.
    UiText::featureLevelTooLowInfo = "This reward opens at level ";
    UiText::rewardNoDataText = "No rewards to show.";
    UiText::rewardDailyHeader = "Log in every day for a reward";
    UiText::rewardValueHeader = "You have: ";
    UiText::rewardClaimCaption = "Claim";
    UiText::rewardSpecialCaption = "Get";
    UiText::rewardCountPrefix = "x";
    UiText::rewardQuantityLabel = "Quantity: ";
    UiText::rewardDescriptionLabel = "About it:";
    UiText::travelActionCaption1 = "Travel";
    UiText::travelActionCaption2 = "Stay";
}

void loadMessagesAndRecords() {
    UiText::dispatchMessageA = "Loading the map...";
    UiText::dispatchMessageB = "The map could not be loaded.";
    UiText::dispatchMessageC = "The game data could not be loaded. Please start the game again.";
    UiText::dispatchMessageD = "No game data was found. Please start the game again.";
    UiText::dispatchMessageE = "Loading game data...";
    UiText::mapLabel = "Map";
    UiText::dispatchNoticeA = "You have entered a new area.";
    UiText::dispatchNoticeB = "Zone";
    UiText::dispatchMessageF = "New skill learned";
    UiText::containerSubtitleA = "Storage";
    UiText::containerSubtitleB = "Bag";
    // Two parts around a skill name, with the level at the end: "Your skill Fireball is now level
    // 3". The middle part has a blank on both sides because a value stands before and after it.
    UiText::skillLearnedPrefix = "Your skill ";
    UiText::skillLearnedMiddle = " is now level ";
    UiText::skillNewText = "New skill";
    UiText::fightRequestSuffix = " wants to fight you.";
    UiText::storedValueText = "Value";
    UiText::missFloatText = "Miss";
    UiText::escortLine = "Stay close, I will keep up with you.";
    // Written for a number in front: 25 gives "25 HP" or "25 MP". The leading blank is the
    // separator between the two.
    UiText::gainSuffixA = " HP";
    UiText::gainSuffixB = " MP";
    UiText::itemRequirementLabel = "Required level: ";
    // The received thing stands between this part and noticeLastPart, which adds just the full
    // stop: "You received 3 potions.". The stop must not be preceded by a blank.
    UiText::noticeFirstPart = "You received ";
    UiText::noticeLastPart = ".";
    UiText::harvestReadyText = "Ready to harvest";
    UiText::harvestCountLabel = "Pieces: ";
    UiText::harvestRegrowingText = "Growing again";
    UiText::collectionLevelLabel = "Level";
    UiText::collectionOptionLabel = "Bonus";
    // No blank after the point here, so level 5 reads "Lv.5". The name part below is a single
    // blank that keeps the name apart, giving "Lv.5 Pearl". Trimming that text would glue the
    // level and the name together.
    UiText::collectionTitleLevelPart = "Lv.";
    UiText::collectionTitleNamePart = " ";
    UiText::collectionNumberLabel = "No. ";
    UiText::clanRoleA = "Leader";
    UiText::clanRoleB = "Deputy";
    UiText::clanRoleC = "Member";
    // These go straight behind the digits, as in "3B" or "3M", so they have no leading blank,
    // unlike suffixes such as gainSuffixA.
    UiText::billionSuffix = "B";
    UiText::millionSuffix = "M";
}

void loadSettingsAndOptions() {
    UiText::soundSetting = "Sound";
    UiText::soundSettingInitialOff = "Sound: off";
    UiText::playerDisplaySettingA = "Show player names";
    UiText::playerDisplaySettingB = "Show skill effects";
    // The pair names what each state of one setting means, not the words off and on: off stands
    // for buttons, on for the joystick. The zoom labels below work the same way, with off as the
    // normal size and on as the large one.
    UiText::controlModeLabelOff = "Touch controls: buttons";
    UiText::controlModeLabelOn = "Touch controls: joystick";
    UiText::keyModeSetting = "Alternative keys";
    UiText::clockSetting = "1";
    UiText::zoomLabelOff = "Normal view size";
    UiText::zoomLabelOn = "Large view size";
    UiText::settingsInitialC = "Controls";

    UiText::optionsRowA = "Missions";
    UiText::optionsRowB = "Events";
    UiText::optionsRowC = "News";
    UiText::optionsRowExtra = "Companion";
    // Belongs to the contentTitle texts but is set among the option rows, as is contentTitle20
    // further down. loadPanelTitlesAndTabs sets others of that family, so look in both places when
    // changing a title.
    UiText::contentTitle18 = "Rewards";
    UiText::optionsRowE = "Zones";
    UiText::optionsRowF = "World chat";
    UiText::contentTitle20 = "System";
    UiText::registerGuestRow = "Register account";
    UiText::optionsRowAppended = "Support";
}

void loadPanelTitlesAndTabs() {
    UiText::contentTitle2 = "Storage";
    UiText::contentTitle3 = "Zones";
    UiText::contentTitle4 = "World map";
    UiText::contentTitle7 = "Bag";
    UiText::contentTitle8 = "Messages";
    UiText::contentTitle9 = "Achievements";
    UiText::contentTitle10 = "Actions";
    UiText::contentTitle11 = "Friends";
    UiText::contentTitle12 = "Combine";
    UiText::contentTitle13 = "Offer";
    UiText::contentTitle14 = "Destinations";
    UiText::contentTitle16 = "Enemies";
    UiText::contentTitle17 = "Special offers";
    UiText::contentTitle22 = "Account";
    UiText::listMenuEntryA = "Ranking";
    UiText::listMenuEntryE = "Topics";
    UiText::panelListTitleA = "Overview";

    // Each caption is a pair whose halves read as one phrase, such as "My tasks". The four-tab and
    // the five-tab list agree at positions 0 to 2. The clan tab then takes position 3, which moves
    // "More options" from 3 to 4, so an index from one list must not be used on the other.
    UiText::mainTabCaptions4 = {{"My", "tasks"}, {"My", "bag"}, {"My", "skills"}, {"More", "options"}};
    UiText::mainTabCaptions5 = {
        {"My", "tasks"}, {"My", "bag"}, {"My", "skills"}, {"My", "clan"}, {"More", "options"},
    };
    UiText::assistTabCaptions = {{"Pet", "gear"}, {"Pet", "modes"}, {"My", "bag"}};
    // Position 0 is the player's own side and position 1 the other side's offer; swapped, the
    // captions would mislead the player about whose items are shown.
    UiText::secondPanelTabCaptions = {{"My", "bag"}, {"Their", "offer"}};
    UiText::panelTabA = {"Shop", "items"};
    UiText::panelTabB = {"My", "bag"};
    UiText::panelTabC = {"Storage", "box"};
    UiText::panelTabD = {"Combine", "items"};
    UiText::panelTabE = {"My", "offer"};
    UiText::panelTabF = {"Their", "offer"};
    UiText::panelTabG = {"Zone", "list"};
    UiText::panelTabH = {"World", "map"};
    UiText::panelTabI = {"Clan", "members"};
    UiText::panelTabJ = {"Clan", "notices"};
    UiText::panelTabK = {"Player", "list"};
    UiText::panelTabL = {"Boss", "sightings"};
    UiText::panelTabM = {"Daily", "tasks"};
    UiText::panelTabN = {"Clan", "list"};
    UiText::panelTabO = {"All", "skills"};
    UiText::panelTabP = {"My", "rewards"};
    // One-word captions. A to E name the same subjects in the same order as mainTabCaptions5, from
    // tasks to options, so the two sets should be changed together; F has no counterpart there.
    UiText::panelTabCaptionA = "Tasks";
    UiText::panelTabCaptionB = "Bag";
    UiText::panelTabCaptionC = "Skills";
    UiText::panelTabCaptionD = "Clan";
    UiText::panelTabCaptionE = "Options";
    UiText::panelTabCaptionF = "Info";
}

void loadPanelInputs() {
    UiText::tradeMoneyInputTitle = "Offer gold";
    UiText::tradeMoneyInputHint = "Amount of gold";
    UiText::tradeCountInputTitle = "Offer items";
    UiText::tradeCountInputHint = "Number of items";
    UiText::boardPostInputTitle = "Write a post";
    UiText::clanSearchInputTitle = "Find a clan";
    // Tells the player that an empty search is a valid request for the whole list. Founding a clan
    // is different: an empty name is answered with emptyClanNameInfo.
    UiText::clanSearchInputHint = "Clan name (empty lists all)";
    UiText::clanNameInputTitle = "Found a clan";
    UiText::emptyClanNameInfo = "Please enter a name for the clan.";
    UiText::clanTextInputTitle = "Clan message";
    UiText::emptyClanTextInfo = "Please enter a message for your clan.";
    UiText::panelCodeInputTitle = "Enter code";
    UiText::privateMessageHintPrefix = "Message to ";
    UiText::serverChatInputTitle = "Message to everyone";
    UiText::itemNumberInputTitle = "How many?";
    UiText::itemChoiceInputTitle = "Use item";
    UiText::panelInputPrompt = "Enter a number";
    // First means gold and second means diamonds, the same pairing as shopFirstCurrencyName and
    // shopSecondCurrencyName. Renaming a currency takes a change in all of these and in the
    // questions that spell it out.
    UiText::firstCurrencyPriceTitle = "Price in gold";
    UiText::secondCurrencyPriceTitle = "Price in diamonds";
    UiText::priceInputHint = "Price";
}

void loadPanelCommands() {
    // The captions are not sorted by the number or letter in their names, so search for the whole
    // field name before adding one here.
    UiText::panelMenuCaptionB = "To bag";
    UiText::panelActionCaption1001 = "To storage";
    UiText::panelActionCaption1002 = "Store";
    UiText::panelMenuCaptionA = "Wear";
    UiText::panelItemUseCaption = "Use";
    UiText::panelMenuCaptionC = "Drop";
    UiText::panelMenuCaptionD = "Give to pet";
    UiText::panelMenuCaptionE = "Sell";
    UiText::panelActionCaption4000 = "Join";
    UiText::panelActionCaption4001 = "Members";
    // The captions 5001 to 5004 change a clan member's standing, from a promotion to an expulsion.
    // A text under the wrong number would hide what a button does, for example "Make member" shown
    // for 5004, which reads "Expel".
    UiText::panelActionCaption5001 = "Make deputy";
    UiText::panelActionCaption5002 = "Make member";
    UiText::panelActionCaption5003 = "Hand over leadership";
    UiText::panelActionCaption5004 = "Expel";
    UiText::panelActionCaption6000 = "Add";
    UiText::panelActionCaption7000 = "Offer";
    UiText::panelMenuCaptionF = "Player info";
    UiText::panelActionCaption9000 = "Add point";
    UiText::panelActionCaption9003 = "Put on skill bar";
    UiText::panelActionCaption9004 = "Learn";
    UiText::panelActionCaption7002 = "Accept trade";
    UiText::panelActionCaption10000 = "Remove";
    UiText::panelActionCaption30001 = "Buy";
    UiText::panelCommandCaption = "Details";
    UiText::panelConfirmQuestion = "Are you sure?";
    // Unlike the general question above, this one announces consequences: cleared data and a
    // closing game. It has to stay in step with what a change of the view size really does.
    UiText::panelConfirmQuestionB = "Change the view size? Your saved data on this device will be cleared and the game closes.";
    UiText::clanQuestionPrefix = "Join the clan ";
}

void loadPanelLines() {
    UiText::invalidAmountText = "Please enter a number.";
    UiText::notEnoughMoneyText = "You do not have that much gold.";
    // Both ends count as valid in this wording: for a stack of 20, the numbers 1 and 20 are
    // accepted, 0 and 21 are not.
    UiText::invalidItemCountText = "Please enter a number from 1 up to the size of the stack.";
    UiText::emptyHistoryText = "No messages yet";
    // Set and clear form pairs with the two row texts below: "On" goes with private messages
    // shown, "Off" with private messages hidden. Exchanging one pair without the other would make
    // button and row contradict each other.
    UiText::historyButtonSet = "On";
    UiText::historyButtonClear = "Off";
    UiText::historyRowTextSet = "Private messages are shown";
    UiText::historyRowTextClear = "Private messages are hidden";
    UiText::rankingValueLabel = "Score: ";
    UiText::ownAmountLabel = "Gold: ";
    UiText::clanNumberLabel = "Level: ";
    UiText::clanTextLabel = "Motto: ";
    UiText::clanListTitle = "Clans";
    UiText::noClanCaption = "No clan yet";
    UiText::versionLabel = "Version";
    UiText::characterNameLabel = "Character";
    UiText::serverNameLabel = "Server";
    // The four labels and the suffix build one line, each label followed by its number: "Lv 12
    // Power 3400 Given 50 Today 5 pts". The first has no leading blank since it opens the line;
    // the next three need one on both sides.
    UiText::clanMemberLabelA = "Lv ";
    UiText::clanMemberLabelB = " Power ";
    UiText::clanMemberLabelC = " Given ";
    UiText::clanMemberLabelD = " Today ";
    UiText::clanMemberLineSuffix = " pts";
    // Joined with two amounts, as in "You have 3, you need 5". The comma sits in the second part,
    // directly behind the first number.
    UiText::amountHaveLabel = "You have ";
    UiText::amountNeedLabel = ", you need ";
    UiText::emptyContentText = "Nothing to show";
    UiText::emptyTabText = "This list is empty";
    UiText::pullPreviousPageText = "Pull down for the previous page";
    UiText::pullNextPageText = "Pull up for the next page";
    // Follows an item name on the same line, as in "Long bow (weapon)". The digit in the field
    // name separates the kinds: 0 weapon, 1 armour, 2 jewellery.
    UiText::itemInfoSuffix0 = " (weapon)";
    UiText::itemInfoSuffix1 = " (armour)";
    UiText::itemInfoSuffix2 = " (jewellery)";
    UiText::panelFlagOnPart = " (on)";
    UiText::panelFlagOffPart = " (off)";
    UiText::requiredPowerCaption = "Power needed: ";
    UiText::ownPowerCaption = "Your power: ";
    UiText::whileDeadText = "You cannot do this while you are dead.";
    UiText::codeLengthText = "The code must have exactly 6 characters.";
    UiText::alreadyAddedText = "This item is already in the list.";
    UiText::skillLevelLabel = "Level ";
    UiText::skillMaxLevelLabel = "Highest level reached";
    UiText::skillNextLevelLabel = "Next level: ";
    UiText::skillLineSuffix = " pts";
    UiText::taskDoneMark = "[done]";
    UiText::taskNotDoneMark = "[open]";
    // Three of the four pieces frame a name and a place: "Talk to " + "Guide" + " in " + "Old
    // Harbour" + "." reads "Talk to Guide in Old Harbour.". The fourth is a full sentence that
    // needs no values. All are found by position, so keep the order and the blanks.
    UiText::taskTargetTexts = {"Talk to ", " in ", ".", "Look for the target of this task."};
    UiText::noTaskTargetText = "Follow the task instructions.";
    UiText::headerPowerLabel = "Power";
    UiText::headerGaugeLabel = "Energy";
    // The second line refers to the word inside taskNotDoneMark, "[open]". If that mark changes,
    // this line has to change with it.
    UiText::panelTextList5 = {
        "Raise your level to unlock more tasks.",
        "Tasks marked open are still to do.",
        "Finished tasks give their reward at once.",
        "Tap a task to see where to go.",
        "New tasks appear as you grow stronger.",
    };
}

void loadOtherPanelEntries() {
    // The amount of 5 is fixed in the sentence and not filled in from a value, so a different
    // minimum needs a new text.
    UiText::panelNoticeA = "You need at least 5 diamonds for this.";
    UiText::panelNoticeB = "Your bag is full.";
    UiText::panelNoticeH = "This item cannot be traded.";
    UiText::panelNoticeJ = "This item is already offered.";
    UiText::panelNoticeK = "Complete more tasks to unlock this.";
    UiText::panelInfoMessageA = "Open your bag to see the new items.";
    UiText::panelHeaderLabel = "Stats";
    UiText::panelInfoLabelM = "Attack";
    UiText::panelInfoLabelN = "Defence";
    UiText::panelInfoLabelO = "Hit rate";
    UiText::panelInfoLabelP = "Dodge";
    UiText::panelInfoLabelT = "Critical";
    UiText::panelInfoLabelU = "Speed";
    UiText::panelInfoLabelV = "Strength";
    UiText::panelInfoLabelW = "Agility";
    UiText::panelInfoLabelX = "Vitality";
    UiText::panelInfoLabelY = "Spirit";
    UiText::panelInfoLabelZ = "Free points";
    UiText::panelLabelK = "Price";
    UiText::panelLabelL = "Quantity";
    UiText::panelLabelM = "Required power";
    UiText::panelLabelN = "Your power";
    UiText::panelLabelO = "Success rate";
    UiText::panelLabelP = "Cost";
    UiText::panelLabelQ = "Reward";
    UiText::panelLabelR = "Time left";
    UiText::panelOverlayLabelB = "Locked";
    UiText::panelRewardLabel = "Reward: ";
    UiText::panelSpecialOverlayLabel = "New";
    UiText::panelStatLabelA = "HP";
    UiText::panelStatLabelB = "MP";
    UiText::panelStatLabelC = "EXP";

    UiText::panelHeaderSuffix = " online";
    UiText::panelLinePartG = "Level ";
    UiText::panelLinePartH = " - ";
    UiText::panelLinePartI = " gold";
    UiText::panelListElementA = "Everyone";
    UiText::panelListElementG = "Add to friends";
    UiText::panelListElementH = "Remove from friends";
    UiText::panelListElementI = "Send a message";
    UiText::panelListElementJ = "Invite to party";
    UiText::panelListElementK = "Leave the party";
    UiText::panelListElementL = "Leave the clan";
    UiText::panelListElementM = "Clan notices";
    UiText::panelListElementN = "Clan members";
    UiText::panelListElementO = "Find a clan";
    UiText::panelListElementP = "Found a clan";
    UiText::panelListElementQ = "Add point";
    // The amounts 10 and 100 are spelled out in these captions, and "one" and "ten" in the buying
    // ones below. They say what the player is told, so they must match the amounts really used.
    UiText::panelListElementR = "Add 10 points";
    UiText::panelListElementS = "Add 100 points";
    UiText::panelListElementT = "Buy one";
    UiText::panelListElementU = "Buy ten";
    // V, W and X are the stages of one reward: ready to claim, already claimed, and not yet
    // reached.
    UiText::panelListElementV = "Claim reward";
    UiText::panelListElementW = "Claimed";
    UiText::panelListElementX = "Not yet reached";
    UiText::panelUnitSuffix = " pcs";

    // Opens a question completed by the two parts after it: "Buy 3 potions for 200 gold?". For the
    // other currency the last part is panelTextF, giving "diamonds?". The question mark sits in
    // both endings, so the caller must not add one.
    UiText::panelTextC = "Buy ";
    UiText::panelTextD = " for ";
    UiText::panelTextE = " gold?";
    UiText::panelTextF = " diamonds?";
    UiText::panelTextG = "Owner: ";
    UiText::panelTextH = "Level ";
    UiText::panelTextI = "Online";
    UiText::panelTextJ = "Offline";
    UiText::panelTextK = "Members: ";
    UiText::panelTextL = "Leader: ";
    UiText::panelTextM = "Posted by ";
    UiText::panelTextN = "Reward: ";
    UiText::panelTextO = "Progress: ";
    UiText::panelTextP = "Rank ";
    UiText::panelTextQ = "Kills: ";
    UiText::panelTextR = "Last seen: ";
    UiText::panelTextS = "Players: ";
    UiText::panelTextY = "Durability: ";
    // The plus sign is part of the label and touches the number: 4 gives "Upgrade: +4". A blank at
    // the end would tear the sign from its number.
    UiText::panelTextZ = "Upgrade: +";
    UiText::panelTextAA = "Sells for: ";
    UiText::panelTextAB = "Bound to you";
    UiText::panelTextAC = "Can be traded";
    UiText::panelSectionTitle = "Details";
    // The shop, the box and the combine.
    UiText::shopBuyCaption = "Buy";
    UiText::shopTakeCaption = "Take";
    UiText::shopExchangeCaption = "Exchange";
    // Lower case because the currency names are worded to stand inside a sentence or after an
    // amount, not as headings.
    UiText::shopFirstCurrencyName = "gold";
    UiText::shopSecondCurrencyName = "diamonds";
    UiText::shopBuySecondCaption = "Buy with diamonds";
    UiText::shopBuyThirdCaption = "Buy with tokens";
    UiText::saleFirstCurrencyCaption = "Sell for gold";
    UiText::saleSecondCurrencyCaption = "Sell for diamonds";
    UiText::saleOfferCaption = "Put on offer";
    UiText::saleWithdrawCaption = "Withdraw";
    UiText::saleTakeBackCaption = "Take back";
    UiText::saleLabelOne = "On offer";
    UiText::saleLabelTwo = "Sold";
    UiText::saleConfirmQuestion = "Sell for diamonds at this price?";
    UiText::shopHeaderTitle = "What will it be?";
    UiText::shopPageCaption = "Page";
    UiText::boxSlotsCaption = "Slots";
    // Has no leading blank, unlike panelHeaderSuffix, so a line such as "Slots 12 used" needs its
    // blanks from the caller.
    UiText::boxSlotsSuffix = "used";
    UiText::combineTakeOutCaption = "Take out";
    UiText::combineButtonCaption = "Combine";
    // Spoken when combining begins; of the two lines below, one suits a success and the other a
    // failure.
    UiText::combineStartLine = "Let me see what these make...";
    UiText::combineDoneLine = "Here you are!";
    UiText::combineAwayLine = "Oh no, it got away!";
}

void loadTasksAndWorldMap() {
    UiText::worldMapButtonCaption = "World map";
    UiText::noTaskHint = "You have no task now. Grow stronger and talk to the townsfolk to find a new one.";
    UiText::worldMapTaskInfo = "The flag on the map marks where your task leads.";
    UiText::worldRegionName0 = "Western lands";
    UiText::worldRegionName1 = "Eastern lands";
    UiText::worldRegionName2 = "Northern lands";
    // The floor number follows directly: 2 gives "Floor 2". taskMapLabel below has no such blank
    // and leaves the separator to the caller.
    UiText::mapNumberCaption = "Floor ";
    UiText::taskMapLabel = "Task leads to";
    UiText::noTaskMapText = "No place to go";
}

void loadClanTab() {
    // Describes a search still running, while the next text is for a finished search without a
    // result. Showing them the wrong way round would tell the player there are no clans before an
    // answer is in.
    UiText::clanSearchingText = "Looking for clans...";
    UiText::clanNoneFoundText = "No clan was found.";
    UiText::clanMembersWaitText = "Loading the members...";
    UiText::clanNoticesCaption = "Clan notices";
    UiText::clanMembersCaption = "Members";
    UiText::clanAloneHelpText = "You are the only member so far. Invite players from their character menu.";
    UiText::clanSearchButton = "Find";
    // "Found" is the verb for starting a clan, as in clanNameInputTitle, and not the past form of
    // "Find" on the button above. A translation needs two unrelated words here.
    UiText::clanCreateButton = "Found";
    UiText::clanRequestButton = "Call";
    UiText::clanTextButton = "Motto";
    UiText::clanIconButton = "Emblem";
    UiText::clanMessageButton = "Write";
    UiText::clanHelpButton = "Ask";
    UiText::clanNoticeAgeCaption = "ago";
    UiText::clanRequestLabel = "Help";
    // Begins without a blank, although a player name belongs in front of it; tradeInviteText
    // carries its own. Moving text from one to the other would double or lose the gap.
    UiText::clanInvitationLabel = "wants to join the clan";
    UiText::clanRequestAnswerButton = "Give";
    UiText::clanMessageInputTitle = "Write to the clan";
    UiText::clanMessageInputHint = "Your message";
    UiText::clanNameInputHint = "Name of the new clan";
    UiText::clanTextALabel = "Leader";
    UiText::clanTextBLabel = "Home";
    UiText::clanPointsLabel = "Points";
    UiText::clanMemberValueLabel = "Merit";
    UiText::clanJoinedLabel = "Joined";
    UiText::clanFoundedLabel = "Founded";
}

void loadSkillsAchievementsZones() {
    UiText::statCaptionA = "Health";
    UiText::statCaptionB = "Mana";
    UiText::statCaptionC = "Damage";
    UiText::statCaptionD = "Armour";
    UiText::statCaptionE = "Critical";
    UiText::statValueCaption = "now";
    UiText::statGainCaption = "gain";
    // Closes the question that statBuyCaption and statBuyGainCaption open: 10 points and a gain of
    // 5 give "Spend 10 points for +5 health?". The letter matches the stat caption. The critical
    // chance starts with the percent sign instead of a blank, so a gain of 2 reads "+2% critical
    // chance?".
    UiText::statUnitCaptionA = " health?";
    UiText::statUnitCaptionB = " mana?";
    UiText::statUnitCaptionC = " damage?";
    UiText::statUnitCaptionE = "% critical chance?";
    UiText::statBuyCaption = "Spend ";
    UiText::statBuyGainCaption = " points for +";
    UiText::statPopupCaption = "Next raise";
    UiText::statDescriptionA = "More health lets you stand longer in a fight.";
    UiText::statDescriptionB = "More mana lets you use your skills more often.";
    UiText::statDescriptionC = "Makes every blow and every skill stronger.";
    UiText::skillsHeaderCaption = "Points to spend";
    UiText::skillsSecondCaption = "Bonus points";
    UiText::skillProgressCaption = "Trained";
    UiText::skillNeedsCaption = "needs";
    // Without a closing blank, because the unit below starts with one only on its own side of the
    // price: "Learn for", a separator, 5 and " pts (special)" read "Learn for 5 pts (special)".
    UiText::skillLearnCaption = "Learn for";
    UiText::skillLearnUnitSpecial = " pts (special)";
    UiText::skillCostCaption = "Mana: ";
    UiText::skillCooldownCaption = "Cooldown";
    UiText::skillNotLearnedCaption = "Not learned yet";
    UiText::skillRaiseCaption = "Raise";
    UiText::skillMaxedCaption = "Fully trained";
    UiText::skillTrainedByUseText = "This skill grows by using it.";
    UiText::skillTrainedByUseLearnText = "Use this skill to learn it; it grows as you use it.";
    // Frames two requirements: with 20 and "level 5" in the gaps it reads "You need 20 points and
    // level 5. Ask a trainer to teach you.". The full stop after the second value is already in
    // the suffix.
    UiText::skillRequirementPrefix = "You need ";
    UiText::skillRequirementMiddle = " points and ";
    UiText::skillRequirementSuffix = ". Ask a trainer to teach you.";
    UiText::skillBarSlotCaption = "Slot ";
    UiText::achievementCurrencyCaption = "diamonds";
    UiText::achievementClaimCaption = "Claim";
    UiText::zoneCaption = "Zone";
}

void loadTradeAndCompanion() {
    UiText::tradeInviteText = " wants to trade with you.";
    UiText::tradeLockCaption = "Lock";
    UiText::tradeCancelCaption = "Quit";
    UiText::tradeAcceptCaption = "Deal";
    UiText::tradeOwnStateCaption = "My offer:";
    UiText::tradeBothStateCaption = "Both offers:";
    UiText::tradePartnerPrefix = "Partner:";
    // This word and the next bring the blank that the state captions lack: "My offer:" + " locked"
    // reads "My offer: locked". Adding a blank to those captions as well would leave two.
    UiText::tradeLockedWord = " locked";
    UiText::tradeUnlockedWord = " open";
    UiText::tradePartnerLockedText = "The offer is locked";
    UiText::tradePartnerUnlockedText = "The offer is still open";
    UiText::tradeMoneyCaption = "Gold offered";
    UiText::tradeAcceptQuestion = "Accept this trade?";
    UiText::tradeOfferLockedText = "Your offer is locked: cancel the trade to change it.";
    // One instruction broken by hand into four lines, read in order: offer, lock, then make the
    // deal once both sides are locked. The breaks fall inside sentences, so a translation has to
    // be divided anew over all four.
    UiText::tradeHeaderLine1 = "Offer items";
    UiText::tradeHeaderLine2 = "and gold, then";
    UiText::tradeHeaderLine3 = "lock. Both locked:";
    UiText::tradeHeaderLine4 = "make the deal.";
    // The digit in the name identifies the command, from 0 "Follow me" to 5 "Merge".
    // companionModeQuestion asks about the same act as command 5, so both should use the same
    // verb.
    UiText::companionCommand0 = "Follow me";
    UiText::companionCommand1 = "Guard me";
    UiText::companionCommand2 = "Attack";
    UiText::companionCommand3 = "Go home";
    UiText::companionCommand4 = "Learn a skill";
    UiText::companionCommand5 = "Merge";
    UiText::companionModeQuestion = "Merge with your companion now?";
    UiText::companionTakeBackCaption = "Take back";
    UiText::companionPowerCaption = "Power";
    UiText::companionPointsCaption = "Points";
    UiText::companionGaugeCaption = "Energy";
    UiText::companionModeCaption = "Mode";
    // The first of two outcomes for an unreadable account list. This one says a copy was kept and
    // a new list is in use; accountsUnreadableText says the old list stays untouched and saving is
    // off. The assist texts below have the same pair, and mixing them up would misinform the
    // player about what can still be saved.
    UiText::accountsKeptAsideText =
        "The saved account list could not be read. A copy of it was kept beside the new list.";
    UiText::accountsUnreadableText =
        "The saved account list could not be read. It is left as it is, and nothing is saved over it.";
    UiText::storedTextKeptAsideText =
        "A saved assist text could not be read. A copy of it was kept beside the new one.";
    UiText::storedTextUnreadableText =
        "A saved assist text could not be read. It is left as it is, and nothing is saved over it.";
    // The compiler joins neighbouring string literals without adding anything, so the blank before
    // each closing quote keeps "the" and "game" apart. The message describes a state that lasts
    // until a restart, unlike secretKeyReplacedText, after which passwords can be entered again.
    UiText::secretKeyUnreadableText =
        "The key that protects saved passwords could not be read. Saved passwords cannot be used or saved until the "
        "game is started again.";
    UiText::secretKeyReplacedText =
        "The key that protects saved passwords was damaged and has been replaced (the old one was kept). Passwords "
        "saved before have to be entered again.";
    UiText::saveFailedText = "This could not be saved. Check that the device has free space, then try again.";
}

}  // namespace

// No helper reads a UiText field, so their order does not affect the result; the one outside input
// is SystemUtil::clientType, used by loadCharacterScreens. Nothing is cleared beforehand, so a
// field that no helper assigns keeps its previous value. A new helper takes effect only once it is
// called here.
void UiText::loadTextSetA() {
    loadShared();
    loadStartMenu();
    loadLoginAndRegister();
    loadCharacterScreens();
    loadCanvasAndForms();
    loadGameScreen();
    loadMessagesAndRecords();
    loadSettingsAndOptions();
    loadPanelTitlesAndTabs();
    loadPanelInputs();
    loadPanelCommands();
    loadPanelLines();
    loadOtherPanelEntries();
    loadTasksAndWorldMap();
    loadClanTab();
    loadSkillsAchievementsZones();
    loadTradeAndCompanion();
}

}  // namespace rpg
