// Go to line, indentation and simulation options, font size, pencil and background colours:
// what each confirms, cancels and keeps, driven through the scripted services.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "dialog_script.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/colour_names.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/shell/editor_options.h"
#include "fake_editing_area.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::control;
using testing_support::FakeEditingArea;
using testing_support::FakeEditorServices;
using testing_support::press;

// Builds a script step that types the given number into the SpinEdit1 field; tests pass it to
// press together with the button that ends the opening.
auto set_spin(int value) {
  return [value](QDialog& d) { control<QSpinBox>(d, "SpinEdit1")->setValue(value); };
}

// --- Go to line ---------------------------------------------------------------------------

TEST(GoToLine, PutsTheCaretAtTheStartOfTheLineAndShowsItInPanelZero) {
  struct Case {
    int typed;
    int caret_line;
    const char* panel;
  };
  for (const Case& c : {Case{1, 0, "1 : 1"}, Case{3, 2, "3 : 1"}, Case{5, 4, "5 : 1"}}) {
    TAllerLigneDlg dialog;
    FakeEditingArea area(QStringLiteral("one\ntwo\nthree\nfour\nfive"));
    FakeEditorServices services;
    // One script is queued for each dialog opening and runs while the dialog is open; Button1
    // confirms, and Button2 is the cancelling button in the tests below.
    services.dialog_scripts.push_back(press("Button1", set_spin(c.typed)));
    dialog.go_to_line(services, area);
    EXPECT_EQ(area.caret_line, c.caret_line) << c.typed;
    EXPECT_EQ(area.panels[0], QString::fromLatin1(c.panel));
  }
}

// The field's range follows the text: four lines give minimum 1 and maximum 4, and Label3 shows
// the count "4".
TEST(GoToLine, ShowsTheCountAndNeverGoesPastTheLastLine) {
  TAllerLigneDlg dialog;
  FakeEditingArea area(QStringLiteral("a\nb\nc\nd"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    EXPECT_EQ(control<QLabel>(d, "Label3")->text(), QStringLiteral("4"));
    auto* field = control<QSpinBox>(d, "SpinEdit1");
    EXPECT_EQ(field->minimum(), 1);
    EXPECT_EQ(field->maximum(), 4);
    field->setValue(99);  // typed past the end: the field holds the last line
  }));
  dialog.go_to_line(services, area);
  EXPECT_EQ(area.caret_line, 3);
  EXPECT_EQ(area.panels[0], QStringLiteral("4 : 1"));
}

TEST(GoToLine, SmallButtonsGiveTheLastAndTheFirstLine) {
  TAllerLigneDlg dialog;
  FakeEditingArea area(QStringLiteral("a\nb\nc\nd\ne\nf\ng"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    auto* field = control<QSpinBox>(d, "SpinEdit1");
    control<QToolButton>(d, "SpeedButton1")->click();
    EXPECT_EQ(field->value(), 7);
    control<QToolButton>(d, "SpeedButton2")->click();
    EXPECT_EQ(field->value(), 1);
    control<QToolButton>(d, "SpeedButton1")->click();
  }));
  dialog.go_to_line(services, area);
  EXPECT_EQ(area.caret_line, 6);
}

