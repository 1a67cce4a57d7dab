// Search and replace: the search position, the questions asked between occurrences, the end
// messages, and replace-all ending whatever the replacement holds.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>

#include "dialog_script.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/text_search.h"
#include "fake_editing_area.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::control;
using testing_support::FakeEditingArea;
using testing_support::FakeEditorServices;
using testing_support::press;

using Selections = std::vector<std::pair<int, int>>;

// Tests TextSearch on its own, then the search dialog TForm_recherche and the replace dialog
// TForm_remplacer, run against a FakeEditingArea that records each selection and the final
// content. FakeEditorServices runs the queued dialog script, answers each question from its
// answers list and records every message with its kind and buttons. search and replace show their
// dialog once, then step through occurrences, asking between them, and end with a closing message.
// With no language set, messages are in French. texts_of reduces the recorded messages to their
// texts, so a whole exchange can be compared in order.
QStringList texts_of(const FakeEditorServices& services) {
  QStringList texts;
  for (const auto& m : services.messages) texts << m.text;
  return texts;
}

// Matching ignores case, and after a match the position moves past it (a match at 0 leaves 3). The
// needle may change between calls. After the last match at 8, the next call returns -1, sets
// end_reached, clears found and resets the position to 0, so a fourth call finds 0 again.
TEST(TextSearch, IgnoresCaseMovesPastEachOccurrenceAndStartsAgainAfterTheEnd) {
  TextSearch search;
  const QString text = QStringLiteral("abc ABC aBc");
  EXPECT_EQ(search.next(text, QStringLiteral("abc")), 0);
  EXPECT_EQ(search.position(), 3);
  EXPECT_EQ(search.next(text, QStringLiteral("abc")), 4);
  EXPECT_EQ(search.next(text, QStringLiteral("ABC")), 8);
  EXPECT_TRUE(search.found());
  EXPECT_EQ(search.next(text, QStringLiteral("abc")), -1);
  EXPECT_TRUE(search.end_reached());
  EXPECT_FALSE(search.found());
  EXPECT_EQ(search.position(), 0);
  EXPECT_EQ(search.next(text, QStringLiteral("abc")), 0);
}

// An empty needle finds nothing. A position of 10 past a 3-character text also returns -1 and is
// reset to 0, as at a normal end.
TEST(TextSearch, EmptyNeedleAndPositionPastTheEndFindNothing) {
  TextSearch search;
  EXPECT_EQ(search.next(QStringLiteral("abc"), QString()), -1);
  search.reset();
  search.set_position(10);
  EXPECT_EQ(search.next(QStringLiteral("abc"), QStringLiteral("c")), -1);
  EXPECT_EQ(search.position(), 0);
}

// Builds a dialog script through press that types the needle into Edit_recherche, with Button1
// named as the button to press.
auto search_for(const char* needle) {
  return press("Button1", [needle](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QString::fromUtf8(needle));
  });
}

