#pragma once

#include <cstddef>
#include <string>
#include <vector>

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
    // A store text's length is 16 bits: a longer list is refused, never cut.
    static constexpr size_t MAX_TEXT_BYTES = 65535;

    enum class SaveResult { Saved, TooLong, Failed };

    // Appends the stored accounts. A text that is not a JSON array, or an element that is
    // not an object with the four members of their types, ends the load as a logged error;
    // the accounts read before it stay.
    static void load(std::vector<AccountPtr>& accounts);
    static void loadText(const std::string& text, std::vector<AccountPtr>& accounts);
    // Replaces the stored text; on anything but Saved the previous text stays (logged).
    static SaveResult save(const std::vector<AccountPtr>& accounts);

    // The sealed member of a password; empty when no key could be had.
    static std::string sealMember(const std::string& password);
    static OptText openMember(const std::string& member);
    static bool isSealedMember(const std::string& member);
};

}  // namespace rpg
