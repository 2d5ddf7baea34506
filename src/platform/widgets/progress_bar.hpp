// ProgressBar: a value from 0 to 1 shown by a foreground widget's fill or width; a Slider lets the
// player set it; a ScrollBar also shows how much of its scroll view's content is in view.
#pragma once

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Widget;

class ProgressBar : public Component {
 public:
  static void Describe(Type<ProgressBar>& type);
  void Start() override;

  float Value() const { return _value; }
  /// Clamped to 0..1; listeners hear only of a change.
  void SetValue(float value);
  /// Called with the new value after each change.
  int AddOnChange(std::function<void(float)> listener);
  void RemoveOnChange(int id);

 protected:
  virtual void ShowValue();
  Handle<Widget> _foreground;
  float _value = 1;

 private:
  struct Listener {
    int id;
    std::function<void(float)> call;
  };
  std::vector<Listener> _listeners;
  int _next_listener = 1;
  int _full_width = 0;  // the foreground's width at value 1, for widgets that do not fill
};

class Slider : public ProgressBar {
 public:
  static void Describe(Type<Slider>& type);
};

class ScrollBar : public ProgressBar {
 public:
  static void Describe(Type<ScrollBar>& type);

  /// The share of the content in view, 0..1.
  float BarSize() const { return _bar_size; }
  void SetBarSize(float size);

 private:
  float _bar_size = 1;
};

}  // namespace brevink
