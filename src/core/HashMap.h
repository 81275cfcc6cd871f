#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>

namespace rpg {

// The keyed store most tables use: keys compare by value (16-bit ids, texts), values are
// reference objects, and a missing key reads as a default value (null for a pointer).
template <class K, class V, class Hash = std::hash<K>>
class HashMap {
public:
    using Table = std::unordered_map<K, V, Hash>;

    // An entry already under the key goes first, so one entry a key remains.
    void put(const K& key, V value) {
        table_.erase(key);
        table_.emplace(key, std::move(value));
    }
    V get(const K& key) const {
        auto found = table_.find(key);
        return found == table_.end() ? V{} : found->second;
    }
    bool containsKey(const K& key) const { return table_.count(key) != 0; }
    void remove(const K& key) { table_.erase(key); }
    void clear() { table_.clear(); }
    int32_t count() const { return int32_t(table_.size()); }

    // The key and value pairs, in no particular order. Changing the map while walking
    // them is not allowed: collect the keys first, as the purges do.
    const Table& getEnumerator() const { return table_; }
    typename Table::const_iterator begin() const { return table_.begin(); }
    typename Table::const_iterator end() const { return table_.end(); }

private:
    Table table_;
};

}  // namespace rpg
