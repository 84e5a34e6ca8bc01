// The system's list box. The lines are kept as the bytes they were given (the
// ANSI code page) beside the window (TListItems), so they come back unchanged
// whatever the window can show; the window holds only their number and the
// selection, and every line is drawn from here. A window re-created for a new
// style therefore loses nothing: lines, data and selection stay here.
#pragma once

#include "engine/ListBoxStyle.h"
#include "engine/ListItems.h"
#include "engine/ListTypeAhead.h"
#include "framework/WinControl.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace taramel {

class TCanvas;
class TListBox;

enum class TListBorderStyle { bsNone, bsSingle };

// The lines of a list box as a list of strings; every change reaches the
// window. Errors: "List index out of bounds (%d)" for a line that does not
// exist, "Unable to insert a line" when the window cannot take more.
class TListBoxStrings {
public:
    explicit TListBoxStrings(TListBox& list) : list_(list) {}
    int Count() const;
    std::string Get(int index) const;
    std::intptr_t Object(int index) const;
    void Put(int index, const std::string& line);
    void PutObject(int index, std::intptr_t data);
    int Add(const std::string& line);
    void Insert(int index, const std::string& line);
    void Delete(int index);
    void Clear();
    int IndexOf(std::string_view line) const;
    void Exchange(int a, int b);
    void Move(int from, int to);
    // Changes between these two reach the window once, at the end.
    void BeginUpdate();
    void EndUpdate();

private:
    TListBox& list_;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* owner);
    std::string ClassName() const override { return "TListBox"; }

    TListBoxStrings& Items() { return strings_; }

    // What the card deck uses (DeckStore).
    // Replaces every line; nothing is selected afterwards.
    void Assign(std::vector<std::string> lines);
    int Count() const { return items_.Count(); }
    // Raises ListIndexErrorText for an index that names no line.
    std::string Line(int index) const { return items_.Get(index); }
    // The selected line (with several selectable: the one with the caret),
    // -1 when none.
    int ItemIndex() const { return items_.ItemIndex(); }
    // An index that names no line selects nothing (-1). The window hears of
    // a change only; the line selected before is redrawn in every case.
    void SetItemIndex(int index);
    void Add(const std::string& line) { strings_.Add(line); }
    void Clear() { strings_.Clear(); }

    bool Selected(int index) const { return items_.Selected(index); }
    void SetSelected(int index, bool selected);
    void ClearSelection();
    int TopIndex() const;
    void SetTopIndex(int index);
    // The number of lines of a virtual list. Errors: "Listbox (name) style
    // must be virtual in order to set Count", "Error setting name.Count".
    void SetCount(int count);

    int ItemHeight() const { return itemHeight_; }
    // Heights of 0 or less change nothing.
    void SetItemHeight(int height);

    // The properties that shape the window; changing one makes the window
    // again (lines and selection stay).
    TListBoxStyle Style() const { return style_; }
    void SetStyle(TListBoxStyle style);
    bool Sorted() const { return items_.Sorted(); }
    void SetSorted(bool sorted);
    bool MultiSelect() const { return items_.MultiSelect(); }
    void SetMultiSelect(bool multiSelect);
    bool ExtendedSelect() const { return extendedSelect_; }
    void SetExtendedSelect(bool extendedSelect);
    bool IntegralHeight() const { return integralHeight_; }
    void SetIntegralHeight(bool integralHeight);
    TListBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TListBorderStyle style);
    bool AutoHideScroll() const { return autoHideScroll_; }
    void SetAutoHideScroll(bool autoHide);
    int TabWidth() const { return tabWidth_; }
    // Negative widths become 0.
    void SetTabWidth(int width);
    // Between two numbers of columns above 0 only their width changes.
    int Columns() const { return columns_; }
    void SetColumns(int columns);
    // The window styles the properties ask for.
    TListWindowStyle AskedWindowStyle() const;

    bool AutoComplete = true;
    std::uint32_t AutoCompleteDelay = 500;

    TNotifyEvent OnChange;
    TNotifyEvent OnDblClick;
    // A virtual list's lines, data and search.
    std::function<std::string(TListBox* sender, int index)> OnData;
    std::function<std::intptr_t(TListBox* sender, int index)> OnDataObject;
    std::function<int(TListBox* sender, std::string_view text)> OnDataFind;
    // Owner-drawn styles: draws line `index` into `rect` (colours and font
    // already chosen, rectangle filled).
    std::function<void(TListBox* sender, int index, TCanvas& canvas, const RECT& rect, UINT state)> OnDrawItem;
    // A variable owner-drawn list: the height of line `index`.
    std::function<int(TListBox* sender, int index)> OnMeasureItem;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void WndProc(TMessage& message) override;
    // The colours of a line that is not selected.
    virtual TColor ItemBackColor() const { return const_cast<TListBox*>(this)->Color(); }
    virtual TColor ItemFontColor() const { return Font().Color(); }
    // While true, lines are not drawn (a skinned list whose parent is
    // making its picture).
    virtual bool ItemsHidden() const { return false; }
    // The window is about to go for a re-creation.
    virtual void WindowGoing() {}
    // Makes the window again with the current properties.
    void RecreateWnd();

private:
    friend class TListBoxStrings;
    // The window follows the lines (their number) and the selection.
    void SyncWindow();
    void SyncSelection();
    void SetColumnWidth();
    void RedrawItem(int index);
    void Changed(bool recreate);
    void WMGetText(TMessage& message);
    void CNDrawItem(TMessage& message);
    void CNCommand(TMessage& message);
    void WMChar(TMessage& message);
    void WMPrintClient(TMessage& message);
    void SelChanged();

    TListItems items_;
    TListBoxStrings strings_{*this};
    TListTypeAhead typeAhead_;
    TListBoxStyle style_ = TListBoxStyle::lbStandard;
    TListBorderStyle borderStyle_ = TListBorderStyle::bsSingle;
    int itemHeight_ = 16;
    int columns_ = 0;
    int tabWidth_ = 0;
    int savedTopIndex_ = 0;
    int updating_ = 0;
    bool extendedSelect_ = true;
    bool integralHeight_ = false;
    bool autoHideScroll_ = true;
};

}  // namespace taramel