TEST(GoToLine, CancelLeavesTheTextAlone) {
  TAllerLigneDlg dialog;
  FakeEditingArea area(QStringLiteral("a\nb"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2", set_spin(2)));
  dialog.go_to_line(services, area);
  // The caret must not move and no panel may be written after Button2, even though 2 was typed.
  EXPECT_EQ(area.caret_line, -1);
  EXPECT_TRUE(area.panels.empty());
}

TEST(GoToLine, AnEmptyTextHasOneLine) {
  TAllerLigneDlg dialog;
  FakeEditingArea area;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1"));
  dialog.go_to_line(services, area);
  EXPECT_EQ(area.caret_line, 0);
  EXPECT_EQ(area.panels[0], QStringLiteral("1 : 1"));
}

// --- Indentation options ------------------------------------------------------------------

TEST(IndentationOptions, ShowsSixUntilConfirmedThenKeepsWhatWasConfirmed) {
  // One dialog object is opened three times. The first opening shows 6 although the options start
  // at 4, and each later opening shows the values confirmed last.
  TForm5 dialog;
  EditorOptions options;
  ASSERT_EQ(options.IndentStep, 4);
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    EXPECT_EQ(control<QSpinBox>(d, "SpinEdit1")->value(), 6);
    EXPECT_TRUE(control<QCheckBox>(d, "CheckBox1")->isChecked());
  }));
  // Confirming the untouched fields stores what was shown: step 6 and uppercase keywords on.
  dialog.indentation_options(services, options);
  EXPECT_EQ(options.IndentStep, 6);
  EXPECT_TRUE(options.UppercaseKeywords);

  // The second opening changes both fields, to 3 and unchecked, and confirming writes them to the
  // options.
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QSpinBox>(d, "SpinEdit1")->setValue(3);
    control<QCheckBox>(d, "CheckBox1")->setChecked(false);
  }));
  dialog.indentation_options(services, options);
  EXPECT_EQ(options.IndentStep, 3);
  EXPECT_FALSE(options.UppercaseKeywords);

  // The next opening shows the values confirmed last.
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    EXPECT_EQ(control<QSpinBox>(d, "SpinEdit1")->value(), 3);
    EXPECT_FALSE(control<QCheckBox>(d, "CheckBox1")->isChecked());
  }));
  dialog.indentation_options(services, options);
  EXPECT_EQ(options.IndentStep, 3);
}

// The range is 0 to 12, yet SpeedButton2 gives 1 rather than the minimum 0. Button2 then cancels,
// so the step stays at its default 4 and uppercase keywords stay on.
TEST(IndentationOptions, CancelChangesNoOptionAndSmallButtonsGiveTwelveAndOne) {
  TForm5 dialog;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2", [](QDialog& d) {
    auto* field = control<QSpinBox>(d, "SpinEdit1");
    EXPECT_EQ(field->minimum(), 0);
    EXPECT_EQ(field->maximum(), 12);
    control<QToolButton>(d, "SpeedButton1")->click();
    EXPECT_EQ(field->value(), 12);
    control<QToolButton>(d, "SpeedButton2")->click();
    EXPECT_EQ(field->value(), 1);
    control<QCheckBox>(d, "CheckBox1")->setChecked(false);
  }));
  dialog.indentation_options(services, options);
  EXPECT_EQ(options.IndentStep, 4);
  EXPECT_TRUE(options.UppercaseKeywords);
}

// --- Simulation options -------------------------------------------------------------------

TEST(SimulationOptions, EachOpeningChecksRealLengthAndHidesTheLimit) {
  // SimLoopLimit starts at 4, yet the opening shows CheckBox1 checked and the limit controls
  // hidden. Confirming in that state writes 0 to SimLoopLimit.
  TForm3 dialog;
  EditorOptions options;
  options.SimLoopLimit = 4;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    EXPECT_TRUE(control<QCheckBox>(d, "CheckBox1")->isChecked());
    // isVisibleTo(&d) judges visibility relative to the dialog, so the check does not depend on
    // whether the dialog itself is on screen.
    for (const char* name : {"SpinEdit1", "Label1", "SpeedButton1", "SpeedButton2"})
      EXPECT_FALSE(control<QWidget>(d, name)->isVisibleTo(&d)) << name;
  }));
  dialog.simulation_options(services, options);
  EXPECT_EQ(options.SimLoopLimit, 0);
}

// Clicking CheckBox1 off shows all four limit controls. The small buttons give 5 and 1, and the
// typed 3 becomes SimLoopLimit on confirm.
TEST(SimulationOptions, UncheckingShowsTheLimitWhichThenBecomesTheOption) {
  TForm3 dialog;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    auto* box = control<QCheckBox>(d, "CheckBox1");
    box->click();
    for (const char* name : {"SpinEdit1", "Label1", "SpeedButton1", "SpeedButton2"})
      EXPECT_TRUE(control<QWidget>(d, name)->isVisibleTo(&d)) << name;
    auto* field = control<QSpinBox>(d, "SpinEdit1");
    control<QToolButton>(d, "SpeedButton1")->click();
    EXPECT_EQ(field->value(), 5);
    control<QToolButton>(d, "SpeedButton2")->click();
    EXPECT_EQ(field->value(), 1);
    field->setValue(3);
  }));
  dialog.simulation_options(services, options);
  EXPECT_EQ(options.SimLoopLimit, 3);

  // Opened again: checked and hidden again, whatever was chosen before.
  services.dialog_scripts.push_back(press("Button2", [](QDialog& d) {
    EXPECT_TRUE(control<QCheckBox>(d, "CheckBox1")->isChecked());
    EXPECT_FALSE(control<QWidget>(d, "SpinEdit1")->isVisibleTo(&d));
    control<QCheckBox>(d, "CheckBox1")->click();
    EXPECT_TRUE(control<QWidget>(d, "SpinEdit1")->isVisibleTo(&d));
    control<QCheckBox>(d, "CheckBox1")->click();
    EXPECT_FALSE(control<QWidget>(d, "SpinEdit1")->isVisibleTo(&d));
  }));
  dialog.simulation_options(services, options);
  EXPECT_EQ(options.SimLoopLimit, 3);  // cancelled
}

