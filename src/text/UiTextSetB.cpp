// Text set B: German. Loaded for language code 2.
//
// The same spacing rules as set A: a label followed directly by a number ends in a
// blank, a suffix after a number starts with one. Several tab captions of this set have
// a single word, so their second line is empty (or missing where the shape says so).

#include "text/UiText.h"

namespace rpg {

namespace {

// Fills the shared UiText fields with their German wording. The fields hold one language at a
// time, so each assignment replaces whatever text was there before. Each helper in the unnamed
// namespace covers one group of texts and can be reached only from this source file;
// UiText::loadTextSetB at the end calls them one after another. No helper reads a field or depends
// on another, so their order is free, and a second run just writes the same texts again. Many
// entries are fragments that become a sentence only once a name or number is put between them, so
// blanks and punctuation at their edges are part of the value.
void loadShared() {
    UiText::connectionFailedText = "Keine Verbindung zum Server möglich.";
    UiText::connectionLostText = "Die Verbindung zum Server wurde unterbrochen.";
    UiText::noAnswerText = "Der Server antwortet nicht mehr. Tippe auf einen Eintrag, um dich neu zu verbinden.";
    UiText::waitText = "Bitte warten ...";
    UiText::serverLabel = "Server";
    UiText::closeCaption = "Schließen";
    UiText::sendCaption = "Senden";
    UiText::yesCaption = "Ja";
    UiText::noCaption = "Nein";
    UiText::okCaption = "OK";
    UiText::backCaption = "Zurück";
    UiText::selectCaption = "Wählen";
    UiText::immediateCaption = "Fortfahren";
    // Names both steps in order, quitting with OK and then starting again by hand, because OK only
    // ends the game according to this wording. The caption it quotes is okCaption; if that
    // changes, this sentence has to follow.
    UiText::restartText =
        "Für diese Änderung muss das Spiel neu starten. Tippe auf OK, um es zu beenden, und starte es dann erneut.";
    UiText::privateMessageTitle = "Private Nachricht";
}

// The texts address the player with the informal "du" forms ("Lade", "Möchtest du"), as the other
// groups do. A new entry with the formal "Sie" would stand out beside them.
void loadStartMenu() {
    UiText::continueAsGuestLabel = "Als Gast weiterspielen";
    UiText::lowDetailLabel = "Einfache Grafik";
    UiText::normalDetailLabel = "Normale Grafik";
    UiText::loginLabel = "Anmelden";
    // The trailing blank belongs to the value: with 45 and a percent sign appended the line reads
    // "Download: 45%".
    UiText::progressLabel = "Download: ";
    UiText::optionsLabel = "Einstellungen";
    UiText::downloadInfo = "Neue Spieldaten sind verfügbar. Lade sie herunter, um zu spielen.";
    UiText::cancelDownloadCaption = "Abbrechen";
    UiText::startDownloadCaption = "Herunterladen";
    // Spells out that accounts and settings go too. Keep that list when shortening the text, since
    // "Daten" alone would not tell the player that saved logins are lost.
    UiText::resetQuestion =
        "Alle auf diesem Gerät gespeicherten Daten löschen, auch gespeicherte Konten und Einstellungen?";
    UiText::playLabel = "Spielen";
    // Unlike progressLabel this prefix has no blank at its end, so "Spielen als" and a following
    // name need a separator from whoever joins them, or a line break.
    UiText::playAsPrefix = "Spielen als";
    UiText::pickAnotherServerQuestion = "Möchtest du einen anderen Server wählen?";
    UiText::resetDataLabel = "Daten zurücksetzen";
    UiText::serverListTitle = "Server wählen";
}

// The required, too short and invalid texts describe different failures of one form: an empty
// account name gets accountNameRequiredText, while "Anna" with its 4 characters fits
// accountNameTooShortText. Keep them distinct, so the player learns which field to correct.
void loadLoginAndRegister() {
    UiText::registeringText = "Dein Konto wird angelegt ...";
    UiText::accountNameRequiredText = "Bitte gib deinen Kontonamen ein.";
    UiText::passwordRequiredText = "Bitte gib dein Passwort ein.";
    // The 5 is plain text and is not computed from anything. If the minimum length changes, this
    // sentence must be edited by hand, or it will announce the old limit.
    UiText::accountNameTooShortText = "Der Kontoname muss mindestens 5 Zeichen haben.";
    UiText::invalidPhoneNumberText = "Das ist keine gültige Telefonnummer.";
    UiText::invalidEmailText = "Das ist keine gültige E-Mail-Adresse.";
    UiText::newAccountCaption = "Neues Konto";
    UiText::startMenuCaption = "Startmenü";
    UiText::savedAccountsCaption = "Konten";
    UiText::passwordHint = "Passwort";
    // Ends in a blank although no number follows, so that more text can be joined on: "Bitte prüfe
    // deine Angaben. Telefonnummer" keeps its gap after the full stop.
    UiText::confirmationIntro = "Bitte prüfe deine Angaben. ";
    UiText::phoneNumberLabel = "Telefonnummer";
    UiText::emailLabel = "E-Mail";
    UiText::accountLabel = "Konto";
    UiText::passwordLabel = "Passwort";
    UiText::loginCaption = "Anmelden";
    // A much shorter word than loginCaption for the same action, 3 characters against 8. A
    // replacement should stay about as short, or the separate entry loses its point.
    UiText::loginCaptionShort = "Los";
    UiText::registerCaption = "Registrieren";
    UiText::registerSendText = "Deine Registrierung wird gesendet ...";
    UiText::websiteCaption = "Webseite";
    // Seventeen complete sentences, each carrying its own "Tipp: " lead. A new tip needs that lead
    // as well, because it is part of the entry and is not added here. No tip refers to another
    // one, so each can be read alone and in any order.
    UiText::loginTips = {
        "Tipp: Tippe ein Monster an, um es anzugreifen.",
        "Tipp: In der Seitenleiste findest du Tasche, Fähigkeiten und Aufgaben.",
        "Tipp: Erledigte Aufgaben bringen Erfahrung und Belohnungen.",
        "Tipp: Registriere dein Gastkonto, damit dein Charakter nicht verloren geht.",
        "Tipp: Sprich mit den Leuten in der Stadt; viele haben Aufgaben für dich.",
        "Tipp: Lege deine liebsten Fähigkeiten auf die Fähigkeitenleiste.",
        "Tipp: Ruh dich aus oder nimm einen Trank, wenn deine LP knapp werden.",
        "Tipp: Tritt einem Clan bei und spiele mit Freunden zusammen.",
        "Tipp: Über das Menü eines Spielers kannst du mit ihm handeln.",
        "Tipp: Bessere Ausrüstung erhöht deine Stärke.",
        "Tipp: Die Weltkarte zeigt dir den Weg zwischen den Gebieten.",
        "Tipp: Mit einfacher Grafik läuft das Spiel auf älteren Geräten flüssiger.",
        "Tipp: Verpasste Nachrichten findest du im Nachrichtenverlauf.",
        "Tipp: Bosse erscheinen zu festen Zeiten; achte auf die Meldungen.",
        "Tipp: Kombiniere Gegenstände, um stärkere zu erhalten.",
        "Tipp: Im Lager sind deine Gegenstände sicher aufbewahrt.",
        "Tipp: Ein Begleiter kämpft an deiner Seite.",
    };
    UiText::loginMenuCaption = "Menü";
    UiText::quitCaption = "Beenden";
    UiText::rememberLoginCaption = "Angemeldet bleiben";
    UiText::confirmCaption = "Bestätigen";
    // The closing "Trotzdem abmelden?" makes yes mean log out and no mean stay. Rewording it as
    // "Angemeldet bleiben?" would turn the meaning of both answers around.
    UiText::guestLogoutWarning =
        "Du spielst als Gast. Ohne Registrierung kann dieser Charakter verloren gehen. Trotzdem abmelden?";
    UiText::normalGraphicsEntry = "Normale Grafik";
    UiText::lowGraphicsEntry = "Einfache Grafik";
    UiText::registerFormText = "Bitte fülle alle Felder aus, um die Registrierung abzuschließen.";
}

// Three lists here are read by position, so their order counts as much as their wording: the row
// labels, the class names and the looks for each class.
void loadCharacterScreens() {
    UiText::characterValueLabel = "Stärke";
    UiText::nameRequiredText = "Bitte gib einen Namen für deinen Charakter ein.";
    // Together with the next text this states an inclusive range of 5 to 15 characters: 4 is too
    // short, 5 and 15 are accepted, 16 is too long. Both limits are written out by hand, so a
    // changed limit needs a changed sentence.
    UiText::nameTooShortText = "Der Name muss mindestens 5 Zeichen haben.";
    UiText::nameTooLongText = "Der Name darf höchstens 15 Zeichen haben.";
    UiText::namePrompt = "Name des Charakters";
    // The first row has an empty label on purpose of position: it keeps "Klasse" at index 1 and
    // "Aussehen" at index 2. Dropping the empty entry would move both up by one row.
    UiText::createRowLabels = {"", "Klasse", "Aussehen"};
    // The index is the link to lookNamesByClass below. Reordering the names here without moving
    // the rows there would give a class the looks of another.
    UiText::classNames = {"Krieger", "Waldläufer", "Magier"};
    // One row for each class in the order of classNames, three looks to a row. Row 1 belongs to
    // "Waldläufer", so entry [1][2] is "Haarknoten". A new look is added inside its row, a new
    // class as a whole row plus a name in classNames.
    UiText::lookNamesByClass = {
        {"Kurzhaar", "Irokese", "Zöpfe"},
        {"Pferdeschwanz", "Wuschelkopf", "Haarknoten"},
        {"Langhaar", "Locken", "Glatze"},
    };
    UiText::createCaption = "Erstellen";
    UiText::leaveCreationCaption = "Abmelden";
}

// Mixes one-line notices with the texts of two inputs: the six-digit code and the form with card
// number and PIN.
void loadCanvasAndForms() {
    // The number in each of these six names is what tells the notices apart. Match a text to its
    // field by that number, not by its place in the list, when one is added or moved.
    UiText::canvasNotice88823 = "Diese Funktion ist noch nicht verfügbar.";
    UiText::canvasNotice88824 = "Bitte versuche es später noch einmal.";
    UiText::canvasNotice88825 = "Wird geladen, bitte warten ...";
    UiText::canvasNotice88826 = "Deine Anfrage wird gesendet, bitte warten ...";
    UiText::canvasNotice88827 = "Deine Anfrage wurde gesendet.";
    // Three stages of one request have separate texts: 88826 while it is being sent, 88827 once it
    // is out, 88828 when the action is refused. Only the middle one reports success.
    UiText::canvasNotice88828 = "Das ist gerade nicht möglich.";
    // Length and content are separate complaints: "12345" has 5 characters and fits this text,
    // "12a456" has 6 but is no number and fits codeInvalidText. The length 6 is also written into
    // codePrompt and into codeLengthText in loadPanelLines, so all three have to change together.
    UiText::codeTooShortText = "Der Code muss 6 Zeichen haben.";
    UiText::codeInvalidText = "Der Code muss eine Zahl sein.";
    UiText::codePrompt = "Gib deinen 6-stelligen Code ein";
    UiText::codeConfirmQuestion = "Diesen Code jetzt senden?";
    UiText::notConnectedText =
        "Der Server ist nicht erreichbar. Bitte prüfe deine Verbindung und starte das Spiel erneut.";
    UiText::formFieldHintA = "Kartennummer";
    UiText::formFieldHintB = "PIN";
    // Uses the same words as formFieldHintA and formFieldHintB, and the two empty-field texts
    // below repeat them. Renaming a field means editing all of these, or the player is asked for a
    // field that has no such name.
    UiText::formDescription = "Gib die Kartennummer und die PIN von deiner Karte ein und sende sie ab.";
    UiText::formSendCaption = "Senden";
    UiText::formFirstFieldEmptyText = "Bitte gib die Kartennummer ein.";
    UiText::formSecondFieldEmptyText = "Bitte gib die PIN ein.";
    UiText::formSentText = "Deine Angaben wurden gesendet.";
}

// The largest mix of groups: target actions, skill slots, the catching game, links, the feature
// window and the rewards. Several fields hold the same word, such as "Gold" or "Abbrechen"; they
// are independent, and changing one leaves the others as they were.
void loadGameScreen() {
    UiText::gameTargetLabel = "Ziel";
    // Ten captions read by position, from "In Gruppe einladen" at 0 to "Abbrechen" at 9. Translate
    // in place: inserting or sorting entries would put a caption on a different action, for
    // example "Blockieren" where "Melden" belongs.
    UiText::gameActionCaptions = {
        "In Gruppe einladen", "Herausfordern", "Flüstern", "Folgen", "In Clan einladen",
        "Ausrüstung ansehen", "Als Freund hinzufügen", "Blockieren", "Melden", "Abbrechen",
    };
    // The order is that of a keyboard row, so "Taste 0" comes last. For index i the key is (i + 1)
    // % 10: index 0 gives 1, index 8 gives 9, index 9 gives 0.
    UiText::skillSlotNames = {
        "Taste 1", "Taste 2", "Taste 3", "Taste 4", "Taste 5",
        "Taste 6", "Taste 7", "Taste 8", "Taste 9", "Taste 0",
    };
    // Keeps ten entries like skillSlotNames, so one index is valid in both lists. Only the first
    // five have a name; index 4 gives "Platz 5" and index 7 an empty string. Removing the empty
    // entries would leave indexes 5 to 9 without an element.
    UiText::skillSlotNamesShort = {"Platz 1", "Platz 2", "Platz 3", "Platz 4", "Platz 5", "", "", "", "", ""};
    UiText::skillNotReadyText = "Diese Fähigkeit kannst du auf dieses Ziel nicht anwenden.";
    UiText::noPotionInfo = "Du hast keinen Trank mehr.";
    UiText::sameMapInfo = "Du bist bereits hier.";
    // Read by position as well: talk, wait, return to town, revive here. The last two are
    // different choices after a defeat, so swapping them would send the player to the wrong place.
    UiText::npcMenuCaptions = {"Sprechen", "Warten", "Zurück in die Stadt", "Hier wiederbeleben"};
    UiText::gameHeaderLabel = "Du wurdest besiegt";
    UiText::gameChatCaption = "Chat";
    UiText::focusRefusedInfo = "Mit diesem Ziel ist das nicht möglich.";
    UiText::gameCountLabel = "Anzahl: ";
    UiText::gameActionCaption11112 = "Als Freund hinzufügen";
    UiText::gameActionCaption11113 = "Handeln";
    UiText::focusButtonCaption = "Menü";
    // Follows a player's name and therefore starts with a blank: "Mira" becomes "Mira möchte mit
    // dir handeln. Annehmen?". tradeInviteText has the same opening but no question at its end.
    UiText::confirmSuffix = " möchte mit dir handeln. Annehmen?";
    UiText::npcServiceName = "Wegweiser";
    UiText::nextCaption = "Weiter";
    UiText::replyCaption = "Antworten";
    UiText::countdownPrefix = "Verbleibende Zeit: ";
    UiText::countdownPrefixShort = "Zeit: ";
    UiText::catchGameHint = "Jetzt! Tippe, um zu fangen!";
    UiText::catchGameMissText = "Entwischt!";
    UiText::catchGameHitText = "Gefangen!";
    // The sentence is left open so that a currency name can finish it: with catchGoldName it reads
    // "Kein Köder mehr und nicht genug Gold". German allows both names here without any change of
    // ending. The blank between the two parts is in neither of them.
    UiText::catchNoFundsText = "Kein Köder mehr und nicht genug";
    UiText::catchGoldName = "Gold";
    UiText::catchGemsName = "Edelsteine";
    UiText::guideArrowText = "Hier tippen";
    UiText::guideArrowClickText = "Hier klicken";
    UiText::serverEntryClickHint = "Den Servereintrag anklicken, um einen anderen Server zu wählen.";
    UiText::linkRefusedText = "Dieser Link lässt sich nicht öffnen: Im Browser öffnen sich nur Web-Links.";
    // Ends in a colon and a blank because the address follows, which lets the player open it by
    // hand when the browser does not start.
    UiText::browserFailedText = "Der Browser ließ sich nicht starten. Die Adresse: ";
    UiText::waypointHereText = "Ausgang";
    UiText::clanIconTitle = "Clanwappen wählen";
    UiText::cancelCaption = "Abbrechen";
    UiText::formEmptyFieldText = "Bitte jedes Feld ausfüllen.";
    UiText::iconCurrencyA = "Gold";
    UiText::iconCurrencyB = "Edelsteine";
    UiText::featureWindowTitle = "Aktivität";
    UiText::featureLevelsTab = "Stufen";
    UiText::featureGoalsTab = "Ziele";
    UiText::featureNoDataText = "Warte auf den Server...";
    // The short form for tight places, against "Stufe " in featureColumnLabel. Both take the
    // number directly: "St. 7" and "Stufe 7".
    UiText::featureLevelLabel = "St. ";
    UiText::featureActivatedText = "Aktiviert";
    UiText::featureActivateCaption = "Aktivieren";
    UiText::featureColumnLabel = "Stufe ";
    // Stands before the number with no blank, so a count of 3 reads "x3". rewardCountPrefix
    // further down works the same way.
    UiText::featureCountPrefix = "x";
    UiText::featureTakenText = "Erhalten";
    UiText::featureLockedText = "Gesperrt";
    UiText::featureClaimText = "Abholen";
    UiText::featureNeedsActivationText = "Aktivieren";
    // Forms a frame around the amount with featureRewardSuffix: 50 gives "Belohnung: 50
    // Edelsteine". The suffix is always plural, so an amount of 1 reads "1 Edelsteine".
    UiText::featureRewardLabel = "Belohnung: ";
    UiText::featureRewardSuffix = " Edelsteine";
    UiText::featureNotDoneText = "Offen";
    // Says the reward was received, while the next text says it was collected. They are separate
    // fields for separate cases, so the near-identical wording is no reason to merge them.
    UiText::featureAlreadyTakenInfo = "Diese Belohnung hast du schon erhalten.";
    UiText::featureAlreadyClaimedInfo = "Diese Belohnung hast du schon abgeholt.";
    UiText::featureGoalOpenInfo = "Dieses Ziel ist noch nicht erreicht.";
    UiText::featureNeedsActivationInfo = "Aktiviere die Funktion, um diese Belohnung zu erhalten.";
    // Has no full stop because the level ends the sentence: with 12 it reads "Diese Belohnung gibt
    // es ab Stufe 12". "Ab" includes the number itself, so level 12 already qualifies.
    UiText::featureLevelTooLowInfo = "Diese Belohnung gibt es ab Stufe ";
    UiText::rewardNoDataText = "Keine Belohnungen.";
    UiText::rewardDailyHeader = "Jeden Tag eine Belohnung";
    UiText::rewardValueHeader = "Du hast: ";
    UiText::rewardClaimCaption = "Holen";
    UiText::rewardSpecialCaption = "Nehmen";
    UiText::rewardCountPrefix = "x";
    UiText::rewardQuantityLabel = "Menge: ";
    UiText::rewardDescriptionLabel = "Beschreibung:";
    UiText::travelActionCaption1 = "Reisen";
    UiText::travelActionCaption2 = "Bleiben";
}

// Many of these entries are parts of a sentence whose order is fixed by German grammar. Test a
// changed part together with its partners rather than alone.
void loadMessagesAndRecords() {
    UiText::dispatchMessageA = "Die Karte wird geladen ...";
    UiText::dispatchMessageB = "Die Karte konnte nicht geladen werden.";
    // Differs from the next text in the cause: here loading failed, there no data was found. Both
    // end in the same advice to start again.
    UiText::dispatchMessageC = "Die Spieldaten konnten nicht geladen werden. Bitte starte das Spiel erneut.";
    UiText::dispatchMessageD = "Es wurden keine Spieldaten gefunden. Bitte starte das Spiel erneut.";
    UiText::dispatchMessageE = "Spieldaten werden geladen ...";
    UiText::mapLabel = "Karte";
    UiText::dispatchNoticeA = "Du hast ein neues Gebiet betreten.";
    UiText::dispatchNoticeB = "Zone";
    UiText::dispatchMessageF = "Neue Fähigkeit gelernt";
    UiText::containerSubtitleA = "Lager";
    UiText::containerSubtitleB = "Tasche";
    // Takes the skill name after it and the level after skillLearnedMiddle: "Deine Fähigkeit
    // Feuerball hat jetzt Stufe 3". The middle part carries a blank on both sides, since it stands
    // between two inserted values.
    UiText::skillLearnedPrefix = "Deine Fähigkeit ";
    UiText::skillLearnedMiddle = " hat jetzt Stufe ";
    UiText::skillNewText = "Neue Fähigkeit";
    UiText::fightRequestSuffix = " fordert dich zum Kampf.";
    UiText::storedValueText = "Wert";
    UiText::missFloatText = "Verfehlt";
    UiText::escortLine = "Bleib in der Nähe, ich halte mit dir Schritt.";
    UiText::gainSuffixA = " LP";
    UiText::gainSuffixB = " MP";
    UiText::itemRequirementLabel = "Benötigte Stufe: ";
    // German puts the participle at the end of the sentence, which is why the text is split around
    // the inserted thing: "Du hast " + "5 Gold" + " erhalten." Moving "erhalten" into the first
    // part would give wrong word order.
    UiText::noticeFirstPart = "Du hast ";
    UiText::noticeLastPart = " erhalten.";
    UiText::harvestReadyText = "Bereit zur Ernte";
    UiText::harvestCountLabel = "Stück: ";
    UiText::harvestRegrowingText = "Wächst nach";
    UiText::collectionLevelLabel = "Stufe";
    UiText::collectionOptionLabel = "Bonus";
    // The blank is held by the separate name part that follows, not by this one. Level 4 and the
    // name "Wolf" give "St.4 Wolf"; adding a blank here would widen the gap before the number.
    UiText::collectionTitleLevelPart = "St.";
    UiText::collectionTitleNamePart = " ";
    UiText::collectionNumberLabel = "Nr. ";
    UiText::clanRoleA = "Anführer";
    UiText::clanRoleB = "Stellvertreter";
    UiText::clanRoleC = "Mitglied";
    // German "Mrd." is Milliarde, a thousand millions, which is the English billion. "Bio." or
    // "Billion" would be wrong by a factor of 1000, as a German Billion is 10^12. So 3,000,000,000
    // is written "3 Mrd." and 3,000,000 is "3 Mio.".
    UiText::billionSuffix = " Mrd.";
    UiText::millionSuffix = " Mio.";
}

// Holds two blocks: the settings and, after the blank line, the rows of the options list. Two
// contentTitle fields sit in the second block, so a search for panel titles has to cover this
// function as well as loadPanelTitlesAndTabs.
void loadSettingsAndOptions() {
    UiText::soundSetting = "Ton";
    // Contains the state in the text, while soundSetting is the bare name. A state must not be
    // appended to this one, or it would appear twice.
    UiText::soundSettingInitialOff = "Ton: aus";
    UiText::playerDisplaySettingA = "Spielernamen zeigen";
    UiText::playerDisplaySettingB = "Fähigkeitseffekte zeigen";
    // The Off and On texts each name the mode that belongs to that state, buttons or joystick, so
    // the label needs no extra "an" or "aus". The zoom labels below follow the same pattern.
    UiText::controlModeLabelOff = "Touch-Steuerung: Tasten";
    UiText::controlModeLabelOn = "Touch-Steuerung: Joystick";
    UiText::keyModeSetting = "Alternative Tasten";
    UiText::clockSetting = "1";
    UiText::zoomLabelOff = "Normale Ansicht";
    UiText::zoomLabelOn = "Große Ansicht";
    UiText::settingsInitialC = "Steuerung";

    UiText::optionsRowA = "Missionen";
    UiText::optionsRowB = "Ereignisse";
    UiText::optionsRowC = "Neuigkeiten";
    UiText::optionsRowExtra = "Begleiter";
    // This title and contentTitle20 stand among the row texts, in the place where rows D and G
    // would come by their letters. Their wording therefore has to make sense in the list as well
    // as for a title.
    UiText::contentTitle18 = "Belohnungen";
    UiText::optionsRowE = "Zonen";
    UiText::optionsRowF = "Weltchat";
    UiText::contentTitle20 = "System";
    UiText::registerGuestRow = "Konto registrieren";
    UiText::optionsRowAppended = "Hilfe";
}

// The single titles are simple names; the tab captions after them are pairs of lines, upper line
// first. A compound word too long for one line is split at a joint, with the hyphen kept at the
// end of the upper line.
void loadPanelTitlesAndTabs() {
    UiText::contentTitle2 = "Lager";
    UiText::contentTitle3 = "Zonen";
    UiText::contentTitle4 = "Weltkarte";
    UiText::contentTitle7 = "Tasche";
    UiText::contentTitle8 = "Nachrichten";
    UiText::contentTitle9 = "Erfolge";
    UiText::contentTitle10 = "Aktionen";
    UiText::contentTitle11 = "Freunde";
    UiText::contentTitle12 = "Kombinieren";
    UiText::contentTitle13 = "Angebot";
    UiText::contentTitle14 = "Reiseziele";
    UiText::contentTitle16 = "Feinde";
    UiText::contentTitle17 = "Sonderangebote";
    UiText::contentTitle22 = "Konto";
    UiText::listMenuEntryA = "Rangliste";
    UiText::listMenuEntryE = "Themen";
    UiText::panelListTitleA = "Übersicht";

    // The four-tab set is the five-tab set without "Clan". That entry sits at index 3 in the
    // longer list, so "Mehr Optionen" is at 3 here and at 4 there. An index from one list must not
    // be used for the other.
    UiText::mainTabCaptions4 = {{"Aufgaben", ""}, {"Meine", "Tasche"}, {"Können", ""}, {"Mehr", "Optionen"}};
    UiText::mainTabCaptions5 = {
        {"Aufgaben", ""}, {"Meine", "Tasche"}, {"Können", ""}, {"Clan", ""}, {"Mehr", "Optionen"},
    };
    // The hyphen marks a split word: "Begleiter-" over "ausrüstung" is read as
    // Begleiterausrüstung, so the second line starts in lower case. "Meine" over "Tasche" are two
    // words and carry no hyphen.
    UiText::assistTabCaptions = {{"Begleiter-", "ausrüstung"}, {"Modi", ""}, {"Meine", "Tasche"}};
    UiText::secondPanelTabCaptions = {{"Meine", "Tasche"}, {"Angebot", ""}};
    UiText::panelTabA = {"Laden", ""};
    UiText::panelTabB = {"Meine", "Tasche"};
    UiText::panelTabC = {"Lager-", "kiste"};
    UiText::panelTabD = {"Kombinieren", ""};
    UiText::panelTabE = {"Mein", "Angebot"};
    UiText::panelTabF = {"Partner-", "angebot"};
    UiText::panelTabG = {"Zonen", ""};
    UiText::panelTabH = {"Weltkarte", ""};
    UiText::panelTabI = {"Clan-", "mitglieder"};
    UiText::panelTabJ = {"Clan-", "meldungen"};
    UiText::panelTabK = {"Spieler-", "liste"};
    UiText::panelTabL = {"Boss-", "sichtungen"};
    // This entry and panelTabN list one line, whereas their neighbours list two. Keep the number
    // of elements when rewording, as it is part of the shape and not only of the text.
    UiText::panelTabM = {"Tagesaufgaben"};
    UiText::panelTabN = {"Clanliste"};
    UiText::panelTabO = {"Alle", "Fähigkeiten"};
    UiText::panelTabP = {"Belohnungen", ""};
    // One-word versions of the tab names, so they have no second line to lose. They repeat words
    // from mainTabCaptions5, and a renamed tab should be changed in both places.
    UiText::panelTabCaptionA = "Aufgaben";
    UiText::panelTabCaptionB = "Tasche";
    UiText::panelTabCaptionC = "Können";
    UiText::panelTabCaptionD = "Clan";
    UiText::panelTabCaptionE = "Optionen";
    UiText::panelTabCaptionF = "Info";
}

// An input can have a title, a hint inside the field and a complaint about an empty entry. Whether
// an empty entry is allowed differs between inputs, and the texts say so.
void loadPanelInputs() {
    UiText::tradeMoneyInputTitle = "Gold anbieten";
    UiText::tradeMoneyInputHint = "Menge Gold";
    UiText::tradeCountInputTitle = "Gegenstände anbieten";
    UiText::tradeCountInputHint = "Anzahl";
    UiText::boardPostInputTitle = "Beitrag schreiben";
    UiText::clanSearchInputTitle = "Clan suchen";
    // Tells the player that an empty search is valid and lists every clan. Founding a clan is the
    // opposite case: emptyClanNameInfo asks for a name when the field is left empty.
    UiText::clanSearchInputHint = "Clanname (leer zeigt alle)";
    UiText::clanNameInputTitle = "Clan gründen";
    UiText::emptyClanNameInfo = "Bitte gib einen Namen für den Clan ein.";
    UiText::clanTextInputTitle = "Clan-Nachricht";
    UiText::emptyClanTextInfo = "Bitte gib eine Nachricht für deinen Clan ein.";
    UiText::panelCodeInputTitle = "Code eingeben";
    // A player's name completes the hint, "Nachricht an Mira", which also confirms who will
    // receive the message. serverChatInputTitle is complete and takes no name.
    UiText::privateMessageHintPrefix = "Nachricht an ";
    UiText::serverChatInputTitle = "Nachricht an alle";
    UiText::itemNumberInputTitle = "Wie viele?";
    UiText::itemChoiceInputTitle = "Gegenstand benutzen";
    UiText::panelInputPrompt = "Gib eine Zahl ein";
    UiText::firstCurrencyPriceTitle = "Preis in Gold";
    UiText::secondCurrencyPriceTitle = "Preis in Diamanten";
    UiText::priceInputHint = "Preis";
}

// Captions for actions on the selected entry, mostly verbs in the infinitive, as is usual on
// German buttons. The numbers in the field names identify the action; the captions do not follow
// them in strict order, since 7002 comes after 9004.
void loadPanelCommands() {
    UiText::panelMenuCaptionB = "In die Tasche";
    UiText::panelActionCaption1001 = "Ins Lager";
    UiText::panelActionCaption1002 = "Einlagern";
    UiText::panelMenuCaptionA = "Anlegen";
    UiText::panelItemUseCaption = "Benutzen";
    UiText::panelMenuCaptionC = "Wegwerfen";
    UiText::panelMenuCaptionD = "Dem Begleiter geben";
    UiText::panelMenuCaptionE = "Verkaufen";
    UiText::panelActionCaption4000 = "Beitreten";
    UiText::panelActionCaption4001 = "Mitglieder";
    // Promotion to deputy, demotion to member, handing over the leadership and exclusion lie in
    // consecutive fields. The words must match clanRoleB and clanRoleC, or the button would name a
    // rank that the member list does not show.
    UiText::panelActionCaption5001 = "Zum Stellvertreter machen";
    UiText::panelActionCaption5002 = "Zum Mitglied machen";
    UiText::panelActionCaption5003 = "Führung übergeben";
    UiText::panelActionCaption5004 = "Ausschließen";
    UiText::panelActionCaption6000 = "Hinzufügen";
    UiText::panelActionCaption7000 = "Anbieten";
    UiText::panelMenuCaptionF = "Spielerinfo";
    UiText::panelActionCaption9000 = "Punkt vergeben";
    UiText::panelActionCaption9003 = "Auf die Leiste legen";
    UiText::panelActionCaption9004 = "Erlernen";
    UiText::panelActionCaption7002 = "Handel annehmen";
    UiText::panelActionCaption10000 = "Entfernen";
    UiText::panelActionCaption30001 = "Kaufen";
    UiText::panelCommandCaption = "Details";
    UiText::panelConfirmQuestion = "Bist du sicher?";
    // Asks about the view size but also names both consequences, the deletion of stored data and
    // the end of the game. A shortened text must keep them, because the plain "Bist du sicher?"
    // above mentions neither.
    UiText::panelConfirmQuestionB =
        "Ansichtsgröße ändern? Die auf diesem Gerät gespeicherten Daten werden gelöscht und das Spiel wird beendet.";
    UiText::clanQuestionPrefix = "Diesem Clan beitreten: ";
}

// Short lines and fragments for the panels. Labels with a colon take their value behind them, the
// error texts are complete sentences, and the parts of one line stand together in reading order.
void loadPanelLines() {
    UiText::invalidAmountText = "Bitte gib eine Zahl ein.";
    UiText::notEnoughMoneyText = "So viel Gold hast du nicht.";
    // The allowed range includes both ends. For a stack of 20 the numbers 1 and 20 are fine, while
    // 0 and 21 call for this message. invalidAmountText covers only input that is no number.
    UiText::invalidItemCountText = "Bitte gib eine Zahl von 1 bis zur Größe des Stapels ein.";
    UiText::emptyHistoryText = "Noch keine Nachrichten";
    // Button and row text form pairs by state: "An" goes with "werden gezeigt", "Aus" with "sind
    // ausgeblendet". Mixing a Set text with a Clear text would contradict itself on the same row.
    UiText::historyButtonSet = "An";
    UiText::historyButtonClear = "Aus";
    UiText::historyRowTextSet = "Private Nachrichten werden gezeigt";
    UiText::historyRowTextClear = "Private Nachrichten sind ausgeblendet";
    UiText::rankingValueLabel = "Punkte: ";
    UiText::ownAmountLabel = "Gold: ";
    UiText::clanNumberLabel = "Stufe: ";
    UiText::clanTextLabel = "Motto: ";
    UiText::clanListTitle = "Clans";
    UiText::noClanCaption = "Kein Clan";
    UiText::versionLabel = "Version";
    UiText::characterNameLabel = "Charakter";
    UiText::serverNameLabel = "Server";
    // Labels A to D and the suffix build one line: level 12, power 3400, contribution 50 and 5
    // today give "St. 12 Stärke 3400 Beitrag 50 Heute 5 Pkt.". B, C and D have a blank on both
    // sides because a number stands before and after them.
    UiText::clanMemberLabelA = "St. ";
    UiText::clanMemberLabelB = " Stärke ";
    UiText::clanMemberLabelC = " Beitrag ";
    UiText::clanMemberLabelD = " Heute ";
    UiText::clanMemberLineSuffix = " Pkt.";
    UiText::amountHaveLabel = "Du hast ";
    // Starts with the comma directly, so that it closes up to the number before it: 3 and 5 give
    // "Du hast 3, du brauchst 5". A leading blank would push the comma away from the 3.
    UiText::amountNeedLabel = ", du brauchst ";
    UiText::emptyContentText = "Hier gibt es nichts zu sehen";
    UiText::emptyTabText = "Diese Liste ist leer";
    // The directions match a list that is dragged: pulling down reveals what lies above, hence the
    // previous page, and pulling up reveals the next one. Swapping the two texts would tell the
    // player to pull the wrong way.
    UiText::pullPreviousPageText = "Nach unten ziehen für die vorige Seite";
    UiText::pullNextPageText = "Nach oben ziehen für die nächste Seite";
    UiText::itemInfoSuffix0 = " (Waffe)";
    UiText::itemInfoSuffix1 = " (Rüstung)";
    UiText::itemInfoSuffix2 = " (Schmuck)";
    UiText::panelFlagOnPart = " (an)";
    UiText::panelFlagOffPart = " (aus)";
    UiText::requiredPowerCaption = "Benötigte Kraft: ";
    UiText::ownPowerCaption = "Deine Kraft: ";
    UiText::whileDeadText = "Das geht nicht, solange du besiegt bist.";
    UiText::codeLengthText = "Der Code muss genau 6 Zeichen haben.";
    UiText::alreadyAddedText = "Dieser Gegenstand ist schon in der Liste.";
    UiText::skillLevelLabel = "Stufe ";
    UiText::skillMaxLevelLabel = "Höchste Stufe erreicht";
    UiText::skillNextLevelLabel = "Nächste Stufe: ";
    UiText::skillLineSuffix = " Pkt.";
    UiText::taskDoneMark = "[erledigt]";
    UiText::taskNotDoneMark = "[offen]";
    // Entries 0 to 2 are parts of one sentence: "Sprich mit " + "Olga" + " in " + "Hafen" + "."
    // gives "Sprich mit Olga in Hafen.". Entries 3 and 4 stand alone. The positions are fixed, so
    // an unneeded part must be emptied rather than removed.
    UiText::taskTargetTexts = {"Sprich mit ", " in ", ".", "Suche das Ziel dieser Aufgabe.", "Ziel der Aufgabe"};
    UiText::noTaskTargetText = "Folge den Hinweisen der Aufgabe.";
    UiText::headerPowerLabel = "Kraft";
    UiText::headerGaugeLabel = "Energie";
    // Five full sentences about tasks, none of which needs an inserted value or refers to its
    // neighbours.
    UiText::panelTextList5 = {
        "Steige im Level auf, um weitere Aufgaben freizuschalten.",
        "Offene Aufgaben warten noch auf dich.",
        "Erledigte Aufgaben geben ihre Belohnung sofort.",
        "Tippe eine Aufgabe an, um zu sehen, wohin du musst.",
        "Neue Aufgaben erscheinen, wenn du stärker wirst.",
    };
}

// Gathers notices, stat names, list commands and the fragments for the shop, the box and the
// combine. The letters at the end of the names only tell fields apart, so check the wording itself
// before reusing one.
void loadOtherPanelEntries() {
    // The price of 5 is part of the sentence. If the required amount changes, this text has to be
    // edited with it, as no number is inserted.
    UiText::panelNoticeA = "Dafür brauchst du mindestens 5 Diamanten.";
    UiText::panelNoticeB = "Deine Tasche ist voll.";
    UiText::panelNoticeH = "Dieser Gegenstand kann nicht gehandelt werden.";
    UiText::panelNoticeJ = "Dieser Gegenstand wird bereits angeboten.";
    UiText::panelNoticeK = "Erledige weitere Aufgaben, um das freizuschalten.";
    UiText::panelInfoMessageA = "Öffne deine Tasche, um die neuen Gegenstände zu sehen.";
    UiText::panelHeaderLabel = "Werte";
    UiText::panelInfoLabelM = "Angriff";
    UiText::panelInfoLabelN = "Verteidigung";
    UiText::panelInfoLabelO = "Trefferquote";
    UiText::panelInfoLabelP = "Ausweichen";
    UiText::panelInfoLabelT = "Kritisch";
    UiText::panelInfoLabelU = "Tempo";
    UiText::panelInfoLabelV = "Kraft";
    UiText::panelInfoLabelW = "Geschick";
    UiText::panelInfoLabelX = "Ausdauer";
    UiText::panelInfoLabelY = "Geist";
    UiText::panelInfoLabelZ = "Freie Punkte";
    UiText::panelLabelK = "Preis";
    UiText::panelLabelL = "Menge";
    UiText::panelLabelM = "Benötigte Stärke";
    UiText::panelLabelN = "Deine Stärke";
    UiText::panelLabelO = "Erfolgschance";
    UiText::panelLabelP = "Kosten";
    UiText::panelLabelQ = "Belohnung";
    UiText::panelLabelR = "Restzeit";
    UiText::panelOverlayLabelB = "Gesperrt";
    UiText::panelRewardLabel = "Belohnung: ";
    UiText::panelSpecialOverlayLabel = "Neu";
    UiText::panelStatLabelA = "LP";
    UiText::panelStatLabelB = "MP";
    UiText::panelStatLabelC = "EP";

    UiText::panelHeaderSuffix = " online";
    UiText::panelLinePartG = "Stufe ";
    UiText::panelLinePartH = " - ";
    UiText::panelLinePartI = " Gold";
    UiText::panelListElementA = "Alle";
    UiText::panelListElementG = "Als Freund hinzufügen";
    UiText::panelListElementH = "Aus Freunden entfernen";
    UiText::panelListElementI = "Nachricht senden";
    UiText::panelListElementJ = "In Gruppe einladen";
    UiText::panelListElementK = "Gruppe verlassen";
    UiText::panelListElementL = "Clan verlassen";
    UiText::panelListElementM = "Clan-Meldungen";
    UiText::panelListElementN = "Clan-Mitglieder";
    UiText::panelListElementO = "Clan suchen";
    UiText::panelListElementP = "Clan gründen";
    // The three commands spend 1, 10 and 100 points. Only the last two show a number, and it is
    // fixed text, so an amount changed elsewhere does not show up in these captions.
    UiText::panelListElementQ = "Punkt vergeben";
    UiText::panelListElementR = "10 Punkte vergeben";
    UiText::panelListElementS = "100 Punkte vergeben";
    UiText::panelListElementT = "Eins kaufen";
    UiText::panelListElementU = "Zehn kaufen";
    UiText::panelListElementV = "Belohnung abholen";
    UiText::panelListElementW = "Abgeholt";
    UiText::panelListElementX = "Noch nicht erreicht";
    UiText::panelUnitSuffix = " Stk.";

    // Starts a question built from four pieces: "Kaufen: " + "Heiltrank" + " für " + "30" + "
    // Gold?". panelTextF replaces panelTextE when the price is in diamonds. Both endings hold the
    // question mark, so exactly one of them should close the line.
    UiText::panelTextC = "Kaufen: ";
    UiText::panelTextD = " für ";
    UiText::panelTextE = " Gold?";
    UiText::panelTextF = " Diamanten?";
    UiText::panelTextG = "Besitzer: ";
    UiText::panelTextH = "Stufe ";
    UiText::panelTextI = "Online";
    UiText::panelTextJ = "Offline";
    UiText::panelTextK = "Mitglieder: ";
    UiText::panelTextL = "Anführer: ";
    UiText::panelTextM = "Verfasst von ";
    UiText::panelTextN = "Belohnung: ";
    UiText::panelTextO = "Fortschritt: ";
    UiText::panelTextP = "Rang ";
    UiText::panelTextQ = "Besiegt: ";
    UiText::panelTextR = "Zuletzt gesehen: ";
    UiText::panelTextS = "Spieler: ";
    UiText::panelTextY = "Haltbarkeit: ";
    // The plus sign is already here, so the number must come without its own: 3 gives
    // "Verbesserung: +3", while "+3" would double the sign.
    UiText::panelTextZ = "Verbesserung: +";
    UiText::panelTextAA = "Verkaufswert: ";
    UiText::panelTextAB = "An dich gebunden";
    UiText::panelTextAC = "Handelbar";
    UiText::panelSectionTitle = "Details";
    // The shop, the box and the combine.
    UiText::shopBuyCaption = "Kaufen";
    UiText::shopTakeCaption = "Nehmen";
    UiText::shopExchangeCaption = "Tauschen";
    UiText::shopFirstCurrencyName = "Gold";
    UiText::shopSecondCurrencyName = "Diamanten";
    UiText::shopBuySecondCaption = "Mit Diamanten kaufen";
    UiText::shopBuyThirdCaption = "Mit Marken kaufen";
    UiText::saleFirstCurrencyCaption = "F\u00fcr Gold verkaufen";
    UiText::saleSecondCurrencyCaption = "F\u00fcr Diamanten verkaufen";
    UiText::saleOfferCaption = "Anbieten";
    UiText::saleWithdrawCaption = "Zur\u00fcckziehen";
    UiText::saleTakeBackCaption = "Zur\u00fccknehmen";
    UiText::saleLabelOne = "Im Angebot";
    UiText::saleLabelTwo = "Verkauft";
    UiText::saleConfirmQuestion = "Zu diesem Preis f\u00fcr Diamanten verkaufen?";
    UiText::shopHeaderTitle = "Was darf es sein?";
    UiText::shopPageCaption = "Seite";
    // Caption and suffix have no blanks at their edges, so the numbers between them need
    // separators of their own, as in "Plätze 12/40 belegt".
    UiText::boxSlotsCaption = "Pl\u00e4tze";
    UiText::boxSlotsSuffix = "belegt";
    UiText::combineTakeOutCaption = "Herausnehmen";
    UiText::combineButtonCaption = "Verbinden";
    UiText::combineStartLine = "Mal sehen, was daraus wird...";
    // The next line is its counterpart: this one hands over a result, the other says that it got
    // away. Both can follow combineStartLine, which leaves the outcome open.
    UiText::combineDoneLine = "Bitte sch\u00f6n!";
    UiText::combineAwayLine = "Oh nein, es ist entwischt!";
}

// Tells apart having a task and having none: worldMapTaskInfo and taskMapLabel need a destination,
// noTaskHint and noTaskMapText are for the case without one.
void loadTasksAndWorldMap() {
    UiText::worldMapButtonCaption = "Weltkarte";
    UiText::noTaskHint = "Du hast gerade keine Aufgabe. Werde stärker und sprich mit den Leuten, um eine neue zu finden.";
    UiText::worldMapTaskInfo = "Die Fahne auf der Karte zeigt, wohin deine Aufgabe führt.";
    // The digit in the name selects the region: 0 is west, 1 is east, 2 is north. The words carry
    // the direction, so exchanging two of them would mislabel the map.
    UiText::worldRegionName0 = "Westliche Lande";
    UiText::worldRegionName1 = "Östliche Lande";
    UiText::worldRegionName2 = "Nördliche Lande";
    UiText::mapNumberCaption = "Ebene ";
    // A map name completes this phrase, "Aufgabe führt nach" and then "Hafen". "Kein Ziel" does
    // not fit behind it and is a text of its own.
    UiText::taskMapLabel = "Aufgabe führt nach";
    UiText::noTaskMapText = "Kein Ziel";
}

// Waiting and having no result use different texts: clanSearchingText while the search runs,
// clanNoneFoundText once it ends empty. Showing the second too early would tell the player that no
// clan exists.
void loadClanTab() {
    UiText::clanSearchingText = "Clans werden gesucht...";
    UiText::clanNoneFoundText = "Kein Clan gefunden.";
    UiText::clanMembersWaitText = "Mitglieder werden geladen...";
    UiText::clanNoticesCaption = "Clan-Nachrichten";
    UiText::clanMembersCaption = "Mitglieder";
    UiText::clanAloneHelpText = "Du bist bisher das einzige Mitglied. Lade Spieler über ihr Charaktermenü ein.";
    UiText::clanSearchButton = "Suchen";
    UiText::clanCreateButton = "Gründen";
    UiText::clanRequestButton = "Rufen";
    UiText::clanTextButton = "Motto";
    UiText::clanIconButton = "Wappen";
    UiText::clanMessageButton = "Schreiben";
    UiText::clanHelpButton = "Bitten";
    // German puts this word after the span of time, as in "5 Minuten her". It has no leading
    // blank, so the gap has to come from the joining side.
    UiText::clanNoticeAgeCaption = "her";
    UiText::clanRequestLabel = "Hilfe";
    // Continues a player's name in lower case, but unlike tradeInviteText it does not start with a
    // blank. The two are not interchangeable without adjusting the gap.
    UiText::clanInvitationLabel = "möchte dem Clan beitreten";
    UiText::clanRequestAnswerButton = "Geben";
    UiText::clanMessageInputTitle = "An den Clan schreiben";
    UiText::clanMessageInputHint = "Deine Nachricht";
    UiText::clanNameInputHint = "Name des neuen Clans";
    UiText::clanTextALabel = "Anführer";
    UiText::clanTextBLabel = "Heimat";
    UiText::clanPointsLabel = "Punkte";
    UiText::clanMemberValueLabel = "Verdienst";
    UiText::clanJoinedLabel = "Beigetreten";
    UiText::clanFoundedLabel = "Gegründet";
}

// Covers the stats with their purchase question, the skills and a few captions for achievements
// and zones. The last letter of a stat field links caption, unit and description: A is life, B is
// mana, C is damage.
void loadSkillsAchievementsZones() {
    UiText::statCaptionA = "Leben";
    UiText::statCaptionB = "Mana";
    UiText::statCaptionC = "Schaden";
    UiText::statCaptionD = "Rüstung";
    UiText::statCaptionE = "Kritisch";
    UiText::statValueCaption = "jetzt";
    UiText::statGainCaption = "Zuwachs";
    UiText::statUnitCaptionA = " Leben?";
    UiText::statUnitCaptionB = " Mana?";
    UiText::statUnitCaptionC = " Schaden?";
    UiText::statUnitCaptionE = "% kritische Treffer?";
    // Opens the purchase question. With a price of 100 and a gain of 20 life the parts are "Für "
    // + "100" + " Punkte: +" + "20" + " Leben?", read as "Für 100 Punkte: +20 Leben?". For the
    // critical value the unit starts with the percent sign and no blank, so a gain of 1 ends in
    // "+1% kritische Treffer?".
    UiText::statBuyCaption = "Für ";
    UiText::statBuyGainCaption = " Punkte: +";
    UiText::statPopupCaption = "Nächste Steigerung";
    UiText::statDescriptionA = "Mit mehr Leben hältst du im Kampf länger durch.";
    UiText::statDescriptionB = "Mit mehr Mana setzt du deine Fertigkeiten öfter ein.";
    UiText::statDescriptionC = "Macht jeden Schlag und jede Fertigkeit stärker.";
    UiText::skillsHeaderCaption = "Freie Punkte";
    UiText::skillsSecondCaption = "Bonuspunkte";
    UiText::skillProgressCaption = "Geübt";
    UiText::skillNeedsCaption = "braucht";
    UiText::skillLearnCaption = "Erlernen für";
    UiText::skillLearnUnitSpecial = " Pkt. (besonders)";
    UiText::skillCostCaption = "Mana: ";
    UiText::skillCooldownCaption = "Abklingzeit";
    UiText::skillNotLearnedCaption = "Noch nicht erlernt";
    UiText::skillRaiseCaption = "Steigern";
    UiText::skillMaxedCaption = "Voll ausgebildet";
    // For a skill already known. The next text is for one still to be learned and adds that using
    // it is also how it is first acquired.
    UiText::skillTrainedByUseText = "Diese Fertigkeit wächst, wenn du sie einsetzt.";
    UiText::skillTrainedByUseLearnText = "Setze diese Fertigkeit ein, um sie zu lernen; sie wächst mit jedem Einsatz.";
    // The suffix starts with a full stop because it closes the sentence after the second inserted
    // value: "Du brauchst 500 Punkte und Stufe 10. Ein Lehrmeister kann es dir beibringen." No
    // punctuation may be added to that value.
    UiText::skillRequirementPrefix = "Du brauchst ";
    UiText::skillRequirementMiddle = " Punkte und ";
    UiText::skillRequirementSuffix = ". Ein Lehrmeister kann es dir beibringen.";
    UiText::skillBarSlotCaption = "Platz ";
    UiText::achievementCurrencyCaption = "Diamanten";
    UiText::achievementClaimCaption = "Holen";
    UiText::zoneCaption = "Zone";
}

// Covers the trade window, the companion commands and the messages about stored data. In the trade
// an offer is locked first and accepted afterwards, and the texts keep those two steps apart.
void loadTradeAndCompanion() {
    UiText::tradeInviteText = " möchte mit dir handeln.";
    UiText::tradeLockCaption = "Sperre";
    UiText::tradeCancelCaption = "Ende";
    UiText::tradeAcceptCaption = "Ja";
    UiText::tradeOwnStateCaption = "Mein Angebot:";
    UiText::tradeBothStateCaption = "Beide Angebote:";
    UiText::tradePartnerPrefix = "Partner:";
    // The leading blank separates the word from a caption ending in a colon: "Mein Angebot:" + "
    // gesperrt". The captions therefore have no blank at their end; adding one there would double
    // the gap.
    UiText::tradeLockedWord = " gesperrt";
    UiText::tradeUnlockedWord = " offen";
    UiText::tradePartnerLockedText = "Das Angebot ist gesperrt";
    UiText::tradePartnerUnlockedText = "Das Angebot ist noch offen";
    UiText::tradeMoneyCaption = "Gold im Angebot";
    UiText::tradeAcceptQuestion = "Diesen Handel annehmen?";
    UiText::tradeOfferLockedText = "Dein Angebot ist gesperrt: brich den Handel ab, um es zu ändern.";
    // Four lines of one running text: "Biete Dinge und Gold, dann sperren. Beide gesperrt: Ja."
    // The "Ja" quotes tradeAcceptCaption and "sperren" points to tradeLockCaption, so renaming
    // either button means rewriting this text. The breaks keep every line at 14 characters or
    // fewer.
    UiText::tradeHeaderLine1 = "Biete Dinge";
    UiText::tradeHeaderLine2 = "und Gold, dann";
    UiText::tradeHeaderLine3 = "sperren. Beide";
    UiText::tradeHeaderLine4 = "gesperrt: Ja.";
    // The digit at the end of the name is the link to the command, so the captions stay with their
    // numbers. Number 5 merges with the companion, the action companionModeQuestion asks about.
    UiText::companionCommand0 = "Folgen";
    UiText::companionCommand1 = "Beschützen";
    UiText::companionCommand2 = "Angreifen";
    UiText::companionCommand3 = "Nach Hause";
    UiText::companionCommand4 = "Fähigkeit lernen";
    UiText::companionCommand5 = "Verschmelzen";
    UiText::companionModeQuestion = "Jetzt mit deinem Begleiter verschmelzen?";
    UiText::companionTakeBackCaption = "Zurücknehmen";
    UiText::companionPowerCaption = "Stärke";
    UiText::companionPointsCaption = "Punkte";
    UiText::companionGaugeCaption = "Energie";
    UiText::companionModeCaption = "Modus";
    // Two outcomes of an unreadable list need different promises. Here a new list exists and a
    // copy of the old one lies beside it; in accountsUnreadableText the old list is left alone and
    // not overwritten. The pair for stored assistant texts draws the same line.
    UiText::accountsKeptAsideText =
        "Die gespeicherte Kontoliste konnte nicht gelesen werden. Eine Kopie davon liegt neben der neuen Liste.";
    UiText::accountsUnreadableText =
        "Die gespeicherte Kontoliste konnte nicht gelesen werden. Sie bleibt, wie sie ist, und wird nicht überschrieben.";
    UiText::storedTextKeptAsideText =
        "Ein gespeicherter Assistenztext konnte nicht gelesen werden. Eine Kopie davon liegt neben dem neuen.";
    // Neighbouring string literals are joined without a separator, so the blank after "nicht" at
    // the end of the first piece is needed. Without it the text would read "nichtüberschrieben".
    // The two key messages below are split the same way.
    UiText::storedTextUnreadableText =
        "Ein gespeicherter Assistenztext konnte nicht gelesen werden. Er bleibt, wie er ist, und wird nicht "
        "überschrieben.";
    // Describes a state that may pass: the key could not be read, and a restart may make saved
    // passwords usable again. secretKeyReplacedText is final, as the key is a new one and the old
    // passwords must be typed in again. Exchanging them would make players wait for nothing or
    // retype without need.
    UiText::secretKeyUnreadableText =
        "Der Schlüssel für gespeicherte Passwörter konnte nicht gelesen werden. Gespeicherte Passwörter lassen sich "
        "erst nach einem Neustart des Spiels wieder nutzen oder speichern.";
    UiText::secretKeyReplacedText =
        "Der Schlüssel für gespeicherte Passwörter war beschädigt und wurde ersetzt (der alte wurde aufbewahrt). "
        "Früher gespeicherte Passwörter müssen neu eingegeben werden.";
    UiText::saveFailedText =
        "Das konnte nicht gespeichert werden. Prüfe, ob auf dem Gerät Platz frei ist, und versuche es noch einmal.";
}

}  // namespace

// Runs all seventeen group helpers, so after it returns every field assigned in this source file
// holds German text. A new helper must be called here too; otherwise its fields keep what they
// held before, for instance the wording of the set loaded earlier. Code that copied a text before
// this call still holds the old wording and has to fetch it again.
void UiText::loadTextSetB() {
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
