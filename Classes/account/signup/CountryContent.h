#pragma once

#include <string>
#include <utility>

#include "engine/base/Ref.h"

/// A row of the country picker.
class CountryContent : public engine::Object {
public:
    CountryContent(std::string name, std::string imagePath)
        : name_(std::move(name)), imagePath_(std::move(imagePath)) {}

    const std::string& getcountryName() const { return name_; }
    void setcountryName(std::string name) { name_ = std::move(name); }
    const std::string& getimagePath() const { return imagePath_; }
    void setimagePath(std::string path) { imagePath_ = std::move(path); }
    /// The row's number in the flag table, as text; empty until the row is chosen.
    const std::string& getCountryCode() const { return code_; }
    void setCountryCode(std::string code) { code_ = std::move(code); }

private:
    std::string name_;
    std::string imagePath_;
    std::string code_;
};
