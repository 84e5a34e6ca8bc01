/*
 * Keeps a list box's lines, optional per-line data and selection beside the window, or, for a
 * virtual list, only a count whose lines come from the OnData callbacks. Three vectors run in
 * parallel: lines_, data_ (empty until some line gets nonzero data) and selected_ (present only
 * for multi-select). Every edit goes through InsertAt and RemoveAt, which keep them aligned and
 * shift itemIndex_ so the selection follows its line. A sorted list places new and replaced lines
 * with SortedPlace, using the same comparison that SetSorted sorts with.
 */
#include "engine/ListItems.h"

#include "base/Exception.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace taramel {

std::string ListInsertErrorText()
{
    return "Unable to insert a line";
}

std::string ListCountNotVirtualText(const std::string& name)
{
    return "Listbox (" + name + ") style must be virtual in order to set Count";
}

std::string ListCountErrorText(const std::string& name)
{
    return "Error setting " + name + ".Count";
}

// Only a to z are folded to upper case, and bytes compare unsigned, so bytes of 0x80 and above
// sort after all ASCII; a string that is a prefix of another sorts first, so "ab" against "ABC"
// gives -1.
int CompareAsciiNoCase(std::string_view a, std::string_view b)
{
    const auto fold = [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 'a' && u <= 'z' ? u - ('a' - 'A') : u;
    };
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned x = fold(a[i]), y = fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

TListItems::TListItems() : compare_(CompareAsciiNoCase) {}

void TListItems::SetCompare(TListCompare compare)
{
    // An empty function restores the default, so compare_ is never empty when sorting or searching
    // calls it.
    compare_ = compare ? std::move(compare) : TListCompare(CompareAsciiNoCase);
}

int TListItems::Count() const
{
    return virtual_ ? virtualCount_ : static_cast<int>(lines_.size());
}

void TListItems::CheckIndex(int index) const
{
    if (!ValidIndex(index))
        throw Exception(ListIndexErrorText(index));
}

void TListItems::SetVirtual(bool value)
{
    if (value == virtual_)
        return;
    if (value) {
        // Becoming virtual keeps the number of lines as the count but drops their texts and data.
        virtualCount_ = static_cast<int>(lines_.size());
        lines_.clear();
        lines_.shrink_to_fit();
        data_.clear();
    } else {
        virtualCount_ = 0;
        // The list becomes empty, so no selection can remain on it.
        selected_.clear();
        itemIndex_ = -1;
    }
    virtual_ = value;
}

void TListItems::SetSorted(bool value)
{
    sorted_ = value;
    // sorted_ is stored even when nothing is sorted, so later Add, Insert and Put still place
    // lines by SortedPlace.
    if (!value || virtual_ || lines_.size() < 2)
        return;
    // An index permutation is sorted instead of the lines, so data, flags and the selected index
    // can follow the same order: lines "b","a","c" give order {1,0,2}, and an itemIndex_ of 0
    // ("b") becomes 1.
    std::vector<int> order(lines_.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return compare_(lines_[static_cast<std::size_t>(a)], lines_[static_cast<std::size_t>(b)]) < 0; });
    std::vector<std::string> lines(lines_.size());
    std::vector<std::intptr_t> data(data_.size());
    std::vector<char> selected(selected_.size());
    int itemIndex = -1;
    for (std::size_t to = 0; to < order.size(); ++to) {
        const auto from = static_cast<std::size_t>(order[to]);
        lines[to] = std::move(lines_[from]);
        // data_ and selected_ may be empty; they are copied only when present, so an empty one
        // stays empty after the moves below.
        if (HasData())
            data[to] = data_[from];
        if (!selected_.empty())
            selected[to] = selected_[from];
        if (order[to] == itemIndex_)
            itemIndex = static_cast<int>(to);
    }
    lines_ = std::move(lines);
    data_ = std::move(data);
    selected_ = std::move(selected);
    itemIndex_ = itemIndex;
}

void TListItems::SetMultiSelect(bool value)
{
    multiSelect_ = value;
    selected_.clear();
    if (value) {
        // The new flags are sized by Count, so this also works for a virtual list.
        selected_.assign(static_cast<std::size_t>(Count()), 0);
        if (itemIndex_ >= 0)
            selected_[static_cast<std::size_t>(itemIndex_)] = 1;
    }
}

