#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

// One saved account: its number, account name, password and the server it belongs to as a
// one-server server-list text. The password is held sealed once the list has been saved or
// read sealed, and is opened only for a login or the editor.
class Account : public Object {
public:
    int32_t id = 0;
    std::string user;
    std::string ipServer;

    // `p` is the password in the clear; it is sealed by the next save.
    Account(int32_t id, std::string u, std::string p, std::string ipServer);
    // An account as the store holds it: `storedPassword` is a sealed member or, from a store
    // written before passwords were sealed, the plain password.
    static std::shared_ptr<Account> fromStored(int32_t id, std::string u, const std::string& storedPassword,
                                               std::string ipServer);
    ~Account() override;

    // The password in the clear; empty when its sealed form does not open with this user's
    // key (another key file). Only for a login or the editor: never shown, never logged.
    std::string openPassword() const;
    // A password typed in the editor replaces the stored one, sealed or not.
    void setPassword(const std::string& p);
    // The member the store writes: the sealed form (as it was read when it was never
    // changed), or a fresh seal of a plain password; empty when sealing failed.
    std::string sealedMember() const;
    // After a save: the account now holds what was written.
    void keepSealed(const std::string& member);
    bool holdsSealed() const { return !sealedPassword_.empty(); }

    // The server's name: the text up to the first field separator.
    static std::string serverNameOf(const std::string& serverText);
    // Name, host and port, then what makes it a valid one-server list text: a language field
    // (0), the language line (0) and the default-index line (the one server).
    static std::string serverTextOf(const std::string& name, const std::string& host, int32_t port);

private:
    void forgetPlain();

    std::string plainPassword_;
    std::string sealedPassword_;
};

using AccountPtr = std::shared_ptr<Account>;

}  // namespace rpg
