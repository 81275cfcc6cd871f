/*
 * Checks the UI text table through descriptions of its entries: tables of names, pointers and
 * expected shapes let one loop visit every single text, list and list of lists. Tests load a set
 * with setLanguage, then either hold it against those shapes or compare whole snapshots taken by
 * capture. Codes 0 and 1 load set A, code 2 loads set B, and the client type chooses between two
 * variants of the class names in set A. The fixture resets the statics around each test, so a test
 * starts with no language loaded.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "core/StaticReset.h"
#include "store/SystemUtil.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// Points at the live text and does not copy it, so a list of these built before a language change
// still reads the text of the moment.
struct SingleText {
    const char* name;
    std::string* text;
};

std::vector<SingleText> singleTexts() {
    // Each row is made from one name, so the label in a failure message and the field it points at
    // cannot drift apart. The rows come from the same list macro, so a text added there is checked
    // by every loop over this table.
    return {
#define RPG_UI_TEXT_ROW(name) {#name, &UiText::name},
        RPG_UI_SINGLE_TEXTS(RPG_UI_TEXT_ROW)
#undef RPG_UI_TEXT_ROW
    };
}

// A text list with its shape in both sets: length and the cells that stay empty.
struct ListShape {
    const char* name;
    TextList* list;
    // The length before any language is loaded; loading may change it. loginTips starts with 12
    // cells, then has 13 in set A and 17 in set B.
    size_t initialLength;
    size_t lengthA;
    std::set<size_t> emptyA;
    size_t lengthB;
    std::set<size_t> emptyB;
};

const std::set<size_t> none;
const std::set<size_t> secondLine{1};

// Expected shapes are written out by hand, not read from the table, so a cell lost or added in
// either set shows up as a failure. A list that gains a cell in one set needs its number changed
// here.
std::vector<ListShape> listShapes() {
    const std::set<size_t> first{0};
    const std::set<size_t> lastFive{5, 6, 7, 8, 9};
    return {
        {"createRowLabels", &UiText::createRowLabels, 3, 3, first, 3, first},
        {"classNames", &UiText::classNames, 3, 3, none, 3, none},
        {"gameActionCaptions", &UiText::gameActionCaptions, 10, 10, none, 10, none},
        {"skillSlotNames", &UiText::skillSlotNames, 10, 10, none, 10, none},
        {"skillSlotNamesShort", &UiText::skillSlotNamesShort, 10, 10, lastFive, 10, lastFive},
        {"taskTargetTexts", &UiText::taskTargetTexts, 4, 4, none, 5, none},
        {"npcMenuCaptions", &UiText::npcMenuCaptions, 4, 4, none, 4, none},
        {"loginTips", &UiText::loginTips, 12, 13, none, 17, none},
        {"panelTabP", &UiText::panelTabP, 2, 2, none, 2, secondLine},
        {"panelTabA", &UiText::panelTabA, 2, 2, none, 2, secondLine},
        {"panelTabD", &UiText::panelTabD, 2, 2, none, 2, secondLine},
        {"panelTabG", &UiText::panelTabG, 2, 2, none, 2, secondLine},
        {"panelTabH", &UiText::panelTabH, 2, 2, none, 2, secondLine},
        {"panelTabB", &UiText::panelTabB, 2, 2, none, 2, none},
        {"panelTabC", &UiText::panelTabC, 2, 2, none, 2, none},
        {"panelTabE", &UiText::panelTabE, 2, 2, none, 2, none},
        {"panelTabF", &UiText::panelTabF, 2, 2, none, 2, none},
        {"panelTabI", &UiText::panelTabI, 2, 2, none, 2, none},
        {"panelTabJ", &UiText::panelTabJ, 2, 2, none, 2, none},
        {"panelTabK", &UiText::panelTabK, 2, 2, none, 2, none},
        {"panelTabL", &UiText::panelTabL, 2, 2, none, 2, none},
        {"panelTabO", &UiText::panelTabO, 2, 2, none, 2, none},
        {"panelTabM", &UiText::panelTabM, 1, 2, none, 1, none},
        {"panelTabN", &UiText::panelTabN, 1, 2, none, 1, none},
        {"panelTextList5", &UiText::panelTextList5, 5, 5, none, 5, none},
    };
}

// A list of lists: count × inner length, and which inner lists have an empty second line.
struct ListListShape {
    const char* name;
    TextListList* lists;
    // Only the outer count differs between start and loaded state; the inner length holds for
    // both, and both sets share the loaded count.
    size_t initialCount;
    size_t count;
    size_t innerLength;
    std::set<size_t> emptySecondLineB;
};

std::vector<ListListShape> listListShapes() {
    return {
        {"lookNamesByClass", &UiText::lookNamesByClass, 3, 3, 3, {}},
        {"mainTabCaptions4", &UiText::mainTabCaptions4, 4, 4, 2, {0, 2}},
        {"mainTabCaptions5", &UiText::mainTabCaptions5, 5, 5, 2, {0, 2, 3}},
        {"assistTabCaptions", &UiText::assistTabCaptions, 2, 3, 2, {1}},
        {"secondPanelTabCaptions", &UiText::secondPanelTabCaptions, 1, 2, 2, {1}},
    };
}

// Everything the table holds, to compare whole states.
struct Table {
    // Part of the comparison too, so tests that care only about the texts first give both
    // snapshots the same language.
    int8_t language = 0;
    std::vector<std::string> singles;
    std::vector<TextList> lists;
    std::vector<TextListList> listLists;
    bool operator==(const Table&) const = default;
};

// Copies the texts out through the pointers, so a snapshot keeps its values when another language
// is loaded over the table.
Table capture() {
    Table table;
    table.language = UiText::language;
    for (const auto& entry : singleTexts()) table.singles.push_back(*entry.text);
    for (const auto& shape : listShapes()) table.lists.push_back(*shape.list);
    for (const auto& shape : listListShapes()) table.listLists.push_back(*shape.lists);
    return table;
}

// Strict enough UTF-8: every lead byte starts a sequence of the right number of
// continuation bytes, and no sequence runs past the end.
bool isUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        // 0xC0 and 0xC1 could only begin an overlong form of an ASCII character, so two-byte
        // sequences start at 0xC2.
        if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
        } else if ((lead >> 4) == 0xE) {
            extra = 2;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
        } else if (lead >= 0x80) {
            // What is left from 0x80 up cannot begin a sequence: continuation bytes, 0xC0, 0xC1
            // and anything above 0xF4. Plain ASCII passes all the branches with no extra bytes.
            return false;
        }
        // Checked before the continuation bytes are read. A three-byte lead at index 3 of a 5-byte
        // text needs index 5, and 3 + 2 >= 5 refuses it.
        if (i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            // A continuation byte has 10 as its top two bits, that is 0x80 to 0xBF.
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
        }
        i += extra + 1;
    }
    return true;
}

enum class Set { A, B };

// Checks every entry of the loaded set: single texts worded, lists of their set's shape
// with exactly the empty cells that shape names.
void expectSetShapes(Set set) {
    const bool isA = set == Set::A;
    for (const auto& entry : singleTexts()) {
        EXPECT_FALSE(entry.text->empty()) << entry.name;
        EXPECT_TRUE(isUtf8(*entry.text)) << entry.name;
    }
    for (const auto& shape : listShapes()) {
        const size_t length = isA ? shape.lengthA : shape.lengthB;
        const auto& empty = isA ? shape.emptyA : shape.emptyB;
        // The size must match before the cells are indexed. A mismatch ends this helper at once,
        // so the later lists go unchecked, while the calling test carries on.
        ASSERT_EQ(shape.list->size(), length) << shape.name;
        for (size_t i = 0; i < length; ++i) {
            // Comparing the two flags catches both mistakes: a cell that should have words but is
            // empty, and one that should be empty but has words.
            EXPECT_EQ((*shape.list)[i].empty(), empty.count(i) == 1) << shape.name << " cell " << i;
            EXPECT_TRUE(isUtf8((*shape.list)[i])) << shape.name << " cell " << i;
        }
    }
    for (const auto& shape : listListShapes()) {
        ASSERT_EQ(shape.lists->size(), shape.count) << shape.name;
        for (size_t i = 0; i < shape.count; ++i) {
            const TextList& inner = (*shape.lists)[i];
            ASSERT_EQ(inner.size(), shape.innerLength) << shape.name << " list " << i;
            for (size_t k = 0; k < inner.size(); ++k) {
                // Three things must hold for an empty line: set B is loaded, it is the second
                // line, and the shape names this inner list.
                const bool expectEmpty = !isA && k == 1 && shape.emptySecondLineB.count(i) == 1;
                EXPECT_EQ(inner[k].empty(), expectEmpty) << shape.name << " list " << i << " line " << k;
                EXPECT_TRUE(isUtf8(inner[k])) << shape.name << " list " << i << " line " << k;
            }
        }
    }
}

using UiTextTest = test::RpgTest;

TEST_F(UiTextTest, TheTableHoldsEveryNamedTextOnce) {
    const auto entries = singleTexts();
    // The counts are fixed on purpose: adding or removing an entry has to change the number here
    // as well.
    EXPECT_EQ(entries.size(), 534u);
    std::set<std::string> names;
    // Names and addresses are collected apart, so a repeated name and two rows that lead to the
    // same string are both found.
    std::set<const std::string*> fields;
    for (const auto& entry : entries) {
        names.insert(entry.name);
        fields.insert(entry.text);
    }
    EXPECT_EQ(names.size(), entries.size());
    EXPECT_EQ(fields.size(), entries.size());
    EXPECT_EQ(listShapes().size(), 25u);
    EXPECT_EQ(listListShapes().size(), 5u);
}

TEST_F(UiTextTest, BeforeAnyLanguageEveryEntryIsEmptyAtItsStartLength) {
    EXPECT_EQ(UiText::language, 0);
    for (const auto& entry : singleTexts()) EXPECT_TRUE(entry.text->empty()) << entry.name;
    for (const auto& shape : listShapes()) {
        ASSERT_EQ(shape.list->size(), shape.initialLength) << shape.name;
        for (size_t i = 0; i < shape.list->size(); ++i) {
            // The first cell of taskTargetTexts is the one exception: it holds the common
            // separator even before a language is loaded.
            const bool separatorCell = shape.list == &UiText::taskTargetTexts && i == 0;
            EXPECT_EQ((*shape.list)[i], separatorCell ? UiText::commonSeparator : "") << shape.name << " cell " << i;
        }
    }
    // Were the separator empty, the exception above would say nothing more than the check of the
    // other cells.
    EXPECT_FALSE(std::string(UiText::commonSeparator).empty());
    for (const auto& shape : listListShapes()) {
        ASSERT_EQ(shape.lists->size(), shape.initialCount) << shape.name;
        for (const auto& inner : *shape.lists) {
            // An inner list starts with its full length of empty strings: three looks for each
            // class, two lines for each tab caption.
            EXPECT_EQ(inner, TextList(shape.name == std::string("lookNamesByClass") ? 3 : 2)) << shape.name;
        }
    }
}

TEST_F(UiTextTest, ResetPutsTheStartValuesBack) {
    const Table start = capture();
    UiText::setLanguage(2);
    // Makes sure the load really changed the table; otherwise the comparison after the reset would
    // pass without proving anything.
    ASSERT_NE(capture(), start);
    resetAll();
    EXPECT_EQ(capture(), start);
}

TEST_F(UiTextTest, EveryLanguageLoadsItsSetInFull) {
    struct Case {
        int8_t code;
        int32_t clientType;
        Set set;
    };
    // Every known code is paired with both client types, as the type may change the wording but
    // not the shape.
    const Case cases[] = {
        {0, 4, Set::A}, {1, 4, Set::A}, {2, 4, Set::B}, {0, 7, Set::A}, {1, 7, Set::A}, {2, 7, Set::B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << int(c.code) << ", client type " << c.clientType);
        // Starting again from the empty table keeps texts of the previous case from hiding an
        // entry that this load leaves out.
        resetAll();
        // Set before the load, because setLanguage reads the client type when it picks the class
        // names.
        SystemUtil::clientType = c.clientType;
        UiText::setLanguage(c.code);
        EXPECT_EQ(UiText::language, c.code);
        expectSetShapes(c.set);
    }
}

TEST_F(UiTextTest, AnUnknownCodeChangesOnlyTheLanguage) {
    // Takes in the codes next to the known range, 3 and -1, and both ends of int8_t.
    const int8_t unknown[] = {5, 3, -1, 127, -128};
    for (int8_t loaded : {int8_t{0}, int8_t{1}, int8_t{2}}) {
        resetAll();
        UiText::setLanguage(loaded);
        const Table before = capture();
        for (int8_t code : unknown) {
            SCOPED_TRACE(testing::Message() << "after " << int(loaded) << ", code " << int(code));
            UiText::setLanguage(code);
            EXPECT_EQ(UiText::language, code);
            Table after = capture();
            // The language field is meant to differ, so it is evened out and the comparison covers
            // the texts alone.
            after.language = before.language;
            EXPECT_EQ(after, before);
        }
    }
    // Before any language, too: the table keeps its start values.
    resetAll();
    const Table start = capture();
    UiText::setLanguage(5);
    EXPECT_EQ(UiText::language, 5);
    Table after = capture();
    // The start snapshot has language 0, so the same value goes in here before comparing.
    after.language = 0;
    EXPECT_EQ(after, start);
}

TEST_F(UiTextTest, SetBHasItsOwnListLengths) {
    UiText::setLanguage(2);
    EXPECT_EQ(UiText::loginTips.size(), 17u);
    EXPECT_EQ(UiText::taskTargetTexts.size(), 5u);
    EXPECT_EQ(UiText::panelTabM.size(), 1u);
    EXPECT_EQ(UiText::panelTabN.size(), 1u);
    EXPECT_EQ(UiText::assistTabCaptions.size(), 3u);
    EXPECT_EQ(UiText::secondPanelTabCaptions.size(), 2u);
    // The braces copy the five lists as they stand now, with set B loaded.
    for (const auto& tab : {UiText::panelTabA, UiText::panelTabD, UiText::panelTabG, UiText::panelTabH, UiText::panelTabP}) {
        ASSERT_EQ(tab.size(), 2u);
        EXPECT_FALSE(tab[0].empty());
        EXPECT_TRUE(tab[1].empty());
    }
    // A reader stepping through the tips wraps after the last one of this set.
    size_t tip = 0;
    // Starting at 0, sixteen steps reach the last tip, 16, and the seventeenth gives 17 % 17 = 0.
    for (int step = 0; step < 17; ++step) tip = (tip + 1) % UiText::loginTips.size();
    EXPECT_EQ(tip, 0u);

    // Going back to set A must also shrink lists: loginTips falls from 17 to 13, so no tips of set
    // B stay at the end.
    UiText::setLanguage(1);
    EXPECT_EQ(UiText::loginTips.size(), 13u);
    EXPECT_EQ(UiText::taskTargetTexts.size(), 4u);
    EXPECT_EQ(UiText::panelTabM.size(), 2u);
}

TEST_F(UiTextTest, SwitchingBackAndForthGivesTheSameTexts) {
    UiText::setLanguage(0);
    const Table zero = capture();
    UiText::setLanguage(1);
    Table one = capture();
    EXPECT_EQ(one.language, 1);
    one.language = 0;
    EXPECT_EQ(one, zero) << "codes 0 and 1 load the same set";

    UiText::setLanguage(2);
    const Table two = capture();
    // The two sets must differ, or the walk below could not tell which one was loaded.
    EXPECT_NE(two.singles, zero.singles);

    // Crosses between the sets in both directions, loads code 2 twice in a row and reaches set A
    // through both of its codes.
    const int8_t walk[] = {0, 2, 1, 2, 2, 0, 1, 0};
    for (int8_t code : walk) {
        UiText::setLanguage(code);
        Table now = capture();
        if (code == 2) {
            EXPECT_EQ(now, two);
        } else {
            // After code 1 the snapshot differs from the one for code 0 in the language field
            // only.
            now.language = 0;
            EXPECT_EQ(now, zero) << "after code " << int(code);
        }
    }
}

TEST_F(UiTextTest, TheSecondClassNameSetHasTheSameShape) {
    UiText::setLanguage(1);
    // Copies, because the next load writes over the lists themselves.
    const TextList usual = UiText::classNames;
    const TextListList usualLooks = UiText::lookNamesByClass;
    SystemUtil::clientType = 7;
    // Loading the code that is already current still refills the table; that is how the changed
    // client type takes effect.
    UiText::setLanguage(1);
    EXPECT_NE(UiText::classNames, usual);
    EXPECT_NE(UiText::lookNamesByClass, usualLooks);
    EXPECT_EQ(UiText::classNames.size(), 3u);
    ASSERT_EQ(UiText::lookNamesByClass.size(), 3u);
    for (const auto& looks : UiText::lookNamesByClass) EXPECT_EQ(looks.size(), 3u);

    // Set B has one variant, whatever the client type.
    UiText::setLanguage(2);
    // Taken with client type 7 still set, then compared with a load under type 4.
    const Table seven = capture();
    SystemUtil::clientType = 4;
    UiText::setLanguage(2);
    EXPECT_EQ(capture(), seven);
}

// Entries that readers compare with other texts must not collide, or the comparison
// picks the wrong branch.
TEST_F(UiTextTest, EntriesUsedAsKeysAreDistinct) {
    // One code for each set is enough, since code 0 loads the same texts as code 1.
    for (int8_t code : {int8_t{1}, int8_t{2}}) {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        UiText::setLanguage(code);

        // The chat box routes typed text by its title.
        const std::vector<std::string> titles = {
            UiText::tradeMoneyInputTitle, UiText::tradeCountInputTitle, UiText::boardPostInputTitle,
            UiText::clanSearchInputTitle, UiText::clanNameInputTitle,   UiText::clanTextInputTitle,
            UiText::panelCodeInputTitle,  UiText::serverChatInputTitle, UiText::itemNumberInputTitle,
            UiText::itemChoiceInputTitle, UiText::privateMessageTitle,  UiText::tradeCountInputHint,
        };
        // A std::set drops repeats, so a size below the list's means that two titles read the
        // same.
        EXPECT_EQ(std::set<std::string>(titles.begin(), titles.end()).size(), titles.size());

        // The options tab finds its third row by its caption.
        const std::vector<std::string> otherRows = {
            UiText::optionsRowA,    UiText::optionsRowB,   UiText::optionsRowExtra, UiText::contentTitle18,
            UiText::optionsRowE,    UiText::optionsRowF,   UiText::contentTitle20,  UiText::optionsLabel,
            UiText::loginLabel,     UiText::registerGuestRow, UiText::optionsRowAppended,
        };
        for (const auto& row : otherRows) EXPECT_NE(row, UiText::optionsRowC);

        // The start menu finds its server entry by the server label inside the caption.
        for (const auto& caption : {UiText::playLabel, UiText::continueAsGuestLabel, UiText::playAsPrefix,
                                    UiText::loginLabel, UiText::optionsLabel}) {
            // Searches the whole caption, because the label appearing anywhere in it would already
            // count as a match.
            EXPECT_EQ(caption.find(UiText::serverLabel), std::string::npos) << caption;
        }

        // A menu performs a command with this caption at once, so no other entry may read so.
        for (const auto& entry : singleTexts()) {
            // The entry is skipped by address, not by wording, so a different field with the same
            // text still fails.
            if (entry.text != &UiText::immediateCaption) {
                EXPECT_NE(*entry.text, UiText::immediateCaption) << entry.name;
            }
        }
        // Cells of the lists are held to the same rule as the single texts.
        for (const auto& shape : listShapes()) {
            for (const auto& cell : *shape.list) EXPECT_NE(cell, UiText::immediateCaption) << shape.name;
        }
    }
}

// The parts that callers join with numbers and names carry the blanks the join needs.
TEST_F(UiTextTest, ComposedPartsCarryTheirSpacing) {
    for (int8_t code : {int8_t{1}, int8_t{2}}) {
        SCOPED_TRACE(testing::Message() << "code " << int(code));
        UiText::setLanguage(code);
        for (const auto* prefix : {&UiText::progressLabel, &UiText::skillLearnedPrefix, &UiText::skillLearnedMiddle,
                                   &UiText::countdownPrefix, &UiText::countdownPrefixShort,
                                   &UiText::privateMessageHintPrefix, &UiText::confirmationIntro}) {
            // back() needs a text that is not empty; expectSetShapes checks that for every single
            // text of both sets.
            EXPECT_EQ(prefix->back(), ' ') << *prefix;
        }
        for (const auto* suffix : {&UiText::gainSuffixA, &UiText::gainSuffixB, &UiText::confirmSuffix}) {
            EXPECT_EQ(suffix->front(), ' ') << *suffix;
        }
        // A caller puts its own separator after these.
        for (const auto* label : {&UiText::playAsPrefix, &UiText::serverLabel, &UiText::accountLabel,
                                  &UiText::passwordLabel, &UiText::characterValueLabel}) {
            EXPECT_NE(label->back(), ' ') << *label;
        }
    }
}

}  // namespace
}  // namespace rpg
