#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/LocalStore.h"
#include "core/Object.h"
#include "screens/Account.h"

namespace rpg {

// The stored form of the saved accounts: one text value of the store holding a JSON array,
// one object an account in list order, `id` a number and the other members strings. Only the
// password members are sealed (the prefix, then the base64 of the sealed bytes); the file
// itself is private to the user. A member without the prefix, or whose bytes are not a
// sealed value, is a password an older store kept in the clear: it is read as it is and
// sealed at the next save.
class AccountStore {
public:
    static constexpr const char* ACCOUNTS_KEY = "savedAccounts";
    // What an empty store reads as.
    static constexpr const char* DEFAULT_ACCOUNTS_TEXT = "[]";
    static constexpr const char* ID_MEMBER = "id";
    static constexpr const char* USER_MEMBER = "user";
    static constexpr const char* PASSWORD_MEMBER = "password";
    static constexpr const char* SERVER_MEMBER = "ipServer";
    static constexpr const char* SEALED_PREFIX = "sealed:";
    // The longest text the store reads back (its length is read as signed 16 bits): a
    // longer list is refused, never cut, and never written to be lost at the next start.
    static constexpr size_t MAX_TEXT_BYTES = LocalStore::MAX_TEXT_BYTES;

    enum class SaveResult { Saved, TooLong, Failed };

    // Appends the stored accounts. A text that is not a JSON array, or an element that is
    // not an object with the four members of their types, ends the load as a logged error;
    // the accounts read before it stay.
    // A stored list that cannot be read whole (a text the store cannot read back, a text
    // that is not the list) is copied aside before anything can be saved over it; while
    // that copy could not be made, every save is refused.
    static void load(std::vector<AccountPtr>& accounts);
    // False when the text was not read whole.
    static bool loadText(const std::string& text, std::vector<AccountPtr>& accounts);
    // Replaces the stored text; on anything but Saved the previous text stays (logged).
    static SaveResult save(const std::vector<AccountPtr>& accounts);
    // What the player is to be told about the stored list, once a run; empty when nothing.
    static std::string takeNotice();

    // The stored list could not be read whole and is not yet kept aside: saves are refused.
    static bool storedUnreadable;
    static void resetStatics();

    // The sealed member of a password; empty when no key could be had.
    static std::string sealMember(const std::string& password);
    static OptText openMember(const std::string& member);
    static bool isSealedMember(const std::string& member);
};

}  // namespace rpg