void TListItems::SetCount(int count, const std::string& name)
{
    if (!virtual_)
        throw Exception(ListCountNotVirtualText(name));
    if (count < 0)
        throw Exception(ListCountErrorText(name));
    virtualCount_ = count;
    if (multiSelect_)
        selected_.resize(static_cast<std::size_t>(count), 0);
    // A selected index beyond the new count no longer names a line, so it is dropped.
    if (itemIndex_ >= count)
        itemIndex_ = -1;
}

std::string TListItems::Get(int index) const
{
    CheckIndex(index);
    if (virtual_)
        return OnData ? OnData(index) : std::string();
    return lines_[static_cast<std::size_t>(index)];
}

std::intptr_t TListItems::Object(int index) const
{
    CheckIndex(index);
    if (virtual_)
        return OnDataObject ? OnDataObject(index) : 0;
    return HasData() ? data_[static_cast<std::size_t>(index)] : 0;
}

int TListItems::SortedPlace(std::string_view line) const
{
    // upper_bound puts a line after every line equal to it, the same order the stable sort gives:
    // inserting "B" into "a","b","b","c" returns 3.
    const auto place = std::upper_bound(lines_.begin(), lines_.end(), line,
                                        [this](std::string_view a, const std::string& b) { return compare_(a, b) < 0; });
    return static_cast<int>(place - lines_.begin());
}

void TListItems::InsertAt(int index, std::string line, std::intptr_t data, bool selected)
{
    const auto at = static_cast<std::size_t>(index);
    // The first nonzero data creates the data vector with zeros for the lines already present;
    // zero data alone never creates it.
    if (data != 0 && !HasData())
        data_.assign(lines_.size(), 0);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    if (HasData())
        data_.insert(data_.begin() + static_cast<std::ptrdiff_t>(at), data);
    if (multiSelect_)
        selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(at), selected ? 1 : 0);
    // The selected line at or after the insertion point moves down one, so the selection stays on
    // its line.
    if (itemIndex_ >= index)
        ++itemIndex_;
}

void TListItems::RemoveAt(int index)
{
    const auto at = static_cast<std::ptrdiff_t>(index);
    // Delete reaches here for a virtual list too; then only the count shrinks.
    if (virtual_)
        --virtualCount_;
    else
        lines_.erase(lines_.begin() + at);
    if (HasData())
        data_.erase(data_.begin() + at);
    if (multiSelect_)
        selected_.erase(selected_.begin() + at);
    // Removing the selected line clears the selection; a later one moves up one.
    if (itemIndex_ == index)
        itemIndex_ = -1;
    else if (itemIndex_ > index)
        --itemIndex_;
}

int TListItems::Put(int index, std::string line)
{
    CheckIndex(index);
    if (virtual_)
        return index;
    if (!sorted_) {
        lines_[static_cast<std::size_t>(index)] = std::move(line);
        return index;
    }
    // Out and back in at its place, with its data and selection.
    const std::intptr_t data = Object(index);
    const bool selected = multiSelect_ && selected_[static_cast<std::size_t>(index)];
    const bool current = itemIndex_ == index;
    RemoveAt(index);
    // The place is found after the removal, so the line's old copy does not count among its
    // equals.
    const int place = SortedPlace(line);
    InsertAt(place, std::move(line), data, selected);
    if (current)
        itemIndex_ = place;
    return place;
}

void TListItems::PutObject(int index, std::intptr_t data)
{
    if (index == -1)
        return;
    CheckIndex(index);
    if (virtual_)
        return;
    // Setting zero on a list without data does nothing, so data_ stays empty.
    if (!HasData()) {
        if (data == 0)
            return;
        data_.assign(lines_.size(), 0);
    }
    data_[static_cast<std::size_t>(index)] = data;
}

int TListItems::Add(std::string line)
{
    if (virtual_)
        return -1;
    // An unsorted list appends at the end.
    const int place = sorted_ ? SortedPlace(line) : Count();
    InsertAt(place, std::move(line), 0, false);
    return place;
}

