#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <ranges>
#include <vector>

#include "engine/core/Ref.h"

/// Owns battle objects by id and walks them in ascending id order, so that a battle repeats exactly. Entries may be
/// inserted and erased during a walk: the walk goes on with the next higher id, and keeps the current entry alive.
template <class T>
class UnitTable {
    struct Entry {
        int id;
        engine::RefPtr<T> object;
    };

public:
    class Iterator {
    public:
        explicit Iterator(const UnitTable& table) : table_(&table) { moveTo(0); }

        T* operator*() const { return current_.get(); }
        bool operator==(std::default_sentinel_t) const { return !current_; }

        Iterator& operator++() {
            const auto& entries = table_->entries_;
            const bool undisturbed = index_ < entries.size() && entries[index_].id == id_;
            moveTo(undisturbed ? index_ + 1 : table_->lowerBound(id_ + 1));
            return *this;
        }

    private:
        void moveTo(std::size_t index) {
            index_ = index;
            if (index < table_->entries_.size()) {
                id_ = table_->entries_[index].id;
                current_ = table_->entries_[index].object;
            } else {
                current_ = nullptr;
            }
        }

        const UnitTable* table_;
        std::size_t index_ = 0;
        int id_ = 0;
        engine::RefPtr<T> current_;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    /// A quicker walk, for searches: the table must not change during it.
    auto scan() const {
        return std::views::transform(entries_, [](const Entry& entry) { return entry.object.get(); });
    }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }

    /// The object with that id, or null.
    T* find(int id) const {
        const auto index = lowerBound(id);
        return holds(index, id) ? entries_[index].object.get() : nullptr;
    }

    /// The object with the lowest id that the predicate accepts, or null.
    template <class Predicate>
    T* findIf(Predicate accepts) const {
        for (T* object : scan()) {
            if (accepts(*object)) return object;
        }
        return nullptr;
    }

    /// Replaces any object already held under that id.
    void insert(int id, T* object) {
        const auto index = lowerBound(id);
        if (holds(index, id)) {
            entries_[index].object = object;
        } else {
            entries_.insert(entries_.begin() + index, Entry{id, engine::RefPtr<T>(object)});
        }
    }

    void erase(int id) {
        const auto index = lowerBound(id);
        if (!holds(index, id)) return;
        // The object may look at the table as it goes, so the table must be whole again first.
        const engine::RefPtr<T> leaving = std::move(entries_[index].object);
        entries_.erase(entries_.begin() + index);
    }

    void clear() { std::vector<Entry>().swap(entries_); }

private:
    std::size_t lowerBound(int id) const {
        return std::ranges::lower_bound(entries_, id, {}, &Entry::id) - entries_.begin();
    }

    bool holds(std::size_t index, int id) const { return index < entries_.size() && entries_[index].id == id; }

    std::vector<Entry> entries_;
};