// --- Font size ----------------------------------------------------------------------------

TEST(FontSize, SetsTheAreaAndKeepsTheSizeTheFontTakes) {
  // There is one case per interface language, because the word written to panel one after the
  // change depends on it.
  struct Case {
    InterfaceLanguage language;
    const char* panel;
  };
  for (const Case& c :
       {Case{InterfaceLanguage::English, "Modified"}, Case{InterfaceLanguage::French, "Modifié"},
        Case{InterfaceLanguage::Arabic, "معدل"}}) {
    TForm8 dialog;
    dialog.set_language(c.language);
    FakeEditingArea area;
    area.size_taken = [](int asked) { return asked - asked % 2; };  // even sizes only
    EditorOptions options;
    FakeEditorServices services;
    // Asking for 15 gives 15 - 15 % 2 = 14, so the area and FontSize must both hold the size the
    // area took, not the typed one. One modified call marks the text as changed.
    services.dialog_scripts.push_back(press("Button1", set_spin(15)));
    dialog.font_size(services, area, options);
    EXPECT_EQ(area.size, 14);
    EXPECT_EQ(options.FontSize, 14);
    EXPECT_EQ(area.modified_calls, 1);
    EXPECT_EQ(area.panels[1], QString::fromUtf8(c.panel));
  }
}

// The field starts at 8 with range 8 to 20, and SpeedButton1 and SpeedButton2 give 20 and 8.
// Button2 then cancels, so FontSize keeps its default and the area gets no modified call and no
// panel.
TEST(FontSize, RangeAndSmallButtonsAndCancel) {
  TForm8 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2", [](QDialog& d) {
    auto* field = control<QSpinBox>(d, "SpinEdit1");
    EXPECT_EQ(field->value(), 8);
    EXPECT_EQ(field->minimum(), 8);
    EXPECT_EQ(field->maximum(), 20);
    control<QToolButton>(d, "SpeedButton1")->click();
    EXPECT_EQ(field->value(), 20);
    control<QToolButton>(d, "SpeedButton2")->click();
    EXPECT_EQ(field->value(), 8);
  }));
  dialog.font_size(services, area, options);
  EXPECT_EQ(options.FontSize, EditorOptions{}.FontSize);
  EXPECT_EQ(area.modified_calls, 0);
  EXPECT_TRUE(area.panels.empty());
}

// --- Colours ------------------------------------------------------------------------------

QColor expected_colour(std::int64_t tcolor) {
  // Takes red from the lowest byte, green from the next and blue from the third: 255 gives (255,
  // 0, 0) and 16711680 gives (0, 0, 255).
  return QColor(static_cast<int>(tcolor & 255), static_cast<int>((tcolor >> 8) & 255),
                static_cast<int>((tcolor >> 16) & 255));
}

