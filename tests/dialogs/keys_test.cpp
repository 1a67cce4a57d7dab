// Enter and Escape in each dialog, typed into the control that has the focus while the dialog
// is shown (not modally: the scripted services stand in for the modal loop).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest/QtTest>
#include <functional>

#include "dialog_script.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/information_box.h"
#include "editor/dialogs/language_window.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/dialogs/start_screen.h"
#include "editor/shell/editor_options.h"
#include "fake_editing_area.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::control;
using testing_support::FakeEditingArea;
using testing_support::FakeEditorServices;

// Distinct from Accepted and Rejected. It marks a run where the key left the dialog visible.
constexpr int kStillOpen = -1;

// Shows the dialog, lets fill prepare it, types key into the named control and gives back
// the result: Accepted, Rejected or kStillOpen.
auto type_key(const char* target, Qt::Key key, std::function<void(QDialog&)> fill = {}) {
  // The dialog is shown so the key reaches it as it would on screen. The result is set to
  // kStillOpen before fill, so a result left by an earlier run is not read as an answer.
  return [=](QDialog& dialog) {
    dialog.show();
    dialog.setResult(kStillOpen);
    if (fill) fill(dialog);
    // An empty target sends the key to the dialog itself rather than to a child control.
    QWidget* widget = target[0] == '\0' ? &dialog : control<QWidget>(dialog, target);
    EXPECT_NE(widget, nullptr) << target;
    if (widget != nullptr) QTest::keyClick(widget, key);
    // Only a hidden dialog's result counts; while the dialog is visible, whatever result it holds
    // is ignored.
    const int result = dialog.isVisible() ? kStillOpen : dialog.result();
    // Hidden so the next run through the same dialog starts closed.
    dialog.hide();
    return result;
  };
}

// Runs one command whose dialog gets the key; returns what the dialog answered.
int answer_of(std::function<void(FakeEditorServices&)> command,
              std::function<int(QDialog&)> script) {
  // Each command gets fresh services. If the command never shows a dialog, the script never runs
  // and kStillOpen is returned.
  FakeEditorServices services;
  int result = kStillOpen;
  services.dialog_scripts.push_back([&](QDialog& d) { return result = script(d); });
  command(services);
  return result;
}

