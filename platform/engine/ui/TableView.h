#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

/// One row (or column) of a TableView. It stands, and scales, by its bottom left corner.
class TableCell : public Node {
public:
    /// -1 while the cell is not shown.
    int index() const { return index_; }

private:
    friend class TableView;
    int index_ = -1;
};

/// Where a TableView gets its cells. The callbacks usually capture the screen that owns the table.
struct TableSource {
    std::function<int()> count;
    std::function<Size(int index)> cellSize;
    /// Puts the contents of row `index` into `cell`, which is an empty one unless `keepsContents` is set.
    std::function<void(TableCell& cell, int index)> fill;
    /// Optional: a tap on a cell, but not a drag; and the finger coming down on a cell and leaving it.
    std::function<void(TableCell& cell)> tapped;
    std::function<void(TableCell& cell, bool pressed)> highlighted;
    /// Whether a reused cell comes with the children of the row that it showed before.
    bool keepsContents = false;
};

enum class FillOrder { TopDown, BottomUp };

/// A list that builds only the cells in view and reuses them. It is empty until reloadData is called.
class TableView : public ScrollView {
public:
    TableView(Size viewSize, TableSource source, ScrollDirection direction = ScrollDirection::Vertical,
              FillOrder order = FillOrder::TopDown);

    /// Asks for every row again, and shows the first.
    void reloadData();
    /// Asks for every row again, and keeps the distance scrolled from the first as far as the rows allow.
    void reloadInPlace();
    /// Fills one row again if it is in view.
    void updateCell(int index);
    /// Null for a row that is not in view.
    TableCell* cellAt(int index) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void didScroll() override;
    float shortContainerOffset() const override;
    bool fillsFromFarEnd() const { return isVertical() && order_ == FillOrder::TopDown; }
    int rowCount() const { return static_cast<int>(edges_.size()) - 1; }
    float firstRowOffset() const;
    /// Where a row starts and ends along the container's axis.
    std::pair<float, float> rowSpan(int index) const;
    void measureRows();
    void showCell(int index);
    void retireCell(TableCell& cell);
    void press(TableCell* cell);

    TableSource source_;
    FillOrder order_;
    /// The distance of each row's leading edge from the first row's, then the total.
    std::vector<float> edges_{0};
    std::vector<Ref<TableCell>> shown_;
    std::vector<Ref<TableCell>> spare_;
    Weak<TableCell> pressed_;
};

}  // namespace engine
