// The items of a list box and its selection, kept beside the window: lines as
// the bytes they were given, an optional number per line (its data), the
// selected line (and, for a list that selects several, a flag per line). The
// window only shows them, so its text conversions can lose nothing and a
// million lines load in linear time. A virtual list keeps no lines: it asks
// its owner for each one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taramel {

// Compares two lines the way the list sorts and searches: ignoring case.
// Negative, zero or positive, like strcmp.
using TListCompare = std::function<int(std::string_view a, std::string_view b)>;

// The list's errors, in one place.
std::string ListInsertErrorText();
std::string ListCountNotVirtualText(const std::string& name);
std::string ListCountErrorText(const std::string& name);

// The comparison without a locale: bytes, with ASCII letters folded.
int CompareAsciiNoCase(std::string_view a, std::string_view b);

// What a write of the selected index did: the window is told only of a
// change, and the line that was selected before is redrawn in every case.
struct TItemIndexWrite {
    int Previous = -1;
    bool Changed = false;
};

class TListItems {
public:
    TListItems();

    // The owner's answers for a virtual list: a line, its data, the index of
    // the line that starts with a text (-1 when none).
    std::function<std::string(int index)> OnData;
    std::function<std::intptr_t(int index)> OnDataObject;
    std::function<int(std::string_view text)> OnDataFind;

    void SetCompare(TListCompare compare);

    bool Virtual() const { return virtual_; }
    // A list that becomes virtual forgets its lines (its count stays); one
    // that stops being virtual is empty.
    void SetVirtual(bool value);
    bool Sorted() const { return sorted_; }
    // Sorts the lines now (a stable sort: equal lines keep their order); the
    // selection stays on its line. Virtual lists are never sorted.
    void SetSorted(bool value);
    bool MultiSelect() const { return multiSelect_; }
    // Switching keeps the selected line; the other flags go.
    void SetMultiSelect(bool value);

    int Count() const;
    // A virtual list's count. `name` names the control in the errors.
    void SetCount(int count, const std::string& name);

    // The line at `index`; "List index out of bounds (index)" for one that
    // names no line.
    std::string Get(int index) const;
    // The data of a line (0 when none was set); the same error.
    std::intptr_t Object(int index) const;
    // Replaces a line, keeping its data and the selection on it; a sorted
    // list moves it to its place. Raises the bounds error for an index that
    // names no line (the system's list would append it). Returns where the
    // line stands now.
    int Put(int index, std::string line);
    // Nothing for -1; the bounds error for another index naming no line.
    void PutObject(int index, std::intptr_t data);
    // Appends (a sorted list: at its place) and returns the index; -1 and
    // nothing done for a virtual list.
    int Add(std::string line);
    // Inserts before `index` (0..Count); a sorted list puts the line at its
    // place instead, so the order holds. Nothing for a virtual list. Returns
    // where the line went (-1 for a virtual list).
    int Insert(int index, std::string line);
    // An index that names no line deletes nothing.
    void Delete(int index);
    void Clear();
    // Replaces every line; nothing is selected afterwards.
    void Assign(std::vector<std::string> lines);
    // The first line equal to `text`, ignoring case; -1 when none.
    int IndexOf(std::string_view text) const;
    // The first line that starts with `prefix`, ignoring case; -1 when none.
    int FindPrefix(std::string_view prefix) const;
    // Swaps two lines with their data; the selection moves with its line.
    void Exchange(int a, int b);
    // Takes the line at `from` out and puts it in at `to` (an index after
    // the removal), with its data; the selection moves with its line.
    void Move(int from, int to);

    // The selected line (with several selected: the one with the caret).
    int ItemIndex() const { return itemIndex_; }
    // An index that names no line selects nothing (-1).
    TItemIndexWrite SetItemIndex(int index);
    bool Selected(int index) const;
    // With several selectable lines the line's flag (the bounds error for an
    // index naming no line); otherwise true selects the line, and false
    // clears the selection only when it is on that line.
    void SetSelected(int index, bool selected);
    void ClearSelection();
    // The selected lines, in order.
    std::vector<int> SelectedIndexes() const;

private:
    bool ValidIndex(int index) const { return index >= 0 && index < Count(); }
    void CheckIndex(int index) const;
    void CheckReal(int index) const;
    int SortedPlace(std::string_view line) const;
    void InsertAt(int index, std::string line, std::intptr_t data, bool selected);
    void RemoveAt(int index);
    bool HasData() const { return !data_.empty(); }

    TListCompare compare_;
    std::vector<std::string> lines_;
    // Empty while no line has data; then one entry per line.
    std::vector<std::intptr_t> data_;
    // One flag per line while several lines may be selected; else empty.
    std::vector<char> selected_;
    int virtualCount_ = 0;
    int itemIndex_ = -1;
    bool virtual_ = false;
    bool sorted_ = false;
    bool multiSelect_ = false;
};

}  // namespace taramel
