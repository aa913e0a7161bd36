/*
 * Keeps pairs in one vector and finds a key by scanning from the front, so cost grows with size
 * and keys need only equality. Removal closes the gap without reordering the rest.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine
{

/// A small map that iterates in insertion order, so that a run never depends on pointer or hash order.
template <class Key, class Value>
class OrderedMap
{
public:
    /// Null when the key is absent.
    template <class Lookup>
    const Value* Find(const Lookup& key) const
    {
        for (const auto& entry : _entries)
        {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    // Shares the const search; casting const away is sound because this overload runs only on a
    // map that is not const.
    template <class Lookup>
    Value* Find(const Lookup& key)
    {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    // An absent key is appended with a default value. That may move the storage, so references and
    // iterators taken earlier must not be used after it.
    Value& operator[](const Key& key)
    {
        Value* value = Find(key);
        return value != nullptr ? *value : _entries.emplace_back(key, Value()).second;
    }

    void Erase(const Key& key)
    {
        const auto entry = std::ranges::find(_entries, key, &std::pair<Key, Value>::first);
        if (entry != _entries.end())
            _entries.erase(entry);
    }

    // The predicate receives the whole pair, key first.
    template <class Predicate>
    void EraseIf(Predicate predicate)
    {
        std::erase_if(_entries, predicate);
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<std::pair<Key, Value>> _entries;
};

} // namespace Engine