int TListItems::Insert(int index, std::string line)
{
    if (virtual_)
        return -1;
    if (index < 0 || index > Count())
        throw Exception(ListIndexErrorText(index));
    // The index is checked even though a sorted list ignores it.
    const int place = sorted_ ? SortedPlace(line) : index;
    InsertAt(place, std::move(line), 0, false);
    return place;
}

void TListItems::Delete(int index)
{
    if (ValidIndex(index))
        RemoveAt(index);
}

void TListItems::Clear()
{
    if (virtual_)
        return;
    lines_.clear();
    data_.clear();
    selected_.clear();
    itemIndex_ = -1;
}

void TListItems::Assign(std::vector<std::string> lines)
{
    if (virtual_)
        return;
    // Clear drops old data and selection; the new flags then start all unselected.
    Clear();
    lines_ = std::move(lines);
    if (multiSelect_)
        selected_.assign(lines_.size(), 0);
    // Sorting goes through SetSorted, which skips lists of fewer than two lines.
    if (sorted_)
        SetSorted(true);
}

int TListItems::IndexOf(std::string_view text) const
{
    if (virtual_)
        return OnDataFind ? OnDataFind(text) : -1;
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].size() == text.size() && compare_(lines_[i], text) == 0)
            return static_cast<int>(i);
    return -1;
}

int TListItems::FindPrefix(std::string_view prefix) const
{
    if (virtual_)
        return OnDataFind ? OnDataFind(prefix) : -1;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::string_view line = lines_[i];
        // Only the first prefix.size() bytes are compared; an empty prefix matches the first line.
        if (line.size() >= prefix.size() && compare_(line.substr(0, prefix.size()), prefix) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

void TListItems::Exchange(int a, int b)
{
    CheckIndex(a);
    CheckIndex(b);
    if (virtual_ || a == b)
        return;
    const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
    std::swap(lines_[x], lines_[y]);
    if (HasData())
        std::swap(data_[x], data_[y]);
    if (multiSelect_)
        std::swap(selected_[x], selected_[y]);
    if (itemIndex_ == a)
        itemIndex_ = b;
    else if (itemIndex_ == b)
        itemIndex_ = a;
}

void TListItems::Move(int from, int to)
{
    if (from == to || virtual_)
        return;
    CheckIndex(from);
    CheckIndex(to);
    // Object and the flag are read before RemoveAt erases them.
    const std::intptr_t data = Object(from);
    const bool selected = multiSelect_ && selected_[static_cast<std::size_t>(from)];
    const bool current = itemIndex_ == from;
    std::string line = std::move(lines_[static_cast<std::size_t>(from)]);
    RemoveAt(from);
    // `to` is used after the removal; a sorted list ignores it and places the line by its text.
    const int place = sorted_ ? SortedPlace(line) : to;
    InsertAt(place, std::move(line), data, selected);
    if (current)
        itemIndex_ = place;
}

TItemIndexWrite TListItems::SetItemIndex(int index)
{
    if (!ValidIndex(index))
        index = -1;
    // Previous is the old index even when nothing changed.
    const TItemIndexWrite write{itemIndex_, index != itemIndex_};
    itemIndex_ = index;
    return write;
}

bool TListItems::Selected(int index) const
{
    if (!ValidIndex(index))
        return false;
    // Without multi-select the only selected line is itemIndex_.
    return multiSelect_ ? selected_[static_cast<std::size_t>(index)] != 0 : index == itemIndex_;
}

void TListItems::SetSelected(int index, bool selected)
{
    if (multiSelect_) {
        CheckIndex(index);
        selected_[static_cast<std::size_t>(index)] = selected ? 1 : 0;
        return;
    }
    if (selected)
        SetItemIndex(index);
    else if (index == itemIndex_)
        SetItemIndex(-1);
}

void TListItems::ClearSelection()
{
    if (multiSelect_)
        std::fill(selected_.begin(), selected_.end(), 0);
    else
        SetItemIndex(-1);
}

std::vector<int> TListItems::SelectedIndexes() const
{
    std::vector<int> indexes;
    if (!multiSelect_) {
        if (itemIndex_ >= 0)
            indexes.push_back(itemIndex_);
        return indexes;
    }
    for (std::size_t i = 0; i < selected_.size(); ++i)
        if (selected_[i])
            indexes.push_back(static_cast<int>(i));
    return indexes;
}

}  // namespace taramel
