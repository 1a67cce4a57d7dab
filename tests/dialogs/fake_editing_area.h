#pragma once
// An editing area over a plain string: records what the dialogs do to it.

#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "editor/dialogs/editing_area.h"

namespace tesmir::editor::testing_support {

class FakeEditingArea : public EditingArea {
 public:
  explicit FakeEditingArea(QString text = {}) : content(std::move(text)) {}

  QString content;
  int caret_line = -1;
  std::vector<std::pair<int, int>> selections;  // every select_range, in order
  int size = 10;
  // The size the font really takes for a size asked (a font may not have every size).
  std::function<int(int)> size_taken = [](int asked) { return asked; };
  QColor pencil;
  QColor background;
  int modified_calls = 0;
  std::map<int, QString> panels;

  QString text() const override { return content; }
  int line_count() const override { return static_cast<int>(content.count(QLatin1Char('\n'))) + 1; }
  void go_to_line(int line) override {
    caret_line = line;
    selection_ = {-1, -1};
  }
  void select_range(int from, int to) override {
    selections.emplace_back(from, to);
    selection_ = {from, to};
  }
  void replace_selection(const QString& replacement) override {
    auto [from, to] = selection_;
    if (from < 0) from = to = 0;
    content.replace(from, to - from, replacement);
    selection_ = {from + replacement.size(), from + replacement.size()};
  }
  void set_font_size(int asked) override { size = size_taken(asked); }
  int font_size() const override { return size; }
  void set_pencil_colour(const QColor& colour) override { pencil = colour; }
  void set_background_colour(const QColor& colour) override { background = colour; }
  void set_modified() override { ++modified_calls; }
  void set_status_panel(int panel, const QString& text) override { panels[panel] = text; }

 private:
  std::pair<int, int> selection_{-1, -1};
};

}  // namespace tesmir::editor::testing_support
