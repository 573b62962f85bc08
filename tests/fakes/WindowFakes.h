#pragma once

#include <vector>

#include "model/Geometry.h"
#include "ui/WindowControls.h"

namespace tarnwick::testing_support {

// What a window asks of the application, recorded.
class FakeApplication final : public ApplicationControl {
 public:
  void CloseApplication() override { ++closes; }
  void DisableActivation() override { ++disables; }
  void EnableActivation() override { ++enables; }
  void ShowOptions(OptionsPage page) override { shownPages.push_back(page); }

  int closes = 0;
  int disables = 0;
  int enables = 0;
  std::vector<OptionsPage> shownPages;
};

// The context menu as the menu window knows it: where it was opened, and whether it shows.
class FakeContextMenu final : public ContextMenuControl {
 public:
  void Open(Point screen) override {
    opened.push_back(screen);
    visible = true;
  }
  void Hide() override { visible = false; }
  bool IsVisible() const override { return visible; }
  Rect Bounds() const override { return bounds; }

  std::vector<Point> opened;  // screen points, in order
  bool visible = false;
  Rect bounds;
};

// The add-special dialog as the context menu knows it: the cells it was opened for.
class FakeAddSpecial final : public AddSpecialControl {
 public:
  struct Opening {
    Cell target;
    int menuId = 0;
    friend bool operator==(const Opening&, const Opening&) = default;
  };
  void Open(Cell target, int menuId) override { opened.push_back({target, menuId}); }

  std::vector<Opening> opened;
};

// The item editor's cell, as the options window keeps it.
class EditorCellStub final : public ItemEditorControl {
 public:
  EditorCell EditedCell() const override { return cell; }
  void EditCell(EditorCell moved) override { cell = moved; }

  EditorCell cell;
};

}  // namespace tarnwick::testing_support
