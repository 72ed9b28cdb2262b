#include "engine/ui/TableView.h"

namespace engine {
namespace {

constexpr float kLongestTap = 30;

}  // namespace

TableView::TableView(Size viewSize, TableSource source, ScrollDirection direction, FillOrder order)
    : ScrollView(viewSize, direction), source_(std::move(source)), order_(order) {}

void TableView::reloadData() {
    measureRows();
    setContentOffset(onAxis(firstRowOffset()));
}

void TableView::reloadInPlace() {
    const float scrolled = along(contentOffset()) - firstRowOffset();
    measureRows();
    setContentOffset(onAxis(clampedOffset(firstRowOffset() + scrolled)));
}

void TableView::updateCell(int index) {
    if (TableCell* cell = cellAt(index)) {
        retireCell(*cell);
        showCell(index);
    }
}

TableCell* TableView::cellAt(int index) const {
    for (const Ref<TableCell>& cell : shown_) {
        if (cell->index_ == index) return cell.get();
    }
    return nullptr;
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) return false;
    const float point = along(container().convertToLocal(touch.location));
    for (const Ref<TableCell>& cell : shown_) {
        const auto [start, end] = rowSpan(cell->index_);
        if (point < start || point >= end) continue;
        press(cell.get());
        break;
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // A stroke across the list scrolls nothing, but is no tap either.
    const float travel = (convertToLocal(touch.location) - convertToLocal(touch.start)).length();
    if (isDragging() || travel >= kLongestTap) press(nullptr);
}

void TableView::onTouchEnded(const Touch& touch) {
    const Ref<TableCell> cell = pressed_.get();
    press(nullptr);
    ScrollView::onTouchEnded(touch);
    if (cell && cell->index_ >= 0 && source_.tapped && isReachableAt(touch.location)) source_.tapped(*cell);
}

void TableView::onTouchCancelled(const Touch& touch) {
    press(nullptr);
    ScrollView::onTouchCancelled(touch);
}

void TableView::didScroll() {
    const float viewStart = -along(contentOffset());
    const float viewEnd = viewStart + along(contentSize());
    const auto inView = [&](int index) {
        const auto [start, end] = rowSpan(index);
        return end > viewStart && start < viewEnd;
    };
    for (std::size_t i = shown_.size(); i-- > 0;) {
        if (!inView(shown_[i]->index_)) retireCell(*shown_[i]);
    }
    for (int index = 0; index < rowCount(); ++index) {
        if (inView(index) && cellAt(index) == nullptr) showCell(index);
    }
}

float TableView::shortContainerOffset() const {
    return firstRowOffset();
}

float TableView::firstRowOffset() const {
    return fillsFromFarEnd() ? along(minOffset()) : 0;
}

std::pair<float, float> TableView::rowSpan(int index) const {
    if (fillsFromFarEnd()) return {edges_.back() - edges_[index + 1], edges_.back() - edges_[index]};
    return {edges_[index], edges_[index + 1]};
}

void TableView::measureRows() {
    while (!shown_.empty()) retireCell(*shown_.back());
    edges_ = {0};
    for (int index = 0, count = source_.count(); index < count; ++index) {
        edges_.push_back(edges_.back() + along(source_.cellSize(index)));
    }
    setContainerSize(isVertical() ? Size{width(), edges_.back()} : Size{edges_.back(), height()});
}

void TableView::showCell(int index) {
    // The source's list may have shrunk since the last reload.
    if (index >= source_.count()) return;
    if (spare_.empty()) spare_.push_back(makeRef<TableCell>());
    const Ref<TableCell> cell = std::move(spare_.back());
    spare_.pop_back();
    if (!source_.keepsContents) cell->removeAllChildren();
    cell->index_ = index;
    cell->setScale(1);
    cell->setContentSize(source_.cellSize(index));
    cell->setPosition(onAxis(rowSpan(index).first));
    shown_.push_back(cell);
    source_.fill(*cell, index);
    container().addChild(cell);
}

void TableView::retireCell(TableCell& cell) {
    if (pressed_ == &cell) press(nullptr);
    spare_.emplace_back(&cell);
    std::erase(shown_, &cell);
    cell.index_ = -1;
    cell.removeFromParent();
}

void TableView::press(TableCell* cell) {
    if (pressed_ && source_.highlighted) source_.highlighted(*pressed_, false);
    pressed_ = cell;
    if (pressed_ && source_.highlighted) source_.highlighted(*pressed_, true);
}

}  // namespace engine
