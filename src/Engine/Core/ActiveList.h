#pragma once

#include <cstddef>
#include <vector>

namespace Engine
{

/// The things a system steps, in the order they joined. They may join and leave while it is being walked.
template <class T>
class ActiveList
{
public:
    /// A member of whatever joins a list; it leaves the list at the latest when destroyed.
    class Entry
    {
    public:
        Entry() = default;
        ~Entry() { Leave(); }
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        bool IsListed() const { return _list != nullptr; }

        void Leave()
        {
            if (_list == nullptr)
                return;
            _list->_rows[_index] = {};
            ++_list->_gaps;
            _list = nullptr;
        }

    private:
        friend ActiveList;
        ActiveList* _list = nullptr;
        size_t _index = 0;
    };

    ActiveList() = default;
    ActiveList(const ActiveList&) = delete;
    ActiveList& operator=(const ActiveList&) = delete;

    ~ActiveList()
    {
        for (const Row& row : _rows)
        {
            if (row.entry != nullptr)
                row.entry->_list = nullptr;
        }
    }

    void Add(T& item, Entry& entry)
    {
        if (entry.IsListed())
            return;
        if (_gaps > _rows.size() / 2)
            CloseGaps();
        entry._list = this;
        entry._index = _rows.size();
        _rows.push_back({&item, &entry});
    }

    /// Visits the items listed now; those that join meanwhile wait for the next walk.
    template <class Visitor>
    void ForEach(const Visitor& visit)
    {
        CloseGaps();
        const Walk walk(_walks);
        for (size_t index = 0, count = _rows.size(); index < count; ++index)
        {
            if (T* item = _rows[index].item)
                visit(*item);
        }
    }

    size_t Count() const { return _rows.size() - _gaps; }

private:
    struct Row
    {
        T* item = nullptr;
        Entry* entry = nullptr;
    };

    struct Walk
    {
        explicit Walk(int& counter) : count(++counter) {}
        ~Walk() { --count; }
        int& count;
    };

    void CloseGaps()
    {
        if (_gaps == 0 || _walks > 0)
            return;
        std::erase_if(_rows, [](const Row& row) { return row.item == nullptr; });
        for (size_t index = 0; index < _rows.size(); ++index)
            _rows[index].entry->_index = index;
        _gaps = 0;
    }

    std::vector<Row> _rows;
    size_t _gaps = 0;
    int _walks = 0;
};

} // namespace Engine
