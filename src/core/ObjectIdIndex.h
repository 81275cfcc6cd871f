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
// only an id changed in place onto one a later element holds goes unseen until the list
// next changes (two entries of one id are a broken world either way).
template <class T, int32_t (*IdOf)(const typename T::element_type&)>
class ObjectIdIndex {
public:
    const T& find(const ObjectVector<T>& list, int32_t id) {
        if (&list != list_ || list.version() != version_) rebuild(list);
        const auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair(id, int32_t(-1)));
        if (at != entries_.end() && at->first == id) {
            const T& element = list.elementRef(at->second);
            if (element && IdOf(*element) == id) return element;
        }
        for (const T& element : list) {
            if (element && IdOf(*element) == id) {
                list_ = nullptr;  // an id changed in place: index afresh next time
                return element;
            }
        }
        return empty();
    }

private:
    static const T& empty() {
        static const T none{};
        return none;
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
    }

    std::vector<std::pair<int32_t, int32_t>> entries_;
    const ObjectVector<T>* list_ = nullptr;
    uint64_t version_ = 0;
};

}  // namespace rpg