TEST(ColourNames, EveryNameOfEveryLanguageGivesItsColour) {
  struct Case {
    const char* name;
    std::int64_t pencil;      // -1: not a pencil colour
    std::int64_t background;  // -1: not a background colour
  };
  // French, English and Arabic names with their value in each list; -1 means the list refuses the
  // name, since an empty result is read through value_or(-1). Plain green exists only among pencil
  // colours, and dark green reuses its 32768 as a background. Values are std::int64_t because
  // light gray's 2147483652 exceeds the 32-bit int maximum 2147483647.
  const Case cases[] = {
      {"Noir", 0, 0},
      {"Black", 0, 0},
      {"أكحل", 0, 0},
      {"Jaune", 65535, 65535},
      {"Yellow", 65535, 65535},
      {"أصفر", 65535, 65535},
      {"Rouge", 255, 255},
      {"أحمر", 255, 255},
      {"Bleu", 16711680, 16711680},
      {"أزرق", 16711680, 16711680},
      {"Blanc", 16777215, 16777215},
      {"White", 16777215, 16777215},
      {"أبيض", 16777215, 16777215},
      {"Vert", 32768, -1},
      {"Green", 32768, -1},
      {"أخضر", 32768, -1},
      {"Gris", 8421504, 8421504},
      {"Gray", 8421504, 8421504},
      {"رمادي", 8421504, 8421504},
      {"Violet", 16711935, 16711935},
      {"Purple", 16711935, 16711935},
      {"ليلكي", 16711935, 16711935},
      {"Vert clair", -1, 65280},
      {"Light green", -1, 65280},
      {"أخضر فاتح", -1, 65280},
      {"Vert foncé", -1, 32768},
      {"Dark green", -1, 32768},
      {"أخضر غامق", -1, 32768},
      {"Gris clair", -1, 2147483652},
      {"Light gray", -1, 2147483652},
      {"رمادي فاتح", -1, 2147483652},
      {"Couleur origine", -1, 16769505},
      {"original color", -1, 16769505},
      {"اللون الأصلي", -1, 16769505},
      {"  rouge ", 255, 255},  // typed: letter case and blanks do not matter
      {"VERT FONCÉ", -1, 32768},
      {"Orange", -1, -1},
      {"", -1, -1},
  };
  // Every name is looked up in both lists, so a refusal is checked as well as a match.
  for (const Case& c : cases) {
    const QString name = QString::fromUtf8(c.name);
    const auto pencil = colour_named(pencil_colours(), name);
    const auto background = colour_named(background_colours(), name);
    EXPECT_EQ(pencil.value_or(-1), c.pencil) << c.name;
    EXPECT_EQ(background.value_or(-1), c.background) << c.name;
  }
}

// With the default language the list starts on Noir. Choosing Bleu stores 16711680, which is
// applied as (0, 0, 255), counts one modification and writes the French word to panel one.
TEST(PencilColour, AppliesTheNamedColourAndMarksTheTextModified) {
  TForm3002 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    auto* list = control<QComboBox>(d, "couleurcrayon");
    EXPECT_EQ(list->currentText(), QStringLiteral("Noir"));
    list->setCurrentIndex(list->findText(QStringLiteral("Bleu")));
  }));
  dialog.pencil_colour(services, area, options);
  EXPECT_EQ(options.PencilColour, 16711680);
  EXPECT_EQ(area.pencil, QColor(0, 0, 255));
  EXPECT_EQ(area.modified_calls, 1);
  EXPECT_EQ(area.panels[1], QStringLiteral("Modifié"));
}

// Unlike the background dialog, an unknown name here brings no message. The previous 255 stays and
// is applied again as red, and panel one still reports the change in English.
TEST(PencilColour, AnUnknownNameKeepsAndAppliesTheColourItHad) {
  TForm3002 dialog;
  dialog.set_language(InterfaceLanguage::English);
  FakeEditingArea area;
  EditorOptions options;
  options.PencilColour = 255;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QComboBox>(d, "couleurcrayon")->setEditText(QStringLiteral("Turquoise"));
  }));
  dialog.pencil_colour(services, area, options);
  EXPECT_EQ(options.PencilColour, 255);
  EXPECT_EQ(area.pencil, QColor(255, 0, 0));
  EXPECT_EQ(area.panels[1], QStringLiteral("Modified"));
  EXPECT_TRUE(services.messages.empty());
}

// Cancel leaves the area's pencil a default-constructed, invalid QColor and makes no modified
// call.
TEST(PencilColour, CancelChangesNothing) {
  TForm3002 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2"));
  dialog.pencil_colour(services, area, options);
  EXPECT_FALSE(area.pencil.isValid());
  EXPECT_EQ(area.modified_calls, 0);
}

// Confirming the preselected Couleur origine stores 16769505, which differs from the options
// default. expected_colour splits it into (225, 225, 255), the same colour as #E1E1FF.
TEST(BackgroundColour, OriginalColourIsItsOwnValueNotTheAreasFirstColour) {
  TForm3001 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    EXPECT_EQ(control<QComboBox>(d, "couleurfond")->currentText(),
              QStringLiteral("Couleur origine"));
  }));
  dialog.background_colour(services, area, options);
  EXPECT_EQ(options.BackgroundColour, 16769505);
  EXPECT_NE(options.BackgroundColour, EditorOptions{}.BackgroundColour);
  EXPECT_EQ(area.background, expected_colour(16769505));
  EXPECT_EQ(area.background, QColor(QStringLiteral("#E1E1FF")));
  // The background is not a change of the text.
  EXPECT_EQ(area.modified_calls, 0);
}

