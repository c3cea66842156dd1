#pragma once
// The text of an edit control as the field checks see it. Windows adapt
// their edit controls to this; tests and headless callers use TextField.
#include <string>

namespace tarnel {

class IEditField {
 public:
  virtual ~IEditField() = default;
  virtual std::string GetText() const = 0;
  virtual void SetText(const std::string& text) = 0;
};

class TextField : public IEditField {
 public:
  explicit TextField(std::string text = {}) : text_(std::move(text)) {}
  std::string GetText() const override { return text_; }
  void SetText(const std::string& text) override { text_ = text; }

 private:
  std::string text_;
};

}  // namespace tarnel
