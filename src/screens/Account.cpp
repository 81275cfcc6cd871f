/*
 * Keeps one account's password either plain or sealed and converts between the two through
 * AccountStore when asked. The sealed form wins whenever it is present, so each method that stores
 * one form drops the other.
 */
#include "screens/Account.h"

#include <sodium.h>

#include <utility>

#include "screens/AccountStore.h"
#include "screens/StartMenuScreen.h"

namespace rpg {

Account::Account(int32_t id_, std::string u, std::string p, std::string ipServer_)
    : id(id_), user(std::move(u)), ipServer(std::move(ipServer_)), plainPassword_(std::move(p)) {}

std::shared_ptr<Account> Account::fromStored(int32_t id, std::string u, const std::string& storedPassword,
                                             std::string ipServer) {
    auto account = std::make_shared<Account>(id, std::move(u), "", std::move(ipServer));
    // The stored text itself tells which form it is, so old and new entries can be mixed in one
    // list.
    if (AccountStore::isSealedMember(storedPassword)) {
        account->sealedPassword_ = storedPassword;
    } else {
        account->plainPassword_ = storedPassword;
    }
    return account;
}

Account::~Account() { forgetPlain(); }

void Account::forgetPlain() {
    // The bytes are zeroed before clear(), which would set the size to 0 and leave nothing to
    // wipe.
    if (!plainPassword_.empty()) sodium_memzero(plainPassword_.data(), plainPassword_.size());
    plainPassword_.clear();
}

std::string Account::openPassword() const {
    if (sealedPassword_.empty()) return plainPassword_;
    return AccountStore::openMember(sealedPassword_).value_or("");
}

void Account::setPassword(const std::string& p) {
    forgetPlain();
    plainPassword_ = p;
    // Without this, openPassword would go on returning the old password.
    sealedPassword_.clear();
}

std::string Account::sealedMember() const {
    if (!sealedPassword_.empty()) return sealedPassword_;
    return AccountStore::sealMember(plainPassword_);
}

void Account::keepSealed(const std::string& member) {
    // An empty member means sealing failed, so the plain password is kept.
    if (member.empty()) return;
    forgetPlain();
    sealedPassword_ = member;
}

std::string Account::serverNameOf(const std::string& serverText) {
    // Without a separator, find gives npos and the whole text is the name.
    return serverText.substr(0, serverText.find(StartMenuScreen::FIELD_SEPARATOR));
}

std::string Account::serverTextOf(const std::string& name, const std::string& host, int32_t port) {
    const std::string field = StartMenuScreen::FIELD_SEPARATOR;
    const std::string line = StartMenuScreen::LINE_SEPARATOR;
    return name + field + host + field + std::to_string(port) + field + "0" + line + "0" + line + "0";
}

}  // namespace rpg