TEST(Keys, EnterConfirmsAndEscapeClosesTheSmallDialogs) {
  FakeEditingArea area(QStringLiteral("a\nb\nc"));
  EditorOptions options;
  // These dialogs and options are shared by every case below, so state one case leaves behind is
  // what the next case starts from.
  TAllerLigneDlg go_to;
  TForm5 indentation;
  TForm3 simulation;
  TForm8 font;
  TForm3002 pencil;
  TForm3001 background;

  struct Case {
    const char* what;
    std::function<void(FakeEditorServices&)> command;
    const char* target;
    Qt::Key key;
    int expected;
    std::function<void(QDialog&)> fill = {};
  };
  // Clears CheckBox1 of the simulation dialog. Only the two cases typing into its field use it.
  const auto uncheck = [](QDialog& d) { control<QCheckBox>(d, "CheckBox1")->setChecked(false); };
  const Case cases[] = {
      {"go to line, Enter in the field", [&](auto& s) { go_to.go_to_line(s, area); }, "SpinEdit1",
       Qt::Key_Return, QDialog::Accepted},
      {"go to line, Escape", [&](auto& s) { go_to.go_to_line(s, area); }, "SpinEdit1",
       Qt::Key_Escape, QDialog::Rejected},
      {"indentation, Enter in the field",
       [&](auto& s) { indentation.indentation_options(s, options); }, "SpinEdit1", Qt::Key_Enter,
       QDialog::Accepted},
      {"indentation, Enter on the check box",
       [&](auto& s) { indentation.indentation_options(s, options); }, "CheckBox1", Qt::Key_Return,
       QDialog::Accepted},
      {"indentation, Escape in the field",
       [&](auto& s) { indentation.indentation_options(s, options); }, "SpinEdit1", Qt::Key_Escape,
       QDialog::Rejected},
      {"indentation, Escape on the check box",
       [&](auto& s) { indentation.indentation_options(s, options); }, "CheckBox1", Qt::Key_Escape,
       QDialog::Rejected},
      {"simulation, Enter on the check box",
       [&](auto& s) { simulation.simulation_options(s, options); }, "CheckBox1", Qt::Key_Return,
       QDialog::Accepted},
      {"simulation, Enter in the field",
       [&](auto& s) { simulation.simulation_options(s, options); }, "SpinEdit1", Qt::Key_Return,
       QDialog::Accepted, uncheck},
      {"simulation, Escape in the field",
       [&](auto& s) { simulation.simulation_options(s, options); }, "SpinEdit1", Qt::Key_Escape,
       QDialog::Rejected, uncheck},
      {"simulation, Escape on the check box",
       [&](auto& s) { simulation.simulation_options(s, options); }, "CheckBox1", Qt::Key_Escape,
       QDialog::Rejected},
      {"font size, Enter", [&](auto& s) { font.font_size(s, area, options); }, "SpinEdit1",
       Qt::Key_Return, QDialog::Accepted},
      {"font size, Escape", [&](auto& s) { font.font_size(s, area, options); }, "SpinEdit1",
       Qt::Key_Escape, QDialog::Rejected},
      {"pencil, Enter in the list", [&](auto& s) { pencil.pencil_colour(s, area, options); },
       "couleurcrayon", Qt::Key_Return, QDialog::Accepted},
      {"pencil, Escape", [&](auto& s) { pencil.pencil_colour(s, area, options); }, "couleurcrayon",
       Qt::Key_Escape, QDialog::Rejected},
      {"background, Enter in the list",
       [&](auto& s) { background.background_colour(s, area, options); }, "couleurfond",
       Qt::Key_Return, QDialog::Accepted},
      {"background, Escape", [&](auto& s) { background.background_colour(s, area, options); },
       "couleurfond", Qt::Key_Escape, QDialog::Rejected},
      {"background, Enter on an unknown name",
       [&](auto& s) { background.background_colour(s, area, options); }, "couleurfond",
       Qt::Key_Return, kStillOpen,
       [](QDialog& d) { control<QComboBox>(d, "couleurfond")->setEditText(QStringLiteral("x")); }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(answer_of(c.command, type_key(c.target, c.key, c.fill)), c.expected) << c.what;
  }
}

TEST(Keys, EnterInTheColourListsChoosesWithoutAddingAnItem) {
  TForm3002 pencil;
  FakeEditingArea area;
  EditorOptions options;
  // Counted before the command, so the check below shows that Enter chose a colour without
  // inserting the typed text as a new item.
  const int items = control<QComboBox>(pencil, "couleurcrayon")->count();
  answer_of([&](auto& s) { pencil.pencil_colour(s, area, options); },
            type_key("couleurcrayon", Qt::Key_Return, [](QDialog& d) {
              control<QComboBox>(d, "couleurcrayon")->setEditText(QStringLiteral("Rouge"));
            }));
  // The value the pencil dialog stores for the typed name Rouge.
  EXPECT_EQ(options.PencilColour, 255);
  EXPECT_EQ(control<QComboBox>(pencil, "couleurcrayon")->count(), items);
}

TEST(Keys, SearchEnterConfirmsATextAndRefusesAnEmptyField) {
  TForm_recherche dialog;
  FakeEditingArea area(QStringLiteral("abc"));
  const auto search = [&](auto& s) { dialog.search(s, area); };
  const auto with_text = [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("b"));
  };
  const auto empty = [](QDialog& d) { control<QLineEdit>(d, "Edit_recherche")->clear(); };
  EXPECT_EQ(answer_of(search, type_key("Edit_recherche", Qt::Key_Return, with_text)),
            QDialog::Accepted);
  // An empty search field makes Enter leave the dialog open. Escape rejects even when a text is
  // present.
  EXPECT_EQ(answer_of(search, type_key("Edit_recherche", Qt::Key_Return, empty)), kStillOpen);
  EXPECT_EQ(answer_of(search, type_key("Edit_recherche", Qt::Key_Escape, with_text)),
            QDialog::Rejected);
}

