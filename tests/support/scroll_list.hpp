// Lists that scroll, as the widget tests build them: a soft-clipped region of 100 × 100 with a scroll
// view, and a list of rows inside it.
#pragma once

#include <string>

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

struct ScrollList {
  Handle<GameObject> view;
  Handle<Panel> panel;
  Handle<ScrollView> scroll;
  Handle<ScrollBar> horizontal_bar;
  Handle<ScrollBar> vertical_bar;
  /// The parent of the rows, inside the view.
  Handle<GameObject> list;
};

/// A region of 100 × 100 at the origin, clipped with no softness, whose scroll view moves along `movement`;
/// its list is still empty.
inline ScrollList MakeClippedScrollView(Engine& engine, eScrollMovement movement) {
  ScrollList made;
  made.view = engine.CreateObject("view");
  made.panel = made.view->AddComponent<Panel>();
  made.panel->SetClipping(eClipping::SoftClip);
  made.panel->SetBaseClipRegion({0, 0, 100, 100});
  made.panel->SetClipSoftness({0, 0});
  made.scroll = made.view->AddComponent<ScrollView>();
  made.scroll->SetMovement(movement);
  made.list = engine.CreateObject("list", &made.view->Transform());
  return made;
}

/// The same region with both scroll bars over `rows` rows of 40 × 50, not laid out.
inline ScrollList MakeScrollList(Engine& engine, eScrollMovement movement, int rows) {
  ScrollList made = MakeClippedScrollView(engine, movement);
  made.horizontal_bar = engine.CreateObject("hbar")->AddComponent<ScrollBar>();
  made.vertical_bar = engine.CreateObject("vbar")->AddComponent<ScrollBar>();
  made.scroll->SetScrollBars(made.horizontal_bar, made.vertical_bar);
  for (int row = 0; row < rows; ++row) {
    engine.CreateObject("row", &made.list->Transform())->AddComponent<Widget>()->SetDimensions(40, 50);
  }
  return made;
}

}  // namespace brevink