// For each language, one dialog is reused and its own combo box is read before opening, then each
// item index is confirmed in turn. Each item's text must resolve through colour_named to the
// stored value, with no message shown.
TEST(BackgroundColour, EveryListItemOfEveryLanguageIsAccepted) {
  for (InterfaceLanguage language :
       {InterfaceLanguage::English, InterfaceLanguage::French, InterfaceLanguage::Arabic}) {
    TForm3001 dialog;
    dialog.set_language(language);
    auto* list = control<QComboBox>(dialog, "couleurfond");
    for (int i = 0; i < list->count(); ++i) {
      FakeEditingArea area;
      EditorOptions options;
      FakeEditorServices services;
      services.dialog_scripts.push_back(press("Button1", [i](QDialog& d) {
        control<QComboBox>(d, "couleurfond")->setCurrentIndex(i);
      }));
      dialog.background_colour(services, area, options);
      const auto value = colour_named(background_colours(), list->itemText(i));
      ASSERT_TRUE(value.has_value()) << list->itemText(i).toStdString();
      EXPECT_EQ(options.BackgroundColour, *value);
      EXPECT_TRUE(services.messages.empty());
    }
  }
}

// This script does not use press. It clears the result, types Orange and clicks Button1, and the
// result still being 0 shows the refusal kept the dialog open. The field now holds the language's
// white, so the second click accepts, and the script returns the dialog's result itself.
TEST(BackgroundColour, AnUnknownNameIsRefusedWithoutButtonsAndTheDialogStays) {
  struct Case {
    InterfaceLanguage language;
    const char* message;
    const char* white;
  };
  for (const Case& c : {Case{InterfaceLanguage::English, "Color not possible", "White"},
                        Case{InterfaceLanguage::French, "Couleur non permise", "Blanc"},
                        Case{InterfaceLanguage::Arabic, "لون غير مقبول", "أبيض"}}) {
    TForm3001 dialog;
    dialog.set_language(c.language);
    FakeEditingArea area;
    EditorOptions options;
    FakeEditorServices services;
    services.dialog_scripts.push_back([&c](QDialog& d) {
      d.setResult(0);
      auto* list = control<QComboBox>(d, "couleurfond");
      list->setEditText(QStringLiteral("Orange"));
      control<QAbstractButton>(d, "Button1")->click();
      EXPECT_EQ(d.result(), 0) << "the dialog stays open";
      EXPECT_EQ(list->currentText(), QString::fromUtf8(c.white));
      control<QAbstractButton>(d, "Button1")->click();  // white is a colour
      return d.result();
    });
    dialog.background_colour(services, area, options);
    // Exactly one error message in the interface language is expected, with a buttons value of 32.
    // The option then holds white's 16777215, which expected_colour splits into (255, 255, 255).
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(services.messages[0].kind, MessageKind::Error);
    EXPECT_EQ(services.messages[0].buttons, 32);
    EXPECT_EQ(options.BackgroundColour, 16777215);
    EXPECT_EQ(area.background, QColor(Qt::white));
  }
}

// 2147483652 is stored unchanged; the test only checks that some valid colour reached the area,
// not which one.
TEST(BackgroundColour, LightGrayIsTheMenuColour) {
  TForm3001 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QComboBox>(d, "couleurfond")->setEditText(QStringLiteral("Gris clair"));
  }));
  dialog.background_colour(services, area, options);
  EXPECT_EQ(options.BackgroundColour, 2147483652);
  EXPECT_TRUE(area.background.isValid());
}

// Cancel keeps the default option and leaves the area background an invalid QColor.
TEST(BackgroundColour, CancelChangesNothing) {
  TForm3001 dialog;
  FakeEditingArea area;
  EditorOptions options;
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2"));
  dialog.background_colour(services, area, options);
  EXPECT_EQ(options.BackgroundColour, EditorOptions{}.BackgroundColour);
  EXPECT_FALSE(area.background.isValid());
}

}  // namespace
}  // namespace tesmir::editor
