#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every single text of the interface table, named by role. The one list keeps the
// fields, their start values and the checks over the whole table from drifting apart;
// each loader still words every entry by name.
#define RPG_UI_SINGLE_TEXTS(X)                                                               \
    /* Shared captions and messages */                                                      \
    X(connectionFailedText) X(connectionLostText) X(noAnswerText) X(waitText) X(serverLabel) X(closeCaption) X(sendCaption)         \
    X(yesCaption) X(noCaption) X(okCaption) X(backCaption) X(selectCaption)                   \
    X(immediateCaption) X(restartText) X(privateMessageTitle)                                 \
    /* Start menu, splash screen and server list */                                         \
    X(continueAsGuestLabel) X(lowDetailLabel) X(normalDetailLabel) X(loginLabel)              \
    X(progressLabel) X(optionsLabel) X(downloadInfo) X(cancelDownloadCaption)                 \
    X(startDownloadCaption) X(resetQuestion) X(playLabel) X(playAsPrefix)                     \
    X(pickAnotherServerQuestion) X(resetDataLabel) X(serverListTitle)                         \
    /* Login and register screens */                                                        \
    X(registeringText) X(accountNameRequiredText) X(passwordRequiredText)                     \
    X(accountNameTooShortText) X(invalidPhoneNumberText) X(invalidEmailText)                  \
    X(newAccountCaption) X(startMenuCaption) X(savedAccountsCaption) X(passwordHint)          \
    X(confirmationIntro) X(phoneNumberLabel) X(emailLabel) X(accountLabel) X(passwordLabel)   \
    X(loginCaption) X(loginCaptionShort) X(registerCaption) X(registerSendText)               \
    X(websiteCaption) X(loginMenuCaption) X(quitCaption) X(rememberLoginCaption)              \
    X(confirmCaption) X(guestLogoutWarning) X(normalGraphicsEntry) X(lowGraphicsEntry)        \
    X(registerFormText)                                                                       \
    /* Character selection and creation */                                                  \
    X(characterValueLabel) X(nameRequiredText) X(nameTooShortText) X(nameTooLongText)         \
    X(namePrompt) X(createCaption) X(leaveCreationCaption)                                    \
    /* Canvas, dialogs and forms */                                                         \
    X(canvasNotice88823) X(canvasNotice88824) X(canvasNotice88825) X(canvasNotice88826)       \
    X(canvasNotice88827) X(canvasNotice88828) X(codeTooShortText) X(codeInvalidText)          \
    X(codePrompt) X(codeConfirmQuestion) X(notConnectedText) X(formFieldHintA)                \
    X(formFieldHintB) X(formDescription) X(formSendCaption) X(formFirstFieldEmptyText)        \
    X(formSecondFieldEmptyText) X(formSentText)                                               \
    /* Game screen, dialogue bubbles, popups and mini-game */                               \
    X(gameTargetLabel) X(skillNotReadyText) X(noPotionInfo) X(sameMapInfo)                    \
    X(gameHeaderLabel) X(gameChatCaption) X(focusRefusedInfo) X(gameCountLabel)               \
    X(gameActionCaption11112) X(gameActionCaption11113) X(confirmSuffix) X(npcServiceName)    \
    X(focusButtonCaption)                                                                     \
    X(nextCaption) X(replyCaption) X(countdownPrefix) X(countdownPrefixShort)                 \
    X(catchGameHint) X(catchGameMissText) X(catchGameHitText) X(catchNoFundsText)             \
    X(catchGoldName) X(catchGemsName) X(guideArrowText) X(clanIconTitle)                      \
    X(guideArrowClickText) X(serverEntryClickHint) X(linkRefusedText) X(browserFailedText)   \
    X(travelActionCaption1) X(travelActionCaption2) X(waypointHereText)                       \
    /* Server-driven form, clan icon picker and the feature window */                     \
    X(cancelCaption) X(formEmptyFieldText) X(iconCurrencyA) X(iconCurrencyB)              \
    X(featureWindowTitle) X(featureLevelsTab) X(featureGoalsTab) X(featureNoDataText)     \
    X(featureLevelLabel) X(featureActivatedText) X(featureActivateCaption)                \
    X(featureColumnLabel) X(featureCountPrefix) X(featureTakenText) X(featureLockedText)  \
    X(featureClaimText) X(featureNeedsActivationText) X(featureRewardLabel)               \
    X(featureRewardSuffix) X(featureNotDoneText) X(featureAlreadyTakenInfo)               \
    X(featureAlreadyClaimedInfo) X(featureGoalOpenInfo) X(featureNeedsActivationInfo)     \
    X(featureLevelTooLowInfo)                                                             \
    /* The reward list */                                                                 \
    X(rewardNoDataText) X(rewardDailyHeader) X(rewardValueHeader) X(rewardClaimCaption)   \
    X(rewardSpecialCaption) X(rewardCountPrefix) X(rewardQuantityLabel)                   \
    X(rewardDescriptionLabel)                                                             \
    /* Message handlers, model records and number formatting */                             \
    X(dispatchMessageA) X(dispatchMessageB) X(dispatchMessageC) X(dispatchMessageD)           \
    X(dispatchMessageE) X(mapLabel) X(dispatchNoticeA) X(dispatchNoticeB) X(dispatchMessageF) \
    X(containerSubtitleA) X(containerSubtitleB) X(skillLearnedPrefix) X(skillLearnedMiddle)   \
    X(missFloatText) X(gainSuffixA) X(gainSuffixB) X(itemRequirementLabel)                    \
    X(noticeFirstPart) X(noticeLastPart) X(harvestReadyText) X(harvestCountLabel)             \
    X(harvestRegrowingText) X(escortLine) X(skillNewText) X(fightRequestSuffix) X(storedValueText) \
    X(collectionLevelLabel) X(collectionOptionLabel) X(clanRoleA) X(clanRoleB) X(clanRoleC)   \
    X(collectionTitleLevelPart) X(collectionTitleNamePart) X(collectionNumberLabel)           \
    X(billionSuffix) X(millionSuffix)                                                         \
    /* Settings list */                                                                     \
    X(soundSetting) X(soundSettingInitialOff) X(playerDisplaySettingA)                        \
    X(playerDisplaySettingB) X(controlModeLabelOff) X(controlModeLabelOn) X(keyModeSetting)   \
    X(zoomLabelOff) X(zoomLabelOn) X(settingsInitialC)                                        \
    /* "1" shows the clock on the world's HUD */                                            \
    X(clockSetting)                                                                           \
    /* Options tab of the main panel */                                                     \
    X(optionsRowA) X(optionsRowB) X(optionsRowC) X(optionsRowExtra) X(contentTitle18)         \
    X(optionsRowE) X(optionsRowF) X(contentTitle20) X(registerGuestRow) X(optionsRowAppended) \
    /* Content titles and the list-contents menu */                                         \
    X(contentTitle2) X(contentTitle3) X(contentTitle4) X(contentTitle7) X(contentTitle8)      \
    X(contentTitle9) X(contentTitle10) X(contentTitle11) X(contentTitle12) X(contentTitle13)  \
    X(contentTitle14) X(contentTitle16) X(contentTitle17) X(contentTitle22)                   \
    X(listMenuEntryA) X(listMenuEntryE) X(panelListTitleA)                                    \
    /* Single tab captions */                                                               \
    X(panelTabCaptionA) X(panelTabCaptionB) X(panelTabCaptionC) X(panelTabCaptionD)           \
    X(panelTabCaptionE) X(panelTabCaptionF)                                                   \
    /* Text inputs opened by the panel; the titles route the typed text */                  \
    X(tradeMoneyInputTitle) X(tradeMoneyInputHint) X(tradeCountInputTitle)                    \
    X(tradeCountInputHint) X(boardPostInputTitle) X(clanSearchInputTitle)                     \
    X(clanSearchInputHint) X(clanNameInputTitle) X(emptyClanNameInfo) X(clanTextInputTitle)   \
    X(emptyClanTextInfo) X(panelCodeInputTitle) X(privateMessageHintPrefix)                   \
    X(serverChatInputTitle) X(itemNumberInputTitle) X(itemChoiceInputTitle)                   \
    X(panelInputPrompt) X(firstCurrencyPriceTitle) X(secondCurrencyPriceTitle) X(priceInputHint) \
    /* Panel command captions and questions */                                              \
    X(panelMenuCaptionB) X(panelActionCaption1001) X(panelActionCaption1002)                  \
    X(panelItemUseCaption)                                                                    \
    X(panelMenuCaptionA) X(panelMenuCaptionC) X(panelMenuCaptionD) X(panelMenuCaptionE)       \
    X(panelActionCaption4000) X(panelActionCaption4001) X(panelActionCaption5001)             \
    X(panelActionCaption5002) X(panelActionCaption5003) X(panelActionCaption5004)             \
    X(panelActionCaption6000) X(panelActionCaption7000) X(panelActionCaption7002)             \
    X(panelMenuCaptionF) X(panelActionCaption9000) X(panelActionCaption9003)                  \
    X(panelActionCaption9004) X(panelActionCaption10000) X(panelActionCaption30001)           \
    X(panelCommandCaption) X(panelConfirmQuestion) X(panelConfirmQuestionB)                   \
    X(clanQuestionPrefix)                                                                     \
    /* Panel lines, labels and messages */                                                  \
    X(invalidAmountText) X(notEnoughMoneyText) X(invalidItemCountText) X(emptyHistoryText)    \
    X(historyButtonSet) X(historyButtonClear) X(historyRowTextSet) X(historyRowTextClear)     \
    X(rankingValueLabel) X(ownAmountLabel) X(clanNumberLabel) X(clanTextLabel)                \
    X(clanListTitle) X(noClanCaption) X(versionLabel) X(characterNameLabel)                   \
    X(serverNameLabel) X(clanMemberLabelA) X(clanMemberLabelB) X(clanMemberLabelC)            \
    X(clanMemberLabelD) X(clanMemberLineSuffix) X(amountHaveLabel) X(amountNeedLabel)         \
    X(emptyContentText) X(emptyTabText) X(pullPreviousPageText) X(pullNextPageText)           \
    X(itemInfoSuffix0) X(itemInfoSuffix1) X(itemInfoSuffix2) X(panelFlagOnPart)              \
    X(panelFlagOffPart) X(whileDeadText) X(codeLengthText) X(alreadyAddedText)                \
    X(skillLevelLabel) X(skillMaxLevelLabel) X(skillNextLevelLabel) X(skillLineSuffix)        \
    X(taskDoneMark) X(taskNotDoneMark) X(noTaskTargetText)                                    \
    X(headerPowerLabel) X(headerGaugeLabel)                                                   \
    /* The item info bubble's requirement line */                                           \
    X(requiredPowerCaption) X(ownPowerCaption)                                                \
    /* Other panel entries: message boxes, info messages, labels */                         \
    X(panelNoticeA) X(panelNoticeB) X(panelNoticeH) X(panelNoticeJ) X(panelNoticeK)           \
    X(panelInfoMessageA) X(panelHeaderLabel) X(panelInfoLabelM) X(panelInfoLabelN)            \
    X(panelInfoLabelO) X(panelInfoLabelP) X(panelInfoLabelT) X(panelInfoLabelU)               \
    X(panelInfoLabelV) X(panelInfoLabelW) X(panelInfoLabelX) X(panelInfoLabelY)               \
    X(panelInfoLabelZ) X(panelLabelK) X(panelLabelL) X(panelLabelM) X(panelLabelN)            \
    X(panelLabelO) X(panelLabelP) X(panelLabelQ) X(panelLabelR) X(panelOverlayLabelB)         \
    X(panelRewardLabel) X(panelSpecialOverlayLabel) X(panelStatLabelA) X(panelStatLabelB)     \
    X(panelStatLabelC)                                                                        \
    /* Tasks tab and world map */                                                           \
    X(worldMapButtonCaption) X(noTaskHint) X(worldMapTaskInfo) X(worldRegionName0)           \
    X(worldRegionName1) X(worldRegionName2) X(mapNumberCaption) X(taskMapLabel)              \
    X(noTaskMapText)                                                                          \
    /* Parts of composed lines and elements of row lists */                                 \
    X(panelHeaderSuffix) X(panelLinePartG) X(panelLinePartH) X(panelLinePartI)                \
    X(panelListElementA) X(panelListElementG) X(panelListElementH) X(panelListElementI)       \
    X(panelListElementJ) X(panelListElementK) X(panelListElementL) X(panelListElementM)       \
    X(panelListElementN) X(panelListElementO) X(panelListElementP) X(panelListElementQ)       \
    X(panelListElementR) X(panelListElementS) X(panelListElementT) X(panelListElementU)       \
    X(panelListElementV) X(panelListElementW) X(panelListElementX) X(panelUnitSuffix)         \
    /* Texts composed into the rows of panel lists */                                       \
    X(panelTextC) X(panelTextD) X(panelTextE) X(panelTextF) X(panelTextG) X(panelTextH)       \
    X(panelTextI) X(panelTextJ) X(panelTextK) X(panelTextL) X(panelTextM) X(panelTextN)       \
    X(panelTextO) X(panelTextP) X(panelTextQ) X(panelTextR) X(panelTextS) X(panelTextY)       \
    X(panelTextZ) X(panelTextAA) X(panelTextAB) X(panelTextAC) X(panelSectionTitle) \
    /* Clan tab: views, buttons, notices, inputs and popups */                            \
    X(clanSearchingText) X(clanNoneFoundText) X(clanMembersWaitText)                      \
    X(clanNoticesCaption) X(clanMembersCaption) X(clanAloneHelpText) X(clanSearchButton)  \
    X(clanCreateButton) X(clanRequestButton) X(clanTextButton) X(clanIconButton)          \
    X(clanMessageButton) X(clanHelpButton) X(clanNoticeAgeCaption) X(clanRequestLabel)    \
    X(clanInvitationLabel) X(clanRequestAnswerButton) X(clanMessageInputTitle)            \
    X(clanMessageInputHint) X(clanNameInputHint) X(clanTextALabel) X(clanTextBLabel)      \
    X(clanPointsLabel) X(clanMemberValueLabel) X(clanJoinedLabel) X(clanFoundedLabel) \
    /* The shop, the box and the combine */                                                 \
    X(shopBuyCaption) X(shopTakeCaption) X(shopExchangeCaption) X(shopFirstCurrencyName)    \
    X(shopSecondCurrencyName) X(shopBuySecondCaption) X(shopBuyThirdCaption)                \
    X(saleFirstCurrencyCaption) X(saleSecondCurrencyCaption) X(saleOfferCaption)            \
    X(saleWithdrawCaption) X(saleTakeBackCaption) X(saleLabelOne) X(saleLabelTwo)           \
    X(saleConfirmQuestion) X(shopHeaderTitle) X(shopPageCaption) X(boxSlotsCaption)         \
    X(boxSlotsSuffix) X(combineTakeOutCaption) X(combineButtonCaption)                      \
    X(combineStartLine) X(combineDoneLine) X(combineAwayLine) \
    /* Skills tab, achievements and zone list */                                            \
    X(statCaptionA) X(statCaptionB) X(statCaptionC) X(statCaptionD) X(statCaptionE)           \
    X(statValueCaption) X(statGainCaption) X(statUnitCaptionA) X(statUnitCaptionB)            \
    X(statUnitCaptionC) X(statUnitCaptionE) X(statBuyCaption) X(statBuyGainCaption)          \
    X(statPopupCaption) X(statDescriptionA) X(statDescriptionB) X(statDescriptionC)          \
    X(skillsHeaderCaption) X(skillsSecondCaption) X(skillProgressCaption) X(skillNeedsCaption) \
    X(skillLearnCaption) X(skillLearnUnitSpecial) X(skillCostCaption) X(skillCooldownCaption) \
    X(skillNotLearnedCaption) X(skillRaiseCaption) X(skillMaxedCaption)                       \
    X(skillTrainedByUseText) X(skillTrainedByUseLearnText) X(skillRequirementPrefix)          \
    X(skillRequirementMiddle) X(skillRequirementSuffix) X(skillBarSlotCaption)                \
    X(achievementCurrencyCaption) X(achievementClaimCaption) X(zoneCaption) \
    /* Trade and companion contents */                                                     \
    X(tradeInviteText) X(tradeLockCaption) X(tradeCancelCaption) X(tradeAcceptCaption)        \
    X(tradeOwnStateCaption) X(tradeBothStateCaption) X(tradePartnerPrefix)                    \
    X(tradeLockedWord) X(tradeUnlockedWord) X(tradePartnerLockedText)                         \
    X(tradePartnerUnlockedText) X(tradeMoneyCaption)                                          \
    X(tradeAcceptQuestion) X(tradeOfferLockedText) X(tradeHeaderLine1) X(tradeHeaderLine2)   \
    X(tradeHeaderLine3)                                                                       \
    X(tradeHeaderLine4) X(companionCommand0) X(companionCommand1) X(companionCommand2)        \
    X(companionCommand3) X(companionCommand4) X(companionCommand5) X(companionModeQuestion)   \
    X(companionTakeBackCaption) X(companionPowerCaption) X(companionPointsCaption)            \
    X(companionGaugeCaption) X(companionModeCaption)                                          \
    /* What the player is told when a kept value could not be read or written */            \
    X(accountsKeptAsideText) X(accountsUnreadableText)                                        \
    X(storedTextKeptAsideText) X(storedTextUnreadableText)                                    \
    X(secretKeyUnreadableText) X(secretKeyReplacedText)                                       \
    X(saveFailedText)

