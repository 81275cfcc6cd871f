#include "screens/AccountStore.h"

#include <sodium.h>

#include <exception>
#include <limits>
#include <utility>
#include <nlohmann/json.hpp>

#include "store/DataWriter.h"
#include "store/DataReader.h"
#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "core/ByteArrays.h"
#include "core/StaticReset.h"
#include "net/Log.h"
#include "text/UiText.h"

namespace rpg {

bool AccountStore::storedUnreadable = false;

namespace {

std::string pendingNotice;
bool noticeGiven = false;
StaticReset accountStoreReset(StartupRank::Application, &AccountStore::resetStatics);

using Json = nlohmann::json;

constexpr int BASE64 = sodium_base64_VARIANT_ORIGINAL;

std::string base64Of(const ByteArray& bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), BASE64), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      BASE64);
    text.resize(text.size() - 1);  // the terminating zero
    return text;
}

std::optional<ByteArray> bytesOfBase64(const std::string& text) {
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    size_t length = 0;
    const char* end = nullptr;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end, BASE64) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return ByteArrays::toSigned(bytes);
}

std::optional<ByteArray> sealedBytesOf(const std::string& member) {
    const std::string prefix = AccountStore::SEALED_PREFIX;
    if (member.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    auto bytes = bytesOfBase64(member.substr(prefix.size()));
    if (!bytes || !SecretStore::isSealed(*bytes)) return std::nullopt;
    return bytes;
}

// Why an element cannot be read; empty when it can. Never quotes a member's value.
std::string faultOf(const Json& element) {
    if (!element.is_object()) return "not an object";
    const auto id = element.find(AccountStore::ID_MEMBER);
    if (id == element.end()) return "no id";
    if (!id->is_number_integer()) return "an id that is not an integer";
    if (id->is_number_unsigned() ? id->get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                 : (id->get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                    id->get<int64_t>() > std::numeric_limits<int32_t>::max())) {
        return "an id out of range";
    }
    for (const char* name : {AccountStore::USER_MEMBER, AccountStore::PASSWORD_MEMBER, AccountStore::SERVER_MEMBER}) {
        const auto member = element.find(name);
        if (member == element.end()) return std::string("no ") + name;
        if (!member->is_string()) return std::string("a ") + name + " that is not a string";
    }
    return "";
}

}  // namespace

std::string AccountStore::sealMember(const std::string& password) {
    const ByteArray sealed = SecretStore::seal(password);
    if (sealed.empty()) return "";
    return SEALED_PREFIX + base64Of(sealed);
}

OptText AccountStore::openMember(const std::string& member) {
    const auto bytes = sealedBytesOf(member);
    if (!bytes) return std::nullopt;
    return SecretStore::open(*bytes);
}

bool AccountStore::isSealedMember(const std::string& member) { return sealedBytesOf(member).has_value(); }

void AccountStore::resetStatics() {
    storedUnreadable = false;
    pendingNotice.clear();
    noticeGiven = false;
}

std::string AccountStore::takeNotice() { return std::exchange(pendingNotice, std::string()); }

namespace {
// Copies an unreadable stored list aside; true when it is safe to save over it.
bool keepUnreadableAside() {
    const OptText kept = LocalStore::keepAside(AccountStore::ACCOUNTS_KEY);
    if (kept) {
        Log::reportError("saved accounts: the unreadable stored list was kept as " + LocalStore::fileNameOf(*kept));
    } else {
        Log::reportError("saved accounts: the unreadable stored list could not be kept aside; nothing is saved");
    }
    if (!noticeGiven) {
        noticeGiven = true;
        pendingNotice = kept ? UiText::accountsKeptAsideText : UiText::accountsUnreadableText;
    }
    return kept.has_value();
}
}  // namespace

void AccountStore::load(std::vector<AccountPtr>& accounts) {
    if (!LocalStore::exists(ACCOUNTS_KEY)) {
        loadText(DEFAULT_ACCOUNTS_TEXT, accounts);
        return;
    }
    bool whole = false;
    if (const std::optional<ByteArray> bytes = LocalStore::readBytes(ACCOUNTS_KEY)) {
        try {
            DataReader reader(*bytes);
            const std::string text = reader.readUTF();
            reader.close();
            whole = loadText(text, accounts);
        } catch (const std::exception& e) {
            Log::reportError(std::string("saved accounts: the stored text is unreadable: ") + e.what());
        }
    }
    // What could not be read stays where it is until it has a copy beside it.
    if (!whole) storedUnreadable = !keepUnreadableAside();
}

bool AccountStore::loadText(const std::string& text, std::vector<AccountPtr>& accounts) {
    const Json list = Json::parse(text, nullptr, false);
    if (!list.is_array()) {
        Log::reportError("saved accounts: the stored text is not a JSON array");
        return false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& element = list[i];
        const std::string fault = faultOf(element);
        if (!fault.empty()) {
            Log::reportError("saved accounts: account " + std::to_string(i) + " has " + fault + "; " +
                             std::to_string(i) + " read");
            return false;
        }
        accounts.push_back(Account::fromStored(
            element[ID_MEMBER].get<int32_t>(), element[USER_MEMBER].get<std::string>(),
            element[PASSWORD_MEMBER].get<std::string>(), element[SERVER_MEMBER].get<std::string>()));
    }
    return true;
}

AccountStore::SaveResult AccountStore::save(const std::vector<AccountPtr>& accounts) {
    // The copy may be possible now (space freed); until it is, the old list is not replaced.
    if (storedUnreadable && LocalStore::exists(ACCOUNTS_KEY)) {
        storedUnreadable = !keepUnreadableAside();
        if (storedUnreadable) return SaveResult::Failed;
    }
    std::vector<std::string> members;
    Json list = Json::array();
    for (const auto& account : accounts) {
        members.push_back(account->sealedMember());
        if (members.back().empty()) {
            Log::reportError("saved accounts not stored: a password could not be sealed");
            return SaveResult::Failed;
        }
        list.push_back(Json{{ID_MEMBER, account->id},
                            {USER_MEMBER, account->user},
                            {PASSWORD_MEMBER, members.back()},
                            {SERVER_MEMBER, account->ipServer}});
    }
    // A server name from the server that is not UTF-8 is written with replacement
    // characters rather than not at all.
    const std::string text = list.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > MAX_TEXT_BYTES) {
        Log::reportError("saved accounts not stored: " + std::to_string(text.size()) + " bytes is over the limit");
        return SaveResult::TooLong;
    }
    try {
        DataWriter writer;
        writer.writeUTF(text);
        const bool written = LocalStore::writeBytes(ACCOUNTS_KEY, writer.toByteArray().value_or(ByteArray{}));
        writer.close();
        if (!written) {
            Log::reportError("saved accounts not stored: the store write failed");
            return SaveResult::Failed;
        }
    } catch (const std::exception& e) {
        Log::reportError(std::string("saved accounts not stored: ") + e.what());
        return SaveResult::Failed;
    }
    // The accounts hold what was written: every password sealed.
    for (size_t i = 0; i < accounts.size(); ++i) accounts[i]->keepSealed(members[i]);
    return SaveResult::Saved;
}

}  // namespace rpg
