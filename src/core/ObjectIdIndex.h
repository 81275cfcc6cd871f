#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ObjectVector.h"

namespace rpg {

// Finds the element of a list by its id without a walk of the list: the ids and positions,
// sorted, rebuilt whenever the list has changed since the last look-up. A look-up answers
// what a walk from the front would: the first element with the id. An element whose id
// changed in place is still found, by the walk the index falls back on when it misses;
// only an id changed in place onto one a later element holds goes unseen until the index is
// next rebuilt (two entries of one id are a broken world either way). A list that changes
// often (characters coming and going) tells the index of an append or a removal as it
// makes it, and the index follows that one change in place of a rebuild; a change it was
// not told of still shows in the list's version and is answered by a rebuild.
template <class T, int32_t (*IdOf)(const typename T::element_type&)>
class ObjectIdIndex {
public:
    const T& find(const ObjectVector<T>& list, int32_t id) { return list.elementRef(positionOf(list, id)); }

    // Where the first element with the id stands in the list, or -1.
    int32_t positionOf(const ObjectVector<T>& list, int32_t id) {
        if (&list != list_ || list.version() != version_) rebuild(list);
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair(id, int32_t(-1)));
        if (at != entries_.end() && at->first == id) {
            const T& element = list.elementRef(at->second);
            if (element && IdOf(*element) == id) return at->second;
        }
        for (int32_t i = 0; i < list.size(); ++i) {
            const T& element = list.elementRef(i);
            if (element && IdOf(*element) == id) {
                list_ = nullptr;  // an id changed in place: index afresh next time
                return i;
            }
        }
        return -1;
    }

    // The list has just had one element added at its end.
    void appended(const ObjectVector<T>& list) {
        if (!currentBeforeOneChange(list)) return;
        const int32_t at = list.size() - 1;
        if (const T& element = list.elementRef(at)) {
            // After every entry of its id: the last position is the last a walk meets.
            const std::pair entry(IdOf(*element), at);
            entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry), entry);
        }
        version_ = list.version();
    }

    // The list has just had `element` taken out of `position`.
    void removedAt(const ObjectVector<T>& list, int32_t position, const T& element) {
        if (!currentBeforeOneChange(list)) return;
        if (element) {
            const std::pair entry(IdOf(*element), position);
            const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry);
            if (at == entries_.end() || *at != entry) {
                list_ = nullptr;  // its id changed in place: index afresh next time
                return;
            }
            entries_.erase(at);
        }
        for (auto& e : entries_) {
            if (e.second > position) --e.second;
        }
        version_ = list.version();
    }

    // What the index holds, by id then position, and how often it was built afresh: for
    // tests that an update in place leaves what a rebuild would.
    const std::vector<std::pair<int32_t, int32_t>>& entries() const { return entries_; }
    int64_t rebuilds() const { return rebuilds_; }

private:
    // Whether the index was current for the list just before its latest change.
    bool currentBeforeOneChange(const ObjectVector<T>& list) const {
        return &list == list_ && list.version() == version_ + 1;
    }

    void rebuild(const ObjectVector<T>& list) {
        entries_.clear();
        for (int32_t i = 0; i < list.size(); ++i) {
            const T& element = list.elementRef(i);
            if (element) entries_.emplace_back(IdOf(*element), i);
        }
        // By id, then position: the first of equal ids is the one a walk meets first.
        std::sort(entries_.begin(), entries_.end());
        list_ = &list;
        version_ = list.version();
        ++rebuilds_;
    }

    std::vector<std::pair<int32_t, int32_t>> entries_;
    const ObjectVector<T>* list_ = nullptr;
    uint64_t version_ = 0;
    int64_t rebuilds_ = 0;
};

}  // namespace rpg
