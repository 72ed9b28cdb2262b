#pragma once

#include <string>
#include <utility>

/// One row of the money shop.
class PaymentContent {
public:
    PaymentContent(std::string count, std::string price, int index)
        : payCount_(std::move(count)), payPrice_(std::move(price)), index_(index) {}

    const std::string& getPayCount() const { return payCount_; }
    void setpayCount(std::string count) { payCount_ = std::move(count); }
    /// The letter c stands for the decimal point: "2c99" reads 2.99.
    const std::string& getPayPrice() const { return payPrice_; }
    void setpayPrice(std::string price) { payPrice_ = std::move(price); }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    std::string payCount_;
    std::string payPrice_;
    int index_;
};