TEST(Keys, ReplaceEnterInTheSearchFieldGoesToTheReplacementField) {
  TForm_remplacer dialog;
  FakeEditingArea area(QStringLiteral("abc"));
  const auto replace = [&](auto& s) { dialog.replace(s, area); };
  const auto fill = [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("b"));
    control<QLineEdit>(d, "Edit_Remplacer")->setText(QStringLiteral("x"));
    control<QCheckBox>(d, "CheckBox1")->setChecked(true);
  };
  QWidget* focus_after = nullptr;
  // Written out inline because type_key does not report where the focus ends. Enter in the search
  // field must keep the dialog open and move the focus to the replacement field.
  EXPECT_EQ(answer_of(replace,
                      [&](QDialog& d) {
                        d.show();
                        d.setResult(kStillOpen);
                        fill(d);
                        QTest::keyClick(control<QWidget>(d, "Edit_recherche"), Qt::Key_Return);
                        focus_after = d.focusWidget();
                        const int result = d.isVisible() ? kStillOpen : d.result();
                        d.hide();
                        return result;
                      }),
            kStillOpen);
  EXPECT_EQ(focus_after, control<QWidget>(dialog, "Edit_Remplacer"));
  EXPECT_EQ(answer_of(replace, type_key("Edit_Remplacer", Qt::Key_Return, fill)),
            QDialog::Accepted);
  // With CheckBox1 checked, Enter in the replacement field accepts and replaces the b of "abc",
  // giving "axc".
  EXPECT_EQ(area.content, QStringLiteral("axc"));
  EXPECT_EQ(answer_of(replace, type_key("Edit_Remplacer", Qt::Key_Escape, fill)),
            QDialog::Rejected);
}

TEST(Keys, InformationBoxClosesOnEnterAndEscape) {
  TForm_messagebox box{QString()};
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    FakeEditorServices services;
    int result = kStillOpen;
    services.dialog_scripts.push_back(
        [&](QDialog& d) { return result = type_key("Button1", key)(d); });
    box.information_box(services, QStringLiteral("t"), QStringLiteral("x"));
    // Any answer other than kStillOpen passes, since Return and Escape may close the box with
    // different results.
    EXPECT_NE(result, kStillOpen) << key;
  }
}

TEST(Keys, AboutBoxClosesOnEscapeOnTheWindowOrTheMemo) {
  TForm2 about;
  // The empty target sends Escape to the window itself, and "Memo1" sends it to the memo; both
  // must reject.
  for (const char* target : {"", "Memo1"}) {
    FakeEditorServices services;
    int result = kStillOpen;
    services.dialog_scripts.push_back(
        [&](QDialog& d) { return result = type_key(target, Qt::Key_Escape)(d); });
    about.show_about(services);
    EXPECT_EQ(result, QDialog::Rejected) << target;
  }
}

TEST(Keys, LanguageWindowEnterStartsTheEnglishInterfaceAndEscapeEndsIt) {
  {
    TForm_langage window;
    Tform1 start{QString()};
    FakeEditorServices services;
    window.set_start_screen(services, start);
    std::vector<InterfaceLanguage> chosen;
    window.on_language_chosen = [&](InterfaceLanguage l) { chosen.push_back(l); };
    window.show();
    QTest::keyClick(control<QRadioButton>(window, "RadioButton_English"), Qt::Key_Return);
    // Return on the English button reports English exactly once and shows the start screen through
    // the services.
    EXPECT_EQ(chosen, std::vector<InterfaceLanguage>{InterfaceLanguage::English});
    EXPECT_EQ(services.dialogs_shown, std::vector<QString>{QStringLiteral("Tform1")});
    EXPECT_FALSE(window.isVisible());
  }
  {
    TForm_langage window;
    Tform1 start{QString()};
    FakeEditorServices services;
    window.set_start_screen(services, start);
    bool chosen = false;
    window.on_language_chosen = [&](InterfaceLanguage) { chosen = true; };
    window.show();
    QTest::keyClick(control<QRadioButton>(window, "RadioButton_Arabic"), Qt::Key_Escape);
    EXPECT_FALSE(chosen);
    EXPECT_TRUE(services.dialogs_shown.empty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
  }
}

TEST(Keys, StartScreenIgnoresEscapePresentationScreenClosesOnIt) {
  Tform1 start{QString()};
  start.show();
  // The start screen must stay visible after Escape.
  QTest::keyClick(&start, Qt::Key_Escape);
  EXPECT_TRUE(start.isVisible());
  start.hide();

  Tform600 presentation{QString()};
  int editing_windows = 0;
  presentation.show_editing_window = [&] { ++editing_windows; };
  presentation.show();
  // FormActivate is what puts the focus on the Start button (BitBtn3), which is checked below.
  presentation.FormActivate();
  // "Start" has the focus: Enter opens the editing window.
  QWidget* focus = presentation.focusWidget();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->objectName(), QStringLiteral("BitBtn3"));
  QTest::keyClick(focus, Qt::Key_Return);
  EXPECT_EQ(editing_windows, 1);
  // Unlike the start screen, the presentation screen hides on Escape.
  QTest::keyClick(&presentation, Qt::Key_Escape);
  EXPECT_FALSE(presentation.isVisible());
}

}  // namespace
}  // namespace tesmir::editor