// Selections are start and end offsets into the whole text, with the newline counting as one
// character, which gives 3..6 and 10..13. Each match asks a Yes/No/Cancel question. The Yes after
// the second match leads to a failed search, which ends with the Ok information message.
TEST(Search, FindsEveryOccurrenceIgnoringCaseThenSaysTheEndIsReached) {
  TForm_recherche dialog;
  FakeEditingArea area(QStringLiteral("xx ABC\nyy abc zz"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(search_for("abc"));
  services.answers = {Answer::Yes, Answer::Yes};
  dialog.search(services, area);
  EXPECT_EQ(area.selections, (Selections{{3, 6}, {10, 13}}));
  EXPECT_EQ(texts_of(services), (QStringList{"Prochaine occurrence ?", "Prochaine occurrence ?",
                                             "Fin de texte! [Recherche]"}));
  EXPECT_EQ(services.messages[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(services.messages[0].buttons, buttons::kYes | buttons::kNo | buttons::kCancel);
  EXPECT_EQ(services.messages[2].kind, MessageKind::Information);
  EXPECT_EQ(services.messages[2].buttons, buttons::kOk);
  // After the end the next search starts again at the top.
  EXPECT_TRUE(dialog.state().end_reached());
  EXPECT_EQ(dialog.state().position(), 0);
}

// No and Cancel both end the search after the second selection, without an end message, so only
// the two questions are recorded.
TEST(Search, NoOrCancelStopsAfterTheOccurrenceShown) {
  for (Answer stop : {Answer::No, Answer::Cancel}) {
    TForm_recherche dialog;
    FakeEditingArea area(QStringLiteral("a a a"));
    FakeEditorServices services;
    services.dialog_scripts.push_back(search_for("a"));
    services.answers = {Answer::Yes, stop};
    dialog.search(services, area);
    EXPECT_EQ(area.selections, (Selections{{0, 1}, {2, 3}}));
    EXPECT_EQ(services.messages.size(), 2u);
  }
}

// When nothing is found, no selection is made and the only message is the end message in the
// interface language.
TEST(Search, NotFoundSaysTheEndInTheInterfaceLanguage) {
  struct Case {
    InterfaceLanguage language;
    const char* end;
  };
  for (const Case& c : {Case{InterfaceLanguage::English, "End of text! [Search]"},
                        Case{InterfaceLanguage::French, "Fin de texte! [Recherche]"},
                        Case{InterfaceLanguage::Arabic, "بحث [نهاية النص!]"}}) {
    TForm_recherche dialog;
    dialog.set_language(c.language);
    FakeEditingArea area(QStringLiteral("nothing here"));
    FakeEditorServices services;
    services.dialog_scripts.push_back(search_for("absent"));
    dialog.search(services, area);
    EXPECT_TRUE(area.selections.empty());
    EXPECT_EQ(texts_of(services), QStringList{QString::fromUtf8(c.end)});
  }
}

// An empty field shows an information refusal, answered by the Ok in answers, and leaves the
// result at 0 so the dialog stays open. The second click then finds "me" at 5..7. ASSERT_GE guards
// the indexing of messages.
TEST(Search, EmptyFieldIsRefusedAndTheDialogStays) {
  struct Case {
    InterfaceLanguage language;
    const char* refusal;
  };
  for (const Case& c : {Case{InterfaceLanguage::English, "Operation not possible"},
                        Case{InterfaceLanguage::French, "Opération impossible"},
                        Case{InterfaceLanguage::Arabic, "عملية غير ممكنة"}}) {
    TForm_recherche dialog;
    dialog.set_language(c.language);
    FakeEditingArea area(QStringLiteral("find me"));
    FakeEditorServices services;
    services.dialog_scripts.push_back([](QDialog& d) {
      d.setResult(0);
      control<QLineEdit>(d, "Edit_recherche")->clear();
      control<QAbstractButton>(d, "Button1")->click();
      EXPECT_EQ(d.result(), 0) << "stays open";
      control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("me"));
      control<QAbstractButton>(d, "Button1")->click();
      return d.result();
    });
    services.answers = {Answer::Ok};
    dialog.search(services, area);
    ASSERT_GE(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text, QString::fromUtf8(c.refusal));
    EXPECT_EQ(services.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(area.selections, (Selections{{5, 7}}));
  }
}

// Button2 closes the dialog, so a filled field leads to no search and no message.
TEST(Search, ClosedDialogSearchesNothing) {
  TForm_recherche dialog;
  FakeEditingArea area(QStringLiteral("abc"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2", [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("abc"));
  }));
  dialog.search(services, area);
  EXPECT_TRUE(area.selections.empty());
  EXPECT_TRUE(services.messages.empty());
}

// The first search stops at 0..2 with No, yet the second one selects 0..2 again, so each call
// starts from the top.
TEST(Search, EachSearchStartsAtTheTop) {
  TForm_recherche dialog;
  FakeEditingArea area(QStringLiteral("ab ab"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(search_for("ab"));
  services.answers = {Answer::No};
  dialog.search(services, area);
  services.dialog_scripts.push_back(search_for("ab"));
  services.answers = {Answer::No};
  dialog.search(services, area);
  EXPECT_EQ(area.selections, (Selections{{0, 2}, {0, 2}}));
}

// Builds a script that fills the search field, the replacement field and CheckBox1, the
// replace-all choice, with Button1 named for press.
auto replace_with(const char* needle, const char* replacement, bool all) {
  return press("Button1", [=](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QString::fromUtf8(needle));
    control<QLineEdit>(d, "Edit_Remplacer")->setText(QString::fromUtf8(replacement));
    control<QCheckBox>(d, "CheckBox1")->setChecked(all);
  });
}

TEST(Replace, ReplaceAllEndsWhenTheReplacementHoldsTheSearchedText) {
  struct Case {
    const char* text;
    const char* needle;
    const char* replacement;
    const char* result;
    int count;
  };
  // Inserted text is never searched again: "aaaa" with a→aa gives eight a's and a count of 4.
  // Matches don't overlap: "aaa" with aa→b gives "ba" and a count of 1. Case is ignored for
  // accented letters too. Replace-all shows a single count message with two spaces after the
  // number.
  const Case cases[] = {
      {"a a a", "a", "aa", "aa aa aa", 3},
      {"aaaa", "a", "aa", "aaaaaaaa", 4},
      {"Lire LIRE lire", "lire", "LireLire", "LireLire LireLire LireLire", 3},
      {"xyz", "y", "Y", "xYz", 1},
      {"aaa", "aa", "b", "ba", 1},
      {"élan Élan\nÉLAN", "élan", "x", "x x\nx", 3},
  };
  for (const Case& c : cases) {
    TForm_remplacer dialog;
    dialog.set_language(InterfaceLanguage::English);
    FakeEditingArea area(QString::fromUtf8(c.text));
    FakeEditorServices services;
    services.dialog_scripts.push_back(replace_with(c.needle, c.replacement, true));
    dialog.replace(services, area);
    EXPECT_EQ(area.content, QString::fromUtf8(c.result)) << c.text;
    EXPECT_EQ(texts_of(services),
              QStringList{QString::number(c.count) + QStringLiteral("  replacements made.")})
        << c.text;
  }
}

// Even a count of 0 is reported, as a Confirmation with only the Ok button.
TEST(Replace, ReplaceAllWithoutOccurrenceSaysZeroAndNothingElse) {
  TForm_remplacer dialog;
  dialog.set_language(InterfaceLanguage::English);
  FakeEditingArea area(QStringLiteral("nothing to see"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(replace_with("absent", "x", true));
  dialog.replace(services, area);
  EXPECT_EQ(texts_of(services), QStringList{"0  replacements made."});
  EXPECT_EQ(services.messages[0].kind, MessageKind::Confirmation);
  EXPECT_EQ(services.messages[0].buttons, buttons::kOk);
}

// Each question is asked with its occurrence selected, and offsets follow the edited text. After
// "deux" replaces the first "un", the next ones sit at 5..7 and 8..10 in "deux un un". The two Yes
// answers give the count of 2, which follows the not-found message.
TEST(Replace, AskingReplacesOnYesLeavesOnNoAndSaysTheEnd) {
  TForm_remplacer dialog;
  FakeEditingArea area(QStringLiteral("un un un"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(replace_with("un", "deux", false));
  services.answers = {Answer::Yes, Answer::No, Answer::Yes};
  dialog.replace(services, area);
  EXPECT_EQ(area.content, QStringLiteral("deux un deux"));
  EXPECT_EQ(texts_of(services),
            (QStringList{"Remplacer ?", "Remplacer ?", "Remplacer ?",
                         "Texte non trouvé! [Remplacement]", "2  remplacements effectués."}));
  EXPECT_EQ(services.messages[0].buttons, buttons::kYes | buttons::kNo | buttons::kCancel);
  // Each question is asked with its occurrence selected.
  EXPECT_EQ(area.selections, (Selections{{0, 2}, {5, 7}, {8, 10}}));
}

// Cancel at the second question ends without the not-found message and reports the one replacement
// made.
TEST(Replace, CancelStopsAndCountsWhatWasReplaced) {
  TForm_remplacer dialog;
  FakeEditingArea area(QStringLiteral("a a a"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(replace_with("a", "b", false));
  services.answers = {Answer::Yes, Answer::Cancel};
  dialog.replace(services, area);
  EXPECT_EQ(area.content, QStringLiteral("b a a"));
  EXPECT_EQ(texts_of(services),
            (QStringList{"Remplacer ?", "Remplacer ?", "1  remplacements effectués."}));
}

// An empty search or replacement field leaves the text unchanged. Only Arabic reports the refusal.
TEST(Replace, AnEmptyFieldDoesNothingExceptInArabicWhichSaysSo) {
  struct Case {
    InterfaceLanguage language;
    const char* needle;
    const char* replacement;
    QStringList messages;
  };
  const Case cases[] = {
      {InterfaceLanguage::French, "", "x", {}},
      {InterfaceLanguage::English, "a", "", {}},
      {InterfaceLanguage::Arabic, "", "x", {QString::fromUtf8("عملية غير ممكنة")}},
      {InterfaceLanguage::Arabic, "a", "", {QString::fromUtf8("عملية غير ممكنة")}},
  };
  for (const Case& c : cases) {
    TForm_remplacer dialog;
    dialog.set_language(c.language);
    FakeEditingArea area(QStringLiteral("a a"));
    FakeEditorServices services;
    services.dialog_scripts.push_back(replace_with(c.needle, c.replacement, true));
    dialog.replace(services, area);
    EXPECT_EQ(area.content, QStringLiteral("a a"));
    EXPECT_EQ(texts_of(services), c.messages);
  }
}

// Arabic shows no not-found message, and its count message has its own wording and trailing
// spaces.
TEST(Replace, ArabicSaysNothingWhenNotFoundAndCountsItsOwnWay) {
  TForm_remplacer dialog;
  dialog.set_language(InterfaceLanguage::Arabic);
  FakeEditingArea area(QString::fromUtf8("سلام سلام"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(replace_with("سلام", "مرحبا", false));
  services.answers = {Answer::Yes, Answer::Yes};
  dialog.replace(services, area);
  EXPECT_EQ(area.content, QString::fromUtf8("مرحبا مرحبا"));
  EXPECT_EQ(texts_of(services),
            (QStringList{QString::fromUtf8("استبدال؟"), QString::fromUtf8("استبدال؟"),
                         QString::fromUtf8("2  بدائل[استبدال]  ")}));
}

// Button2 closes the dialog: the content stays unchanged and no message is shown.
TEST(Replace, ClosedDialogReplacesNothing) {
  TForm_remplacer dialog;
  FakeEditingArea area(QStringLiteral("a"));
  FakeEditorServices services;
  services.dialog_scripts.push_back(press("Button2", [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("a"));
    control<QLineEdit>(d, "Edit_Remplacer")->setText(QStringLiteral("b"));
  }));
  dialog.replace(services, area);
  EXPECT_EQ(area.content, QStringLiteral("a"));
  EXPECT_TRUE(services.messages.empty());
}

}  // namespace
}  // namespace tesmir::editor