namespace rpg {

using TextList = std::vector<std::string>;
using TextListList = std::vector<TextList>;

// The process-wide table of every language-dependent interface text. Readers name the
// entry they need at the moment they need it. Loading a language replaces each entry
// with a new value, so a reader that copied a text or a list keeps what it copied.
class UiText {
public:
    // The code given to the last setLanguage; codes outside 0..2 load nothing.
    static int8_t language;

#define RPG_UI_TEXT_FIELD(name) static std::string name;
    RPG_UI_SINGLE_TEXTS(RPG_UI_TEXT_FIELD)
#undef RPG_UI_TEXT_FIELD

    // Lists stepped through with wrap-around by their readers: their length differs
    // between the text sets, so readers go by the current length.
    static TextList createRowLabels;  // cell 0 empty: the name row has no label
    static TextList classNames;
    static TextListList lookNamesByClass;  // per class, its look names
    static TextList loginTips;

    static TextList gameActionCaptions;
    static TextList skillSlotNames;       // while the text-input flag is set
    static TextList skillSlotNamesShort;  // while it is clear; cells 5-9 empty
    static TextList npcMenuCaptions;
    static TextList taskTargetTexts;  // before the NPC, before the map, after the map, special
    static TextList panelTextList5;

    // Tab captions: each tab is a list of two lines (one line for M and N in set B).
    static TextListList mainTabCaptions4;
    static TextListList mainTabCaptions5;
    static TextListList assistTabCaptions;
    static TextListList secondPanelTabCaptions;
    static TextList panelTabA, panelTabB, panelTabC, panelTabD, panelTabE, panelTabF;
    static TextList panelTabG, panelTabH, panelTabI, panelTabJ, panelTabK, panelTabL;
    static TextList panelTabM, panelTabN, panelTabO, panelTabP;

    // The separator that stands in the task-target line before any language is loaded.
    static const char* const commonSeparator;

    // Stores the code and loads its texts: 0 and 1 load text set A, 2 text set B; any
    // other code changes nothing but `language`.
    static void setLanguage(int8_t code);

    // The two text sets. Each replaces every entry of the table.
    static void loadTextSetA();
    static void loadTextSetB();

    static void resetStatics();
};

}  // namespace rpg
